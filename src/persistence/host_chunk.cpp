/*
 * Writes the bank into a host chunk, and checks and reads chunks back. A chunk starts with a head
 * of version then unique ID, followed by a bank blob; the older version instead holds a preset
 * count, a current preset and fixed slots of a name and floats. hostChunkRefusal returns a reason
 * for refusing a chunk, or null. readHostChunk reads only after that check passes, so the readers
 * behind it rely on it. The unique ID also fixes the byte order for every later field.
 */
#include "host_chunk.h"

#include <algorithm>
#include <cstring>

#include "blob_record_walk.h"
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
    // Zeroed first, so the bytes past what is written are 0. When the blob does not fit, the
    // answer is 0 even though the head is already in place.
    std::fill(out.begin(), out.end(), uint8_t{0});
    if (out.size() < kChunkHeaderSize)
        return 0;
    storeInt32(out.data(), kChunkVersion);
    storeInt32(out.data() + 4, uniqueId);
    // The whole bank is built before its size is known, and it is copied in only if it fits.
    const std::vector<uint8_t> blob = codec.writeBankBlob();
    if (blob.empty() || blob.size() > out.size() - kChunkHeaderSize)
        return 0;
    std::memcpy(out.data() + kChunkHeaderSize, blob.data(), blob.size());
    return kChunkHeaderSize + blob.size();
}

namespace {

// A bank's records as the reader takes them: every one whole, of the size its kind needs, for a
// preset that exists, and together exactly the announced record bytes.
const char* bankRecordsRefusal(std::span<const uint8_t> area, const BlobHeader& header, bool swapped)
{
    // A zero or negative count is refused here, although readBankBlob would accept zero.
    if (header.recordCount < 1)
        return "the bank announces no records";
    if (header.recordBytes < 0 || static_cast<size_t>(header.recordBytes) > area.size())
        return "the bank's record bytes do not fit the chunk";
    if (header.currentPreset < 0 || header.currentPreset >= kNumPresets)
        return "the current preset is outside the bank";
    // Only the announced bytes are walked, so a record lying past recordBytes counts as missing.
    const std::span<const uint8_t> records = area.first(static_cast<size_t>(header.recordBytes));
    BlobRecordWalk walk(records, header.recordCount, swapped);
    int64_t walked = 0;
    size_t consumed = 0;
    while (const auto record = walk.next()) {
        ++walked;
        consumed += kRecordHeadSize + record->payload.size();
        const bool named = record->type == kRecordName;
        // Records of other types are skipped but still count toward the walk and the bytes
        // consumed.
        if (!named && record->type != kRecordValue)
            continue;
        if (record->presetIndex < 0 || record->presetIndex >= kNumPresets)
            return "a record names a preset outside the bank";
        if (record->payload.size() < (named ? kPresetNameSize : kValueFieldsEnd))
            return "a record is too short for its kind";
    }
    if (walked != header.recordCount)
        return "the records end before their count";
    // The bytes must match exactly: two records with 24- and 8-byte payloads consume 2 ×
    // kRecordHeadSize + 32, and recordBytes must equal that.
    if (consumed != records.size())
        return "the records do not fill the bank's record bytes";
    return nullptr;
}

const char* oldChunkRefusal(std::span<const uint8_t> chunk, bool swapped)
{
    if (chunk.size() < kOldChunkHeaderSize)
        return "the old chunk is cut inside its header";
    const int32_t count = loadInt32(chunk.data() + kOldCountAt, swapped);
    const int32_t current = loadInt32(chunk.data() + kOldCurrentPresetAt, swapped);
    if (count < 1)
        return "the old chunk announces no presets";
    // Everything after the old header is slots. For example, 259 full slots of 888 bytes make
    // 229,992 slot bytes, and 229,992 / 259 = 888 with no remainder, a multiple of 4.
    const uint64_t slotBytes = chunk.size() - kOldChunkHeaderSize;
    if (slotBytes / static_cast<uint64_t>(count) < kPresetNameSize)
        return "the old chunk's slots are too small for a name";
    // Slots of whole floats that fill the chunk exactly: a chunk cut short, or one whose count
    // was damaged, would otherwise be read at shifted offsets and scramble every preset.
    if (slotBytes % static_cast<uint64_t>(count) != 0 || (slotBytes / static_cast<uint64_t>(count)) % 4 != 0)
        return "the old chunk's slots do not fill its bytes";
    if (current < 0 || current >= kNumPresets)
        return "the old chunk's current preset is outside the bank";
    return nullptr;
}

// The version-1 layout, read where it lies (the host's bytes are never changed); checked before.
void readOldChunk(std::span<const uint8_t> chunk, bool swapped, PresetStoreAccess& store)
{
    const int32_t count = loadInt32(chunk.data() + kOldCountAt, swapped);
    const int32_t current = loadInt32(chunk.data() + kOldCurrentPresetAt, swapped);
    PresetRecord* presets = store.presetStore();
    const uint64_t slotSize = (chunk.size() - kOldChunkHeaderSize) / static_cast<uint64_t>(count);
    if (presets) {
        // A slot of 888 bytes or more takes every kPresetValueCount value and ignores the rest; a
        // smaller one takes (slotSize - 24) / 4 values, so a 104-byte slot gives 20.
        const auto values = static_cast<int32_t>(slotSize >= kOldFullSlot ? kPresetValueCount : (slotSize - 24) / 4);
        // A count above kNumPresets reads only the first kNumPresets slots, still spaced by the
        // slot size the whole count implies.
        const int32_t slots = std::min(count, kNumPresets);
        for (int32_t i = 0; i < slots; ++i) {
            const uint8_t* slot = chunk.data() + kOldChunkHeaderSize + static_cast<uint64_t>(i) * slotSize;
            store.resetPreset(i);
            std::memcpy(presets[i].name, slot, kPresetNameSize);
            for (int32_t j = 0; j < values; ++j) {
                if (!store.isExcludedFromLoad(j))
                    storePresetValue(presets[i], j, repairOldChunkValue(loadFloat(slot + kPresetNameSize + 4 * j, swapped), j));
            }
        }
    }
    // Selected even when there is no store; oldChunkRefusal has already held current inside the
    // bank.
    store.selectPreset(current);
}

}  // namespace

const char* hostChunkRefusal(std::span<const uint8_t> chunk, int32_t uniqueId)
{
    if (!chunk.data() || chunk.size() < kChunkHeaderSize)
        return "the chunk is shorter than its 8-byte header";
    // The unique ID at byte 4 decides both whether the chunk belongs here and its byte order, and
    // every later field is read in that order.
    const BlobOrder order = blobOrder(chunk.data() + 4, uniqueId);
    if (order == BlobOrder::Foreign)
        return "the chunk belongs to another plug-in";
    const bool swapped = order == BlobOrder::Swapped;
    const int32_t version = loadInt32(chunk.data(), swapped);
    // Old-version chunks are judged by their own layout and never reach the bank header checks.
    if (version == kOldChunkVersion)
        return oldChunkRefusal(chunk, swapped);
    if (version != kChunkVersion)
        return "the chunk's version is unknown";
    // Room for the whole bank header must exist before readBlobHeader reads it.
    if (chunk.size() < kChunkRecordsAt)
        return "the chunk is cut inside its bank header";
    BlobHeader header = readBlobHeader(chunk.data() + kChunkHeaderSize);
    if (swapped)
        swapBlobHeader(header);
    if (header.kind != kBlobBank)
        return "the chunk holds no bank";
    return bankRecordsRefusal(chunk.subspan(kChunkRecordsAt), header, swapped);
}

HostChunkAnswer readHostChunk(std::span<const uint8_t> chunk, PresetStoreAccess& store, PresetBlobCodec& codec)
{
    if (const char* refusal = hostChunkRefusal(chunk, store.getUniqueID()))
        return {-1, refusal};
    // The byte order is derived again the same way, because the check returns only a reason.
    const bool swapped = blobOrder(chunk.data() + 4, store.getUniqueID()) == BlobOrder::Swapped;
    if (loadInt32(chunk.data(), swapped) == kOldChunkVersion) {
        readOldChunk(chunk, swapped, store);
        return {0, nullptr};
    }
    BlobHeader header = readBlobHeader(chunk.data() + kChunkHeaderSize);
    if (swapped)
        swapBlobHeader(header);
    // Only recordBytes bytes are passed on, and bankRecordsRefusal has already held that count
    // inside the chunk.
    codec.readBankBlob(chunk.subspan(kChunkRecordsAt, static_cast<size_t>(header.recordBytes)), header, swapped);
    return {0, nullptr};
}

}  // namespace persistence
