// --chunk FILE: a saved chunk handed to the plug-in (effSetChunk) before it processes.
// --preset N: preset N of the plug-in's bank selected through the chunk: the current chunk is
// taken (effGetChunk), its current-preset field set to N and the chunk handed back.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "command_line.h"

namespace zeqhost {

class HostedPlugin;

inline constexpr KnownOption kChunkOption{"--chunk", true};
inline constexpr KnownOption kPresetOption{"--preset", true};

struct ChunkRequest {
    std::optional<std::vector<uint8_t>> chunk;
    std::optional<int32_t> preset;
};

// Reads the --chunk file at once; throws when it cannot be read or N is outside 0..258.
ChunkRequest chunkRequestFrom(const CommandLine& line);
// The chunk first, then the preset; throws when the plug-in refuses either.
void applyChunkRequest(HostedPlugin& plugin, const ChunkRequest& request);
// What effGetChunk hands over; throws when the plug-in gives no chunk.
std::vector<uint8_t> pluginChunk(HostedPlugin& plugin);

std::vector<uint8_t> readBinaryFile(const std::string& path);
void writeBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace zeqhost
