// The host chunk: an 8-byte header (int32 version, int32 unique ID, machine order) and the whole
// bank as a blob behind it. The older version-1 layout is still read:
//   int32 version, unique ID, preset count c, current preset, four unread words,
//   then c slots of S bytes: name[24] and floats, S = (L - 32) / c. An intact one fills its L
//   bytes with slots of whole floats exactly; any other is refused.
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

struct HostChunkAnswer {
    int32_t code;  // 0 loaded, -1 refused
    // Why a chunk was refused, one line; null when it loaded.
    const char* refusal;
};

// Reads a chunk in either byte order. The whole chunk is checked before anything changes: one
// that is not ours, of an unknown version, cut short or damaged anywhere is refused and the store
// and the selection stay exactly as they were.
HostChunkAnswer readHostChunk(std::span<const uint8_t> chunk, PresetStoreAccess& store, PresetBlobCodec& codec);

// Why a chunk would be refused, or null when it loads whole.
const char* hostChunkRefusal(std::span<const uint8_t> chunk, int32_t uniqueId);

}  // namespace persistence
