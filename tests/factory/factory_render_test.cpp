// Every factory preset played through the plug-in as a host plays it: one second of hits, then
// ten seconds of silence at 44.1 kHz. The output stays finite and below the engine's clamp, and
// each preset's tail dies away by at least 40 dB before the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fake_registry.h"
#include "factory/factory_presets.h"
#include "platform/services.h"
#include "recording_host.h"
#include "recording_sleeper.h"
#include "recording_trace_sink.h"
#include "plugin/host_links.h"
#include "plugin/product_effect.h"
#include "vst/opcodes.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 512;
constexpr float kEngineClamp = 16.0f;

struct StereoSignal {
    std::vector<float> left, right;
    size_t frames() const { return left.size(); }
};

// Four decaying noise hits a quarter of a second apart, different on each side.
StereoSignal testSignal(int frames)
{
    StereoSignal s{std::vector<float>(frames), std::vector<float>(frames)};
    uint32_t seed = 0x2545f491u;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 23) - 1.0f;
    };
    for (int i = 0; i < frames; ++i) {
        const float sinceHit = static_cast<float>(i % (kRate / 4)) / kRate;
        const float envelope = 0.5f * std::exp(-sinceHit / 0.03f);
        s.left[i] = envelope * noise();
        s.right[i] = envelope * noise();
    }
    return s;
}

// The plug-in built through its entry as a host builds it, with no stored defaults, no real
// pauses and no trace output.
class PresetRender : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        record = pluginMain(host.callback());
        ASSERT_NE(record, nullptr);
        effect = static_cast<ZeqNimbar*>(record->object);
        record->dispatcher(record, effSetSampleRate, 0, 0, nullptr, static_cast<float>(kRate));
        record->dispatcher(record, effSetBlockSize, 0, kBlock, nullptr, 0.0f);
        record->dispatcher(record, effMainsChanged, 0, 1, nullptr, 0.0f);
    }
    void TearDown() override
    {
        if (record)
            record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f);
    }

    // Plays the input block by block and appends what comes out.
    void play(const StereoSignal& input, StereoSignal& output)
    {
        std::vector<float> inL(kBlock), inR(kBlock), outL(kBlock), outR(kBlock);
        for (size_t start = 0; start < input.frames(); start += kBlock) {
            const int frames = static_cast<int>(std::min<size_t>(kBlock, input.frames() - start));
            std::copy_n(input.left.begin() + static_cast<long>(start), frames, inL.begin());
            std::copy_n(input.right.begin() + static_cast<long>(start), frames, inR.begin());
            float* inputs[] = {inL.data(), inR.data()};
            float* outputs[] = {outL.data(), outR.data()};
            record->processReplacing(record, inputs, outputs, frames);
            output.left.insert(output.left.end(), outL.begin(), outL.begin() + frames);
            output.right.insert(output.right.end(), outR.begin(), outR.begin() + frames);
        }
    }

    RecordingHost host;
    FakeRegistry registry;
    RecordingSleeper sleeper;
    RecordingTraceSink trace;
    platform::ScopedServices services{{&registry, nullptr, &sleeper, nullptr, nullptr, &trace}};
    AEffect* record = nullptr;
    ZeqNimbar* effect = nullptr;
};

double rms(const StereoSignal& s, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += 0.5 * (static_cast<double>(s.left[i]) * s.left[i] + static_cast<double>(s.right[i]) * s.right[i]);
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

TEST_P(PresetRender, StaysFiniteBelowTheClampAndItsTailDiesAway)
{
    const int index = GetParam();
    const PresetRecord& stored = effect->presetStore()[index];
    ASSERT_TRUE(std::equal(stored.values, stored.values + kPresetValueCount, factoryPresetValues(index)))
        << "the store does not hold factory preset " << index;
    effect->selectPreset(index);

    // A selection restarts every tap's delay-edit fade (silent for half a second, fading in over
    // the next); a second of silence lets it finish before the hits.
    StereoSignal output;
    play(StereoSignal{std::vector<float>(kRate), std::vector<float>(kRate)}, output);
    output = {};
    play(testSignal(kRate), output);
    play(StereoSignal{std::vector<float>(10 * kRate), std::vector<float>(10 * kRate)}, output);

    float peak = 0.0f;
    for (size_t i = 0; i < output.frames(); ++i) {
        ASSERT_TRUE(std::isfinite(output.left[i]) && std::isfinite(output.right[i]))
            << stored.name << ": frame " << i;
        peak = std::max({peak, std::fabs(output.left[i]), std::fabs(output.right[i])});
    }
    EXPECT_LT(peak, kEngineClamp) << stored.name;

    constexpr size_t window = kRate / 20;
    double loudest = 0.0;
    for (size_t from = 0; from + window <= output.frames(); from += window)
        loudest = std::max(loudest, rms(output, from, from + window));
    const double tail = rms(output, output.frames() - kRate / 2, output.frames());
    EXPECT_LE(tail, loudest * 0.01) << stored.name << ": the last half second is "
                                    << 20.0 * std::log10(tail / loudest) << " dB from the loudest";
}

INSTANTIATE_TEST_SUITE_P(FactoryPresets, PresetRender, ::testing::Range(0, kNumPresets),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "preset" + std::to_string(info.param);
                         });

}  // namespace
