/*
 * Reads blob records one at a time from a record area. Each record is a head of three 32-bit
 * fields (type, payload size and preset index) followed by its payload. next() returns the payload
 * as a subspan into the area, without copying it. allWhole runs a separate walk, so a caller can
 * learn whether the count can be met before it changes anything.
 */
#include "blob_record_walk.h"

#include "blob_format.h"
#include "byte_order.h"

namespace persistence {

BlobRecordWalk::BlobRecordWalk(std::span<const uint8_t> recordArea, int32_t recordCount, bool swappedBlob)
    : area(recordArea), remainingRecords(recordCount < 0 ? 0 : recordCount), swapped(swappedBlob)
{
}

std::optional<BlobRecord> BlobRecordWalk::next()
{
    if (remainingRecords <= 0 || area.size() - offset < kRecordHeadSize)
        return std::nullopt;
    const uint8_t* head = area.data() + offset;
    const int32_t type = loadInt32(head, swapped);
    const int32_t payloadBytes = loadInt32(head + 4, swapped);
    const int32_t presetIndex = loadInt32(head + 8, swapped);
    const size_t payloadAt = offset + kRecordHeadSize;
    // After a bad payload, remainingRecords drops to 0, so every later next() also returns nothing
    // instead of reading from a shifted offset.
    if (payloadBytes < 0 || static_cast<uint64_t>(payloadBytes) > area.size() - payloadAt) {
        remainingRecords = 0;
        return std::nullopt;
    }
    --remainingRecords;
    offset = payloadAt + static_cast<size_t>(payloadBytes);
    return BlobRecord{type, presetIndex, area.subspan(payloadAt, static_cast<size_t>(payloadBytes))};
}

bool BlobRecordWalk::allWhole(std::span<const uint8_t> area, int32_t recordCount, bool swapped)
{
    if (recordCount < 0)
        return false;
    BlobRecordWalk walk(area, recordCount, swapped);
    int64_t walked = 0;
    while (walk.next())
        ++walked;
    return walked == recordCount;
}

}  // namespace persistence
