/*
 * Reads and writes headerless audio in which each frame is a left then a right 32-bit float in
 * native byte order, which the static_assert pins to little-endian. No rate is stored, so reading
 * takes it from the caller and writing drops audio.sampleRate. Paths are taken as UTF-8 and opened
 * through std::filesystem paths.
 */
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "audio_file.h"

namespace zeqhost {

static_assert(std::endian::native == std::endian::little, "raw audio files are little-endian floats");

namespace {

std::filesystem::path widePath(const std::string& utf8)
{
    // Copying the bytes into a u8string makes filesystem::path treat them as UTF-8 rather than in
    // the narrow locale encoding.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

StereoAudio readAudioFile(const std::string& path, double rateIfUnknown)
{
    std::ifstream in(widePath(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Eight bytes per frame: a 12-byte file is rejected, and an empty file gives zero frames.
    if (bytes.size() % (2 * sizeof(float)) != 0)
        throw std::runtime_error(path + ": not raw stereo float (size is not a multiple of 8 bytes)");

    StereoAudio audio;
    audio.sampleRate = rateIfUnknown;
    audio.resize(bytes.size() / (2 * sizeof(float)));
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        // memcpy avoids unaligned float reads. Frame i starts at byte 8i, with the right sample at
        // 8i + 4.
        std::memcpy(&audio.left[i], bytes.data() + 8 * i, sizeof(float));
        std::memcpy(&audio.right[i], bytes.data() + 8 * i + 4, sizeof(float));
    }
    return audio;
}

void writeAudioFile(const std::string& path, const StereoAudio& audio)
{
    std::vector<float> interleaved(audio.frames() * 2);
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        interleaved[2 * i] = audio.left[i];
        interleaved[2 * i + 1] = audio.right[i];
    }
    std::ofstream out(widePath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(interleaved.data()),
              static_cast<std::streamsize>(interleaved.size() * sizeof(float)));
    // A failed open also fails the write, so a single check covers both.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

const char* audioFileFormatNote()
{
    return "Audio files: raw interleaved 32-bit float stereo, little-endian, no header (the rate is\n"
           "  not stored: render uses --rate, default 44100).";
}

}  // namespace zeqhost
