/*
 * Implements --chunk and --preset. chunkRequestFrom reads the chunk file and checks the preset
 * number while the command line is parsed. applyChunkRequest then hands the chunk to the opened
 * plug-in first, and selects the preset afterwards: it takes the plug-in's current chunk, rewrites
 * the bank's current-preset field and sends the chunk back. It also provides whole-file binary
 * reading and writing, with paths taken as UTF-8.
 */
#include "chunk_options.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "hosted_plugin.h"
#include "persistence/byte_order.h"
#include "persistence/host_chunk.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

// Building the path from a u8string makes std::filesystem treat the bytes as UTF-8, rather than as
// the platform's narrow encoding.
std::filesystem::path pathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

void setChunk(HostedPlugin& plugin, std::vector<uint8_t>& chunk, const std::string& what)
{
    // Any nonzero return from effSetChunk is treated as a refusal. The buffer is passed as a
    // mutable pointer, which is why the callers pass a vector they own.
    if (plugin.dispatch(effSetChunk, 0, static_cast<intptr_t>(chunk.size()), chunk.data()) != 0)
        throw std::runtime_error("the plug-in refused " + what);
}

// Writes the preset into the bank's current-preset field, in the chunk's own byte order.
void selectThroughChunk(HostedPlugin& plugin, int32_t preset)
{
    std::vector<uint8_t> chunk = pluginChunk(plugin);
    const std::size_t field = persistence::kChunkHeaderSize + persistence::kHeaderCurrentPresetAt;
    if (chunk.size() < persistence::kChunkRecordsAt)
        throw std::runtime_error("the plug-in's chunk holds no bank");
    // The word at offset 4 is read unswapped and compared with the plug-in's uniqueID. If it does
    // not match, the chunk is assumed to be in the opposite byte order.
    const auto id = persistence::loadWord(chunk.data() + 4, false);
    const auto own = static_cast<uint32_t>(plugin.effect().uniqueID);
    const bool swapped = id != own;
    // The swapped guess is then confirmed two ways: the version word must read correctly in that
    // order, and the ID must equal the byte-reversed uniqueID. A chunk that matches neither order
    // is rejected.
    if (persistence::loadInt32(chunk.data(), swapped) != persistence::kChunkVersion ||
        (swapped && id != persistence::byteReversed(own)))
        throw std::runtime_error("the plug-in's chunk is not a bank of this plug-in");
    // storeInt32 is given a value that has already been reversed when the chunk is swapped.
    persistence::storeInt32(chunk.data() + field,
                            swapped ? static_cast<int32_t>(persistence::byteReversed(static_cast<uint32_t>(preset)))
                                    : preset);
    setChunk(plugin, chunk, "the chunk selecting preset " + std::to_string(preset));
}

}  // namespace

ChunkRequest chunkRequestFrom(const CommandLine& line)
{
    ChunkRequest request;
    if (const auto path = line.value(kChunkOption.name))
        request.chunk = readBinaryFile(*path);
    if (const auto preset = line.integer(kPresetOption.name)) {
        // Valid presets run from 0 to kNumPresets - 1.
        if (*preset < 0 || *preset >= kNumPresets)
            throw UsageError("--preset must be 0.." + std::to_string(kNumPresets - 1));
        request.preset = *preset;
    }
    return request;
}

void applyChunkRequest(HostedPlugin& plugin, const ChunkRequest& request)
{
    if (request.chunk) {
        // The chunk is copied, because setChunk needs mutable bytes and the request is const.
        std::vector<uint8_t> chunk = *request.chunk;
        setChunk(plugin, chunk, "the chunk");
    }
    if (request.preset)
        selectThroughChunk(plugin, *request.preset);
}

std::vector<uint8_t> pluginChunk(HostedPlugin& plugin)
{
    void* data = nullptr;
    const intptr_t size = plugin.dispatch(effGetChunk, 0, 0, &data);
    if (size <= 0 || !data)
        throw std::runtime_error("the plug-in gives no chunk");
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The plug-in keeps ownership of the chunk memory, so its bytes are copied out straight away.
    return std::vector<uint8_t>(bytes, bytes + size);
}

std::vector<uint8_t> readBinaryFile(const std::string& path)
{
    std::ifstream in(pathOf(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    // Reads the whole file, including an empty one, as raw bytes.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(pathOf(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that failed to open also leaves the stream failed, so this single check covers both
    // opening and writing.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace zeqhost
