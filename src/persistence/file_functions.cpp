/*
 * Path helpers and whole-file reads and writes built on platform::openFile. Reads grow a buffer
 * one megabyte at a time until a read comes back short. Saves write, flush and close a temporary
 * file beside the target, and only then does platform::replaceFile put it over the target.
 */
#include "file_functions.h"

#include <cstdio>
#include <memory>

#include "platform/file_system.h"

namespace persistence {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

struct FileCloser {
    // Lets OpenFile close the file on every return path in readWholeFile.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool writeAndClose(std::FILE* file, std::string_view bytes)
{
    // All three steps run before their results are joined, so the file is closed even when the
    // write or the flush fails; ownership passes here, and the caller must not close it again.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

}  // namespace

bool splitPath(const std::string& path, std::string& name, std::string& folder)
{
    const size_t last = path.find_last_of("\\/");
    if (last == std::string::npos)
        return false;
    name = path.substr(last + 1);
    folder = path.substr(0, last + 1);
    return true;
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || isSeparator(folder.back()))
        return folder + name;
    return folder + kSeparator + name;
}

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path)
{
    const OpenFile file(platform::openFile(path, "rb"));
    if (!file)
        return std::nullopt;
    constexpr size_t kStep = size_t{1} << 20;
    std::vector<uint8_t> bytes;
    for (;;) {
        const size_t had = bytes.size();
        // Checked before each growth, so the buffer never holds more than kLargestFileRead plus
        // one step.
        if (had > kLargestFileRead)
            return std::nullopt;
        bytes.resize(had + kStep);
        const size_t got = std::fread(bytes.data() + had, 1, kStep, file.get());
        bytes.resize(had + got);
        // A short read ends the loop; a file of exactly one step takes a second read that returns
        // 0.
        if (got < kStep)
            break;
    }
    if (bytes.size() > kLargestFileRead)
        return std::nullopt;
    // A short read can mean end of file or an error, and ferror tells the two apart.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

bool saveFileReplacing(const std::string& path, std::string_view bytes, FileMode mode)
{
    // The temporary sits beside the target, so presets.bin is written as presets.bin.saving.
    const std::string temporary = path + ".saving";
    std::FILE* file = platform::openFile(temporary, mode == FileMode::Text ? "w" : "wb");
    if (!file)
        return false;
    if (!writeAndClose(file, bytes) || !platform::replaceFile(temporary, path)) {
        // A failed write or replace removes the temporary, so the target is never touched by a
        // partial save.
        platform::removeFile(temporary);
        return false;
    }
    return true;
}

}  // namespace persistence
