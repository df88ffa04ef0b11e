#include "host_chunk.h"

#include <algorithm>
#include <cstring>

#include "byte_order.h"
#include "model/preset_record.h"
#include "value_repair.h"

namespace persistence {

namespace {

constexpr size_t kOldCountAt = 8;
constexpr size_t kOldCurrentPresetAt = 12;
constexpr uint64_t kOldFullSlot = kPresetNameSize + 4 * kPresetValueCount;  // 888

}  // namespace

size_t writeHostChunk(std::span<uint8_t> out, int32_t uniqueId, PresetBlobCodec& codec)
{
    std::fill(out.begin(), out.end(), uint8_t{0});
    if (out.size() < kChunkHeaderSize)
        return 0;
    storeInt32(out.data(), kChunkVersion);
    storeInt32(out.data() + 4, uniqueId);
    const std::vector<uint8_t> blob = codec.writeBankBlob();
    if (blob.empty() || blob.size() > out.size() - kChunkHeaderSize)
        return 0;
    std::memcpy(out.data() + kChunkHeaderSize, blob.data(), blob.size());
    return kChunkHeaderSize + blob.size();
}

int32_t readHostChunk(std::span<const uint8_t> chunk, PresetStoreAccess& store, PresetBlobCodec& codec)
{
    if (!chunk.data() || chunk.size() < kChunkHeaderSize)
        return -1;
    const BlobOrder order = blobOrder(chunk.data() + 4, store.getUniqueID());
    if (order == BlobOrder::Foreign)
        return -1;
    const bool swapped = order == BlobOrder::Swapped;
    const int32_t version = loadInt32(chunk.data(), swapped);
    if (version == kOldChunkVersion)
        return readOldChunk(chunk, swapped, store);
    if (version != kChunkVersion || chunk.size() < kChunkRecordsAt)
        return -1;
    BlobHeader header = readBlobHeader(chunk.data() + kChunkHeaderSize);
    if (swapped)
        swapBlobHeader(header);
    codec.readBankBlob(chunk.subspan(kChunkRecordsAt), header, swapped);
    return 0;
}

int32_t readOldChunk(std::span<const uint8_t> chunk, bool swapped, PresetStoreAccess& store)
{
    if (!chunk.data() || chunk.size() < kOldChunkHeaderSize)
        return -1;
    const int32_t count = loadInt32(chunk.data() + kOldCountAt, swapped);
    const int32_t current = loadInt32(chunk.data() + kOldCurrentPresetAt, swapped);
    PresetRecord* presets = store.presetStore();
    const uint64_t slotBytes = count >= 1 ? (chunk.size() - kOldChunkHeaderSize) / static_cast<uint64_t>(count) : 0;
    if (presets && slotBytes >= kPresetNameSize) {
        const uint64_t slotSize = slotBytes & ~uint64_t{3};
        const auto values = static_cast<int32_t>(slotBytes >= kOldFullSlot ? kPresetValueCount : (slotBytes - 24) / 4);
        const int32_t slots = std::min(count, kNumPresets);
        for (int32_t i = 0; i < slots; ++i) {
            const uint64_t at = kOldChunkHeaderSize + static_cast<uint64_t>(i) * slotSize;
            if (at + kPresetNameSize + 4 * static_cast<uint64_t>(values) > chunk.size())
                break;
            const uint8_t* slot = chunk.data() + at;
            store.resetPreset(i);
            std::memcpy(presets[i].name, slot, kPresetNameSize);
            for (int32_t j = 0; j < values; ++j) {
                if (!store.isExcludedFromLoad(j))
                    storePresetValue(presets[i], j, repairOldChunkValue(loadFloat(slot + kPresetNameSize + 4 * j, swapped), j));
            }
        }
    }
    store.selectPreset(current >= 0 && current < kNumPresets ? current : 0);
    return 0;
}

}  // namespace persistence
