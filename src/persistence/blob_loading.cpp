/*
 * Recognises a bank or preset blob by its unique ID, works out whether its words must be swapped,
 * and hands the codec reader for its kind either the bytes after the 5-byte identity or the record
 * area after the header. The old kinds get a value count derived from the blob length; the new
 * kinds get their header in native order.
 */
#include "blob_loading.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "byte_order.h"

namespace persistence {

namespace {

struct Recognised {
    uint8_t kind;
    bool swapped;
};

std::optional<Recognised> recognise(std::span<const uint8_t> blob, int32_t uniqueId, bool reversed)
{
    if (blob.size() < kBlobIdentitySize)
        return std::nullopt;
    const BlobOrder order = blobOrder(blob.data(), uniqueId);
    if (order == BlobOrder::Foreign)
        return std::nullopt;
    // swapped is the ID's verdict flipped by reversed: a Swapped ID read with reversed set counts
    // as native. The kind byte is taken as stored.
    return Recognised{blob[4], (order == BlobOrder::Swapped) != reversed};
}

struct RecordArea {
    BlobHeader header;
    std::span<const uint8_t> records;
};

// The header in native order and the record bytes behind it; nothing for a registry value too
// short for its header.
std::optional<RecordArea> recordAreaOf(std::span<const uint8_t> blob, bool swapped, BlobSource source)
{
    if (source == BlobSource::RegistryValue && blob.size() < kBlobHeaderSize)
        return std::nullopt;
    // The header buffer starts zeroed, so a file cut short reads its missing header fields as
    // zeros.
    uint8_t headerBytes[kBlobHeaderSize] = {};
    std::memcpy(headerBytes, blob.data(), std::min(blob.size(), kBlobHeaderSize));
    RecordArea area{readBlobHeader(headerBytes), {}};
    if (swapped)
        swapBlobHeader(area.header);
    const std::span<const uint8_t> rest = blob.size() > kBlobHeaderSize ? blob.subspan(kBlobHeaderSize)
                                                                        : std::span<const uint8_t>();
    if (source == BlobSource::RegistryValue) {
        area.records = rest;
    } else {
        // A negative announced size counts as 0, and a size beyond the bytes present is cut to
        // them.
        const auto announced = static_cast<size_t>(std::max(area.header.recordBytes, 0));
        area.records = rest.first(std::min(announced, rest.size()));
    }
    return area;
}

// N, the floats per slot of an old bank of that many bytes (negative when too short for names).
int32_t oldBankValuesPerPreset(size_t blobBytes)
{
    // recognise has already ensured at least 5 bytes. Worked case: 4485 bytes give 4480 / 140 = 32
    // per slot and (32 - 24) / 4 = 2 floats; 1000 bytes give 7 per slot and (7 - 24) / 4 = -4.
    const int64_t perSlot = static_cast<int64_t>((blobBytes - kBlobIdentitySize) / kOldBankPresetCount);
    return static_cast<int32_t>(std::min<int64_t>((perSlot - kPresetNameSize) / 4, INT32_MAX));
}

int32_t oldPresetValueCount(size_t blobBytes)
{
    if (blobBytes < kOldPresetValuesAt)
        return 0;
    // Each whole 4 bytes after byte 29 is one float; 37 bytes hold 2.
    return static_cast<int32_t>(std::min<size_t>((blobBytes - kOldPresetValuesAt) / 4, INT32_MAX));
}

}  // namespace

BlobLoad loadBankBlob(PresetBlobCodec& codec, std::span<const uint8_t> blob, int32_t uniqueId, bool reversed,
                      BlobSource source)
{
    const auto found = recognise(blob, uniqueId, reversed);
    if (!found)
        return BlobLoad::NotOurs;
    if (found->kind == kBlobOldBank) {
        // Too short for 140 names: the reader finds its slots do not fit and ignores it.
        codec.readOldBankBlob(blob.subspan(kBlobIdentitySize), found->swapped, kOldBankPresetCount,
                              oldBankValuesPerPreset(blob.size()));
    } else if (found->kind == kBlobBank) {
        if (const auto area = recordAreaOf(blob, found->swapped, source))
            codec.readBankBlob(area->records, area->header, found->swapped);
    }
    // A blob of another kind, or a registry value short of its header, reaches no reader but still
    // reports Recognised.
    return BlobLoad::Recognised;
}

BlobLoad loadPresetBlob(PresetBlobCodec& codec, std::span<const uint8_t> blob, int32_t uniqueId, bool reversed,
                        BlobSource source)
{
    const auto found = recognise(blob, uniqueId, reversed);
    if (!found)
        return BlobLoad::NotOurs;
    if (found->kind == kBlobOldPreset) {
        codec.readOldPresetBlob(blob.subspan(kBlobIdentitySize), found->swapped, oldPresetValueCount(blob.size()));
    } else if (found->kind == kBlobPreset) {
        if (const auto area = recordAreaOf(blob, found->swapped, source))
            codec.readPresetBlob(area->records, area->header, found->swapped);
    }
    // As for banks, a kind with no reader here still reports Recognised.
    return BlobLoad::Recognised;
}

}  // namespace persistence
