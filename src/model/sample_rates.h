// The sample rates the engine processes at. At any other rate the effect passes the audio through
// untouched (its lines are sized and its filters tuned for this range only).
#pragma once

inline constexpr float kLowestSampleRate = 44100.0f;
inline constexpr float kHighestSampleRate = 192000.0f;

constexpr bool isSupportedSampleRate(float sampleRate)
{
    return sampleRate >= kLowestSampleRate && sampleRate <= kHighestSampleRate;
}
