// Walks the records of a blob's record area. A record head, payload or count never carries the
// walk past the area: it ends at the record count, where a head or payload would not lie whole
// inside the area, and at a negative payload size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace persistence {

struct BlobRecord {
    int32_t type;
    int32_t presetIndex;
    std::span<const uint8_t> payload;
};

class BlobRecordWalk {
public:
    // A negative count walks nothing.
    BlobRecordWalk(std::span<const uint8_t> area, int32_t recordCount, bool swapped);

    std::optional<BlobRecord> next();

    // Whether all recordCount records lie whole inside the area.
    static bool allWhole(std::span<const uint8_t> area, int32_t recordCount, bool swapped);

private:
    std::span<const uint8_t> area;
    int64_t remainingRecords;
    bool swapped;
    size_t offset = 0;
};

}  // namespace persistence
