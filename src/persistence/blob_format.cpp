/*
 * Reads and writes the 41-byte blob header field by field at fixed offsets, byte-reverses its nine
 * words for a blob of the other order, and tells a blob's byte order from its first four bytes.
 * readBlobHeader, then swapBlobHeader when blobOrder reports Swapped, gives the header in native
 * order.
 */
#include "blob_format.h"

#include <iterator>

#include "byte_order.h"

namespace persistence {

namespace {

// Word i lies at 5 + 4i: recordBytes, i = 4, lands at 21, and the last reserved word ends at byte
// 41.
constexpr size_t kWordsAt = kHeaderVersionAt;

}  // namespace

BlobHeader readBlobHeader(const uint8_t* bytes)
{
    BlobHeader header;
    header.uniqueId = loadInt32(bytes, false);
    // The kind is a single byte, so it needs no swapping.
    header.kind = bytes[4];
    int32_t* words[] = {&header.version,      &header.parameterCount, &header.recordCount,
                        &header.currentPreset, &header.recordBytes,    &header.reserved[0],
                        &header.reserved[1],   &header.reserved[2],    &header.reserved[3]};
    for (size_t i = 0; i < std::size(words); ++i)
        *words[i] = loadInt32(bytes + kWordsAt + 4 * i, false);
    return header;
}

void writeBlobHeader(const BlobHeader& header, uint8_t* bytes)
{
    storeInt32(bytes, header.uniqueId);
    bytes[4] = header.kind;
    const int32_t words[] = {header.version,     header.parameterCount, header.recordCount,
                             header.currentPreset, header.recordBytes,  header.reserved[0],
                             header.reserved[1], header.reserved[2],    header.reserved[3]};
    for (size_t i = 0; i < std::size(words); ++i)
        storeInt32(bytes + kWordsAt + 4 * i, words[i]);
}

void swapBlobHeader(BlobHeader& header)
{
    for (int32_t* word : {&header.version, &header.parameterCount, &header.recordCount, &header.currentPreset,
                          &header.recordBytes, &header.reserved[0], &header.reserved[1], &header.reserved[2],
                          &header.reserved[3]})
        swapBytes32(*word);
}

BlobOrder blobOrder(const uint8_t* idBytes, int32_t uniqueId)
{
    const uint32_t id = loadWord(idBytes, false);
    const auto own = static_cast<uint32_t>(uniqueId);
    // The reversed ID is checked first, so an ID whose four bytes read the same both ways counts
    // as Swapped.
    if (id == byteReversed(own))
        return BlobOrder::Swapped;
    if (id == own)
        return BlobOrder::Native;
    return BlobOrder::Foreign;
}

}  // namespace persistence
