/*
 * Builds the deterministic demo signal. One seeded xorshift NoiseSource feeds every Karplus-Strong
 * pluck in turn, so the order of the addPluck calls fixes every sample. It mixes a panned phrase,
 * two clicks and a chord into a StereoAudio of the requested length, then scales the whole signal
 * to a 0.5 peak.
 */
#include "demo_signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zeqhost {

namespace {

// xorshift32: the same sequence with every compiler and library.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed) {}
    float next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state onto roughly -1..1 by dividing by 2^31 and subtracting 1.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// Karplus-Strong: a noise burst in a delay line one period long, averaged and damped on each pass.
void addPluck(StereoAudio& audio, NoiseSource& noise, double startSeconds, double frequency, float pan,
              double lengthSeconds)
{
    const auto start = static_cast<std::size_t>(startSeconds * audio.sampleRate);
    // The period is the delay length in whole samples, at least 2. For example, 44100 / 220 =
    // 200.45 gives 200 samples.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(audio.sampleRate / frequency));
    const auto length = static_cast<std::size_t>(lengthSeconds * audio.sampleRate);
    std::vector<float> line(period);
    for (float& sample : line)
        sample = noise.next();

    // These are constant-power gains, whose squares always sum to 1. For example, pan -0.6 gives
    // about 0.894 left and 0.447 right.
    const float leftGain = std::sqrt(0.5f * (1.0f - pan));
    const float rightGain = std::sqrt(0.5f * (1.0f + pan));
    // The loop stops at the end of the audio, so a pluck starting or ringing past it is cut short.
    for (std::size_t i = 0; i < length && start + i < audio.frames(); ++i) {
        const std::size_t at = i % period;
        const float sample = line[at];
        // Each slot is replaced with the damped average of itself and its neighbour, so every pass
        // around the line loses high frequencies and level.
        line[at] = 0.996f * 0.5f * (sample + line[(at + 1) % period]);
        audio.left[start + i] += leftGain * sample;
        audio.right[start + i] += rightGain * sample;
    }
}

void addClick(StereoAudio& audio, double atSeconds)
{
    const auto at = static_cast<std::size_t>(atSeconds * audio.sampleRate);
    for (std::size_t i = 0; i < 3 && at + i < audio.frames(); ++i) {
        // The click is three samples: 1, -0.6, 1.
        const float sample = i == 1 ? -0.6f : 1.0f;
        audio.left[at + i] += sample;
        audio.right[at + i] += sample;
    }
}

void normalisePeak(StereoAudio& audio, float peak)
{
    float largest = 0.0f;
    for (std::size_t i = 0; i < audio.frames(); ++i)
        largest = std::max({largest, std::abs(audio.left[i]), std::abs(audio.right[i])});
    // Silent audio is left untouched, which avoids a division by zero.
    if (largest <= 0.0f)
        return;
    const float gain = peak / largest;
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        audio.left[i] *= gain;
        audio.right[i] *= gain;
    }
}

}  // namespace

StereoAudio makeDemoSignal(double sampleRate, double seconds)
{
    StereoAudio audio;
    audio.sampleRate = sampleRate;
    // A negative length gives zero frames, and then every add stops at once.
    audio.resize(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate));
    NoiseSource noise(0x5EED1234u);

    // A pentatonic phrase over the first 60 %, notes alternating left and right.
    static constexpr double kPhrase[] = {220.0, 261.63, 293.66, 329.63, 392.0, 440.0, 392.0, 329.63};
    const double noteStep = 0.3;
    int note = 0;
    // Notes are 0.3 s apart from 0.05 s until 60 % of the length. For 4 seconds that means starts
    // from 0.05 to 2.15 s: eight notes, each 0.5 s long, alternating pan -0.6 and 0.6.
    for (double at = 0.05; at < 0.6 * seconds; at += noteStep, ++note)
        addPluck(audio, noise, at, kPhrase[note % 8], note % 2 == 0 ? -0.6f : 0.6f, 0.5);

    addClick(audio, 0.62 * seconds);
    addClick(audio, 0.68 * seconds);

    // A minor chord, spread across the field, left to ring out.
    addPluck(audio, noise, 0.72 * seconds, 220.0, -0.4f, 0.28 * seconds);
    addPluck(audio, noise, 0.72 * seconds, 261.63, 0.0f, 0.28 * seconds);
    addPluck(audio, noise, 0.72 * seconds, 329.63, 0.4f, 0.28 * seconds);

    normalisePeak(audio, 0.5f);  // -6 dBFS
    return audio;
}

}  // namespace zeqhost
