/*
 * Reads and writes audio through libsndfile, converting between its interleaved frames and
 * StereoAudio's separate left and right channels. Each libsndfile handle is held in a unique_ptr
 * whose deleter calls sf_close, so every early throw still closes the file.
 */
#include <sndfile.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "audio_file.h"

namespace zeqhost {

namespace {

// Deleter for SndfileHandle, so a handle leaving scope closes its file.
struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

}  // namespace

StereoAudio readAudioFile(const std::string& path, double)
{
    SF_INFO info{};
    SndfileHandle file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        throw std::runtime_error("cannot read " + path + ": " + sf_strerror(nullptr));
    // Only one or two channels can be mapped onto left and right, so every other channel count is
    // rejected before any samples are read.
    if (info.channels < 1 || info.channels > 2)
        throw std::runtime_error(path + ": only mono and stereo files are supported");

    std::vector<float> interleaved(static_cast<std::size_t>(info.frames) * info.channels);
    // The result is sized by the frames actually read, which may be fewer than info.frames.
    sf_count_t read = sf_readf_float(file.get(), interleaved.data(), info.frames);
    StereoAudio audio;
    audio.sampleRate = info.samplerate;
    audio.resize(static_cast<std::size_t>(read));
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        audio.left[i] = interleaved[i * info.channels];
        // The right channel is taken from the last channel of each frame. With two channels that
        // is channel 1; with one it is channel 0 again, so a mono file gives two identical
        // channels.
        audio.right[i] = interleaved[i * info.channels + info.channels - 1];
    }
    return audio;
}

void writeAudioFile(const std::string& path, const StereoAudio& audio)
{
    SF_INFO info{};
    info.samplerate = static_cast<int>(audio.sampleRate);
    // Output is always 32-bit float stereo WAV, whatever the input was.
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SndfileHandle file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file)
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));

    std::vector<float> interleaved(audio.frames() * 2);
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        interleaved[2 * i] = audio.left[i];
        interleaved[2 * i + 1] = audio.right[i];
    }
    auto frames = static_cast<sf_count_t>(audio.frames());
    // A short write counts as a failure; this time the error text comes from this file's handle
    // rather than the global libsndfile error.
    if (sf_writef_float(file.get(), interleaved.data(), frames) != frames)
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(file.get()));
}

const char* audioFileFormatNote()
{
    return "Audio files: read with libsndfile (WAV, AIFF, FLAC, ...; mono or stereo); written as 32-bit "
           "float stereo WAV.";
}

}  // namespace zeqhost
