// The host chunk: an 8-byte header (int32 version, int32 unique ID, machine order) and the whole
// bank as a blob behind it. The older version-1 layout is still read:
//   int32 version, unique ID, preset count c, current preset, four unread words,
//   then c slots of S bytes: name[24] and floats, S = ((L - 32) / c) rounded down to 4.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "blob_format.h"
#include "preset_blob_codec.h"
#include "preset_store_access.h"

namespace persistence {

inline constexpr int32_t kChunkVersion = 0x02000000;
inline constexpr int32_t kOldChunkVersion = 0x01000000;
inline constexpr size_t kChunkHeaderSize = 8;
inline constexpr size_t kChunkRecordsAt = kChunkHeaderSize + kBlobHeaderSize;
inline constexpr size_t kLargestChunk = kChunkHeaderSize + kLargestBankBlob;
inline constexpr size_t kOldChunkHeaderSize = 32;

// Clears out (the effect's output buffer), then fills it; answers the chunk's size, or 0 when
// there is no bank to write or it does not fit.
size_t writeHostChunk(std::span<uint8_t> out, int32_t uniqueId, PresetBlobCodec& codec);

// Reads a chunk in either byte order. -1 (nothing changed) for another plug-in's ID, an unknown
// version or a chunk shorter than its headers; else 0.
int32_t readHostChunk(std::span<const uint8_t> chunk, PresetStoreAccess& store, PresetBlobCodec& codec);

// The version-1 layout, read where it lies (the host's bytes are never changed). Slots too small
// for a name load nothing; the chunk's current preset is selected either way.
int32_t readOldChunk(std::span<const uint8_t> chunk, bool swapped, PresetStoreAccess& store);

}  // namespace persistence
