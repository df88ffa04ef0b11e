// Bank, preset and header files by UTF-8 path. Reads take the whole file at once (bounded);
// saves go to a temporary file beside the target that then replaces it, so a save that fails
// part-way leaves the old file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace persistence {

// The largest blob is under 2 MB; anything this big is not ours and is not read.
inline constexpr size_t kLargestFileRead = size_t{64} << 20;

// Splits at the last '\' or '/': the name after it, the folder up to and including it. Without
// a separator both outputs keep what they held and the answer is false.
bool splitPath(const std::string& path, std::string& name, std::string& folder);

// folder + name, with a separator between them when the folder does not end in one.
std::string joinPath(const std::string& folder, const std::string& name);

// The file's bytes; nothing when it cannot be opened or read, or is larger than kLargestFileRead.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);

enum class FileMode {
    Binary,
    Text  // the platform's text line ends (CR LF on Windows)
};

// Answers whether the target now holds the bytes.
bool saveFileReplacing(const std::string& path, std::string_view bytes, FileMode mode);

}  // namespace persistence
