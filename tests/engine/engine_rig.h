// An engine on its own, with a host that answers from fields, and the engine values a
// parameter model would write for a few typical settings.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_host.h"
#include "engine/engine_params.h"
#include "model/param_tag.h"
#include "vst/vst_time_info.h"

class FakeEngineHost : public EngineHost {
public:
    struct Store {
        int32_t index;
        float value;
    };

    std::optional<double> hostTempo() override
    {
        queriedFilters.push_back(kVstTempoValid);
        if (!answersTime || !(timeInfo.flags & kVstTempoValid))
            return std::nullopt;
        return timeInfo.tempo;
    }
    std::optional<double> hostSongPosition() override
    {
        queriedFilters.push_back(kVstPpqPosValid);
        if (!answersTime || !(timeInfo.flags & kVstPpqPosValid))
            return std::nullopt;
        return timeInfo.ppqPos;
    }
    bool isPushingPreset() const override { return pushing; }
    // Recorded as the preset values the effect stores them as.
    void followedHostTempo(float tempoValue, uint32_t storeGeneration) override
    {
        store(kCurrentTempo, tempoValue, storeGeneration);
    }
    void fittedTapDelay(int32_t tap, float delayFraction, uint32_t storeGeneration) override
    {
        store(kDelayTimeTap0 + tap, delayFraction, storeGeneration);
    }
    void store(int32_t index, float value, uint32_t storeGeneration)
    {
        if (storeGeneration == generation)
            stores.push_back({index, value});
        else
            ++staleStores;
    }
    uint32_t presetGeneration() const override { return generation; }

    VstTimeInfo timeInfo{};
    bool answersTime = true;
    bool pushing = false;
    uint32_t generation = 0;
    std::vector<int32_t> queriedFilters;
    std::vector<Store> stores;
    int staleStores = 0;
};

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    explicit StereoBuffer(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t frames() const { return left.size(); }
};

class EngineRig {
public:
    // Built, then sized and resumed at the rate as a host does it.
    explicit EngineRig(float sampleRate = 44100.0f, uint32_t mxcsrMask = 0x8840);

    // Runs the input through in blocks of blockSize frames.
    StereoBuffer process(const StereoBuffer& input, int32_t blockSize = 256);
    // Runs silence for the given seconds (smoothers settle, lines fill with silence).
    void settle(double seconds);

    float rate() const { return sampleRate; }

    std::unique_ptr<EngineParams> params = std::make_unique<EngineParams>();
    FakeEngineHost host;
    std::unique_ptr<Engine> engine;

private:
    float sampleRate;
};

// Power on, wet output only at unity, every tap off and neutral (unity gain, normal stereo,
// balance centred, filter and drive off, no reverb send), modulation off.
void setQuietMix(EngineParams& p);

// Tap t (0..7) on at unity with the given delay in samples; switches the eight-tap routine on
// for taps 5-8.
void playTap(EngineParams& p, int tap, int32_t delaySamples);

// Tap t's filter on with a design code, cutoff in Hz, Q and gain factor (H = sqrt(2 G)).
void setTapFilter(EngineParams& p, int tap, int32_t code, float cutoff, float q, float gain);

// Tap t's drive on, before (pre) or after the filter, with the saturation knee d.
void setTapDrive(EngineParams& p, int tap, bool pre, float knee);

// The LFO with a wave code and a rate in Hz at the given rate; output phases apart by
// 2 x offset (radians).
void setLfo(EngineParams& p, int32_t wave, float frequency, float sampleRate, float phaseOffset = 0.0f);

// An impulse of the given height at frame `at` in both channels of `frames` frames.
StereoBuffer impulse(size_t frames, size_t at, float height = 1.0f);

// Index of the largest magnitude in a channel.
size_t peakIndex(const std::vector<float>& channel);

// Whether two channels hold the same samples bit for bit.
bool sameBits(const std::vector<float>& a, const std::vector<float>& b);
