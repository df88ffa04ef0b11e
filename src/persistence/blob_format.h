// The one byte form of the preset store: a 41-byte header, then tagged records (a whole bank or
// one preset), plus the two older record-less kinds that are still read. Nothing is padded, so
// every field is reached by byte copies at its offset.
//
// Header: unique ID, kind byte, then nine int32: version, parameter count, record count, current
// preset, record-area bytes and four reserved words (13, 0, 0, 0).
// Record: int32 type, payload bytes, preset index, then the payload:
//   name  (156 bytes): the 24 raw name bytes, then zeros;
//   value  (20 bytes): int32 parameter, 0, 0, float value, 0;
//   MIDI   (20 bytes): int32 parameter, 0, 0, float value, float MIDI channel.
// Old bank '7': ID, kind, then 140 slots of name[24] + N floats, N from the length.
// Old preset '!': ID, kind, name[24], then floats.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/preset_record.h"

namespace persistence {

enum BlobKind : uint8_t {
    kBlobBank = '8',
    kBlobPreset = '"',
    kBlobMidi = 13,
    kBlobOldBank = '7',
    kBlobOldPreset = '!',
};

enum BlobRecordType : int32_t {
    kRecordName = 0,
    kRecordValue = 1,
    kRecordMidi = 2,
};

inline constexpr int32_t kBlobVersion = 0x02000000;
inline constexpr int32_t kReservedMark = 13;

inline constexpr size_t kBlobHeaderSize = 41;
inline constexpr size_t kBlobIdentitySize = 5;  // unique ID and kind
inline constexpr size_t kHeaderVersionAt = 5;
inline constexpr size_t kHeaderRecordCountAt = 13;
inline constexpr size_t kHeaderCurrentPresetAt = 17;
inline constexpr size_t kHeaderRecordBytesAt = 21;

inline constexpr size_t kRecordHeadSize = 12;
inline constexpr int32_t kNamePayloadSize = 156;
inline constexpr int32_t kValuePayloadSize = 20;
inline constexpr size_t kNameRecordSize = kRecordHeadSize + kNamePayloadSize;
inline constexpr size_t kValueRecordSize = kRecordHeadSize + kValuePayloadSize;
// Where a value record's fields lie in its payload; shorter payloads hold no value.
inline constexpr size_t kValueParameterAt = 0;
inline constexpr size_t kValueAt = 12;
inline constexpr size_t kValueFieldsEnd = kValueAt + 4;
inline constexpr int32_t kMidiPayloadSize = 20;
inline constexpr size_t kMidiRecordSize = kRecordHeadSize + kMidiPayloadSize;
inline constexpr size_t kMidiValueAt = 12;
inline constexpr size_t kMidiChannelAt = 16;

inline constexpr int32_t kOldBankPresetCount = 140;
inline constexpr size_t kOldPresetValuesAt = kBlobIdentitySize + kPresetNameSize;  // 29
inline constexpr size_t kOldBankMinimumSize = kBlobIdentitySize + kOldBankPresetCount * kPresetNameSize;  // 3,365

// Sizes for s saved parameters.
constexpr size_t presetRecordAreaBytes(int32_t saved)
{
    return kNameRecordSize + kValueRecordSize * static_cast<size_t>(saved);
}
constexpr size_t bankRecordAreaBytes(int32_t saved)
{
    return kNumPresets * presetRecordAreaBytes(saved);
}

inline constexpr size_t kLargestBankBlob = kBlobHeaderSize + bankRecordAreaBytes(kPresetValueCount);
static_assert(kLargestBankBlob == 1833761);

struct BlobHeader {
    int32_t uniqueId = 0;
    uint8_t kind = 0;
    int32_t version = 0;
    int32_t parameterCount = 0;
    int32_t recordCount = 0;
    int32_t currentPreset = 0;
    int32_t recordBytes = 0;
    int32_t reserved[4] = {};
};

// The header from its 41 bytes as they stand; a swapped blob then goes through swapBlobHeader.
BlobHeader readBlobHeader(const uint8_t* bytes);
void writeBlobHeader(const BlobHeader& header, uint8_t* bytes);
// Reverses the nine words after the kind byte; the unique ID and the kind stay.
void swapBlobHeader(BlobHeader& header);

enum class BlobOrder { Native, Swapped, Foreign };

// The byte order a blob's first four bytes show against the effect's unique ID.
BlobOrder blobOrder(const uint8_t* idBytes, int32_t uniqueId);

}  // namespace persistence
