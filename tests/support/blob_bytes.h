// Blobs and chunks made by hand for the tests, and the byte-reversed form a big-endian writer
// would have produced of a blob or chunk this system wrote.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/blob_format.h"
#include "model/effect_identity.h"

// Every 32-bit field a reader uses reversed, names and the kind byte as they stand.
std::vector<uint8_t> byteReversedBlob(std::span<const uint8_t> blob);
// The chunk header's two words reversed, then the blob behind it.
std::vector<uint8_t> byteReversedChunk(std::span<const uint8_t> chunk);

// A record-based blob put together record by record; the header counts what was added unless told
// otherwise.
class BlobBuilder {
public:
    explicit BlobBuilder(uint8_t kind, int32_t uniqueId = kUniqueID) : kind(kind), uniqueId(uniqueId) {}

    BlobBuilder& name(int32_t preset, const std::string& text, int32_t payloadBytes = persistence::kNamePayloadSize);
    BlobBuilder& value(int32_t preset, int32_t parameter, float value,
                       int32_t payloadBytes = persistence::kValuePayloadSize);
    // A record head and as many payload bytes as are given, whatever the head says.
    BlobBuilder& raw(int32_t type, int32_t payloadBytes, int32_t preset, size_t payloadPresent);
    BlobBuilder& recordCount(int32_t count);
    BlobBuilder& currentPreset(int32_t preset);

    persistence::BlobHeader header() const;
    const std::vector<uint8_t>& records() const { return area; }
    // Header and records.
    std::vector<uint8_t> bytes() const;

private:
    void head(int32_t type, int32_t payloadBytes, int32_t preset);

    uint8_t kind;
    int32_t uniqueId;
    std::vector<uint8_t> area;
    int32_t added = 0;
    std::optional<int32_t> count;  // as many as were added unless set
    int32_t current = 0;
};

// An old-format blob: ID, kind, then the raw bytes given.
std::vector<uint8_t> oldBlob(uint8_t kind, std::span<const uint8_t> body, int32_t uniqueId = kUniqueID);

// A version-1 chunk of c slots of slotBytes each, then trailing bytes: slot i holds the name
// "old i" and values (i + 1) / 1000 + j / 1000000 for as many floats as fit.
std::vector<uint8_t> oldChunk(int32_t count, int32_t currentPreset, size_t slotBytes, size_t trailing = 0);

void putInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value);
void appendInt32(std::vector<uint8_t>& bytes, int32_t value);
void appendFloat(std::vector<uint8_t>& bytes, float value);
