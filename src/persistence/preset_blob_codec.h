// The blob readers and writers as the chunk, the files and the registry values reach them: the
// editor object's operations, which the product may replace.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "blob_format.h"

namespace persistence {

class PresetBlobCodec {
public:
    virtual ~PresetBlobCodec() = default;

    // data: an old bank from its byte 5 on.
    virtual void readOldBankBlob(std::span<const uint8_t> data, bool swapped, int32_t presetCount,
                                 int32_t valuesPerPreset) = 0;
    // records: a bank's record area; header already in native order.
    virtual void readBankBlob(std::span<const uint8_t> records, const BlobHeader& header, bool swapped) = 0;
    // Empty when there is no store.
    virtual std::vector<uint8_t> writeBankBlob() = 0;
    // data: an old preset from its byte 5 on (name first).
    virtual void readOldPresetBlob(std::span<const uint8_t> data, bool swapped, int32_t valueCount) = 0;
    virtual void readPresetBlob(std::span<const uint8_t> records, const BlobHeader& header, bool swapped) = 0;
    virtual std::vector<uint8_t> writePresetBlob() = 0;
};

}  // namespace persistence
