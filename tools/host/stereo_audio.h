// A stereo signal in two planar channels.
#pragma once

#include <cstddef>
#include <vector>

namespace zeqhost {

struct StereoAudio {
    double sampleRate = 44100.0;
    std::vector<float> left;
    std::vector<float> right;

    std::size_t frames() const { return left.size(); }
    void resize(std::size_t frames)
    {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
};

}  // namespace zeqhost
