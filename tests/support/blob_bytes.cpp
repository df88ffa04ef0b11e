/*
 * Builds byte images for the persistence tests: record-based blobs assembled by BlobBuilder,
 * old-format blobs, version-1 chunks, and byte-reversed copies of blobs and chunks. Integers and
 * floats are copied with memcpy, so every word lands in this machine's byte order.
 * byteReversedBlob then flips each word a reader uses, imitating the other order. BlobBuilder
 * gathers records in area and counts them, and bytes() puts a header built from that state in
 * front. This means name, value, raw, recordCount and currentPreset may be called in any order
 * before bytes().
 */
#include "blob_bytes.h"

#include <algorithm>
#include <cstring>

#include "persistence/byte_order.h"

using namespace persistence;

namespace {

// Flips the four bytes starting at at; the caller keeps at + 4 within the vector.
void reverseWord(std::vector<uint8_t>& bytes, size_t at)
{
    std::reverse(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

}  // namespace

// Overwrites in place, so bytes must already hold at + 4 bytes.
void putInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

void appendInt32(std::vector<uint8_t>& bytes, int32_t value)
{
    bytes.resize(bytes.size() + 4);
    putInt32(bytes, bytes.size() - 4, value);
}

void appendFloat(std::vector<uint8_t>& bytes, float value)
{
    bytes.resize(bytes.size() + 4);
    std::memcpy(bytes.data() + bytes.size() - 4, &value, 4);
}

std::vector<uint8_t> byteReversedBlob(std::span<const uint8_t> blob)
{
    std::vector<uint8_t> out(blob.begin(), blob.end());
    reverseWord(out, 0);
    // Bytes from 4 up to kHeaderVersionAt are left as they are.
    for (size_t at = kHeaderVersionAt; at < kBlobHeaderSize; at += 4)
        reverseWord(out, at);
    // The walk reads heads from the untouched blob and stops once less than a whole head remains.
    for (size_t at = kBlobHeaderSize; at + kRecordHeadSize <= blob.size();) {
        const int32_t type = loadInt32(blob.data() + at, false);
        const auto payload = static_cast<size_t>(loadInt32(blob.data() + at + 4, false));
        for (size_t word = 0; word < kRecordHeadSize; word += 4)
            reverseWord(out, at + word);
        // The name bytes stay; every other payload word is reversed.
        const size_t first = type == kRecordName ? kPresetNameSize : 0;
        for (size_t word = first; word + 4 <= payload; word += 4)
            reverseWord(out, at + kRecordHeadSize + word);
        at += kRecordHeadSize + payload;
    }
    return out;
}

std::vector<uint8_t> byteReversedChunk(std::span<const uint8_t> chunk)
{
    // The chunk must hold at least its 8-byte header; everything after that is treated as a blob.
    std::vector<uint8_t> out(chunk.begin(), chunk.begin() + 8);
    reverseWord(out, 0);
    reverseWord(out, 4);
    const std::vector<uint8_t> blob = byteReversedBlob(chunk.subspan(8));
    out.insert(out.end(), blob.begin(), blob.end());
    return out;
}

void BlobBuilder::head(int32_t type, int32_t payloadBytes, int32_t preset)
{
    appendInt32(area, type);
    appendInt32(area, payloadBytes);
    appendInt32(area, preset);
    // added feeds the header's record count unless recordCount overrides it.
    ++added;
}

BlobBuilder& BlobBuilder::name(int32_t preset, const std::string& text, int32_t payloadBytes)
{
    head(kRecordName, payloadBytes, preset);
    // A negative size gives an empty payload. The text is cut to fit or padded with zeros: with 8
    // bytes, "Hall" is followed by 4 zeros. Text that fills the payload gets no terminator.
    std::vector<uint8_t> payload(static_cast<size_t>(std::max(payloadBytes, 0)), 0);
    std::memcpy(payload.data(), text.data(), std::min(text.size(), payload.size()));
    area.insert(area.end(), payload.begin(), payload.end());
    return *this;
}

BlobBuilder& BlobBuilder::value(int32_t preset, int32_t parameter, float number, int32_t payloadBytes)
{
    head(kRecordValue, payloadBytes, preset);
    // The full payload is 20 bytes: parameter, two zero words, number, and a zero word. Resizing
    // cuts or pads it, so 12 bytes keeps the parameter and the two zeros but drops number.
    std::vector<uint8_t> payload;
    appendInt32(payload, parameter);
    appendInt32(payload, 0);
    appendInt32(payload, 0);
    appendFloat(payload, number);
    appendInt32(payload, 0);
    payload.resize(static_cast<size_t>(std::max(payloadBytes, 0)), 0);
    area.insert(area.end(), payload.begin(), payload.end());
    return *this;
}

BlobBuilder& BlobBuilder::raw(int32_t type, int32_t payloadBytes, int32_t preset, size_t payloadPresent)
{
    head(type, payloadBytes, preset);
    // The head may claim more or fewer bytes than actually follow.
    area.resize(area.size() + payloadPresent, 0);
    return *this;
}

BlobBuilder& BlobBuilder::recordCount(int32_t records)
{
    count = records;
    return *this;
}

BlobBuilder& BlobBuilder::currentPreset(int32_t preset)
{
    current = preset;
    return *this;
}

BlobHeader BlobBuilder::header() const
{
    BlobHeader header;
    header.uniqueId = uniqueId;
    header.kind = kind;
    header.version = kBlobVersion;
    header.parameterCount = kPresetValueCount;
    header.recordCount = count.value_or(added);
    header.currentPreset = current;
    header.recordBytes = static_cast<int32_t>(area.size());
    header.reserved[0] = kReservedMark;
    return header;
}

std::vector<uint8_t> BlobBuilder::bytes() const
{
    std::vector<uint8_t> blob(kBlobHeaderSize);
    writeBlobHeader(header(), blob.data());
    blob.insert(blob.end(), area.begin(), area.end());
    return blob;
}

std::vector<uint8_t> oldBlob(uint8_t kind, std::span<const uint8_t> body, int32_t uniqueId)
{
    std::vector<uint8_t> blob;
    appendInt32(blob, uniqueId);
    blob.push_back(kind);
    blob.insert(blob.end(), body.begin(), body.end());
    return blob;
}

std::vector<uint8_t> oldChunk(int32_t count, int32_t currentPreset, size_t slotBytes, size_t trailing)
{
    std::vector<uint8_t> chunk;
    // The header is eight words: a marker, the ID, count, current preset and four zero words.
    appendInt32(chunk, 0x01000000);
    appendInt32(chunk, kUniqueID);
    appendInt32(chunk, count);
    appendInt32(chunk, currentPreset);
    for (int i = 0; i < 4; ++i)
        appendInt32(chunk, 0);
    for (int32_t i = 0; i < count; ++i) {
        std::vector<uint8_t> slot(slotBytes, 0);
        const std::string name = "old " + std::to_string(i);
        std::memcpy(slot.data(), name.data(), std::min(name.size(), slot.size()));
        // Floats fill the slot after the name while a whole float fits. Slot 0 holds 0.001,
        // 0.001001 and so on.
        for (size_t j = 0; kPresetNameSize + 4 * (j + 1) <= slotBytes; ++j) {
            const float value = static_cast<float>(i + 1) / 1000.0f + static_cast<float>(j) / 1000000.0f;
            std::memcpy(slot.data() + kPresetNameSize + 4 * j, &value, 4);
        }
        chunk.insert(chunk.end(), slot.begin(), slot.end());
    }
    chunk.resize(chunk.size() + trailing, 0);
    return chunk;
}
