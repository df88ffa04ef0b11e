// Writes the fuzz targets' seed corpus from the blob writers: small banks (the first presets of a
// written bank), a written preset, chunks, old layouts, and settings-store files holding them,
// each in both byte orders where the format has one.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_store.h"
#include "persistence/byte_order.h"
#include "persistence/host_chunk.h"
#include "persistence/registry_values.h"
#include "platform/registry_store_format.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// Creates the folder as needed and writes the bytes as they are, replacing any file of that name.
void save(const fs::path& folder, const std::string& name, const Bytes& bytes)
{
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void appendInt32(Bytes& bytes, int32_t value)
{
    // Grows by one word and stores the value in its last four bytes, in storeInt32's order.
    bytes.resize(bytes.size() + 4);
    persistence::storeInt32(bytes.data() + bytes.size() - 4, value);
}

// Turns the four bytes at this offset end for end; they must lie inside the vector.
void reverseWord(Bytes& bytes, size_t at)
{
    std::swap(bytes[at], bytes[at + 3]);
    std::swap(bytes[at + 1], bytes[at + 2]);
}

// The writer's bank cut down to its first presets, its counts made to match.
Bytes smallBank(FuzzCodec& codec, int presets)
{
    Bytes bank = codec.writeBankBlob();
    // Each preset is counted as 1 + kPresetValueCount records in the header. If the written bank
    // holds fewer presets, the resize pads it with zero bytes.
    const size_t area = static_cast<size_t>(presets) * persistence::presetRecordAreaBytes(kPresetValueCount);
    bank.resize(persistence::kBlobHeaderSize + area);
    persistence::storeInt32(bank.data() + persistence::kHeaderRecordCountAt, presets * (1 + kPresetValueCount));
    persistence::storeInt32(bank.data() + persistence::kHeaderRecordBytesAt, static_cast<int32_t>(area));
    return bank;
}

// Every 32-bit field reversed but the names and the kind byte.
Bytes reversedBlob(Bytes blob)
{
    // The bytes between the first word and kHeaderVersionAt stay as they are.
    reverseWord(blob, 0);
    for (size_t at = persistence::kHeaderVersionAt; at < persistence::kBlobHeaderSize; at += 4)
        reverseWord(blob, at);
    // Each record has a 12-byte head of three words, the first two being its type and its payload
    // size. Both are read before the head is reversed, and the walk stops once fewer than 12 bytes
    // are left.
    for (size_t at = persistence::kBlobHeaderSize; at + 12 <= blob.size();) {
        const int32_t type = persistence::loadInt32(blob.data() + at, false);
        const auto payload = static_cast<size_t>(persistence::loadInt32(blob.data() + at + 4, false));
        for (size_t word = 0; word < 12; word += 4)
            reverseWord(blob, at + word);
        // A name record keeps its first kPresetNameSize bytes; a payload's trailing part shorter
        // than a word is never reversed.
        for (size_t word = type == persistence::kRecordName ? kPresetNameSize : 0; word + 4 <= payload; word += 4)
            reverseWord(blob, at + 12 + word);
        at += 12 + payload;
    }
    return blob;
}

// A two-word head of chunk version and id goes before the blob. Only these two words are reversed
// here, so the blob must already be in the same order.
Bytes chunkOf(const Bytes& blob, bool reversed)
{
    Bytes chunk;
    appendInt32(chunk, persistence::kChunkVersion);
    appendInt32(chunk, FuzzStore::kFuzzUniqueId);
    if (reversed) {
        reverseWord(chunk, 0);
        reverseWord(chunk, 4);
    }
    chunk.insert(chunk.end(), blob.begin(), blob.end());
    return chunk;
}

Bytes oldChunk(int32_t count, size_t slotBytes)
{
    Bytes chunk;
    // An eight-word head, then count slots of filler: oldChunk(2, 888) makes 32 + 1776 = 1808
    // bytes.
    for (int32_t word : {persistence::kOldChunkVersion, FuzzStore::kFuzzUniqueId, count, 1, 0, 0, 0, 0})
        appendInt32(chunk, word);
    chunk.resize(chunk.size() + static_cast<size_t>(count) * slotBytes, 0x3E);
    return chunk;
}

Bytes oldBlob(uint8_t kind, size_t bodyBytes)
{
    // An id word, one kind byte and the filler body: oldBlob(kind, 140 * 24) makes 4 + 1 + 3360 =
    // 3365 bytes.
    Bytes blob;
    appendInt32(blob, FuzzStore::kFuzzUniqueId);
    blob.push_back(kind);
    blob.resize(blob.size() + bodyBytes, 0x3D);
    return blob;
}

Bytes withSource(uint8_t selector, const Bytes& blob)
{
    // The selector byte goes ahead of the blob, so every bank and preset seed is one byte longer
    // than its blob.
    Bytes input{selector};
    input.insert(input.end(), blob.begin(), blob.end());
    return input;
}

Bytes valuesFile(const platform::RegistryValues& values)
{
    // A values set that fails to encode is saved as an empty file rather than stopping the run.
    return platform::encodeRegistryValues(values).value_or(Bytes());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds CORPUS_FOLDER\n");
        return 1;
    }
    const fs::path corpus = argv[1];
    FuzzStore store;
    FuzzCodec codec(store);
    // Preset 1 is selected before either blob is written.
    store.selectPreset(1);
    const Bytes bank = smallBank(codec, 1);
    const Bytes preset = codec.writePresetBlob();

    save(corpus / "chunk", "bank-native", chunkOf(bank, false));
    save(corpus / "chunk", "bank-reversed", chunkOf(reversedBlob(bank), true));
    save(corpus / "chunk", "old-full-slots", oldChunk(2, 888));
    save(corpus / "chunk", "old-short-slots", oldChunk(3, 120));

    save(corpus / "bank", "registry-native", withSource(0, bank));
    save(corpus / "bank", "file-reversed", withSource(1, reversedBlob(bank)));
    // Here the selector is 3 and the blob stays in native order, unlike the reversed file seed
    // above.
    save(corpus / "bank", "file-read-reversed", withSource(3, bank));
    save(corpus / "bank", "old-names-only", withSource(0, oldBlob(persistence::kBlobOldBank, 140 * 24)));

    save(corpus / "preset", "registry-native", withSource(0, preset));
    save(corpus / "preset", "file-reversed", withSource(1, reversedBlob(preset)));
    save(corpus / "preset", "old", withSource(0, oldBlob(persistence::kBlobOldPreset, 24 + 4 * 216)));

    // The bank goes in native order and the preset reversed; the directory string has no
    // terminating zero byte.
    save(corpus / "registry", "defaults",
         valuesFile({{persistence::kDefaultBankValue, {platform::kRegistryBinary, bank}},
                     {persistence::kDefaultPresetValue, {platform::kRegistryBinary, reversedBlob(preset)}},
                     {persistence::kCurrDirValue, {platform::kRegistryString, Bytes{'C', ':', '\\'}}}}));
    save(corpus / "registry", "memo-old-preset",
         valuesFile({{persistence::kMemoAValue, {platform::kRegistryBinary, oldBlob(persistence::kBlobOldPreset, 40)}}}));
    // The bare preset blob, not encoded as a values file.
    save(corpus / "registry", "raw-preset", preset);
    return 0;
}
