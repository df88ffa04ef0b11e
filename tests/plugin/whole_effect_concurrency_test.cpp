// The whole effect on the threads a host uses at once: blocks and MIDI on the audio thread while
// other threads select presets, set parameters, load chunks and change the sample rate. Run under
// ThreadSanitizer it must report nothing; in every build the output stays finite and, once the
// threads are done, a preset selection leaves the host view agreeing with the engine.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/services.h"
#include "platform/sleeper.h"
#include "plugin/host_links.h"
#include "model/param_tag.h"
#include "plugin/product_effect.h"
#include "vst/aeffect.h"
#include "vst/opcodes.h"
#include "vst/vst_events.h"
#include "vst/vst_time_info.h"

namespace {

// A host that keeps no lock of its own, so that nothing it does orders the plug-in's threads.
intptr_t VSTCALLBACK lockFreeHost(AEffect*, int32_t opcode, int32_t, intptr_t, void*, float)
{
    static const VstTimeInfo timeInfo = [] {
        VstTimeInfo info{};
        info.sampleRate = 44100.0;
        info.tempo = 126.0;
        info.ppqPos = 3.5;
        info.timeSigNumerator = 4;
        info.timeSigDenominator = 4;
        info.flags = kVstTempoValid | kVstPpqPosValid | kVstTimeSigValid | kVstTransportPlaying;
        return info;
    }();
    switch (opcode) {
    case audioMasterVersion:
        return 2400;
    case audioMasterGetTime:
        return reinterpret_cast<intptr_t>(&timeInfo);
    default:
        return 0;
    }
}

// selectPreset pauses between its two display updates; here the pause is only counted.
class CountingSleeper final : public platform::Sleeper {
public:
    void sleepMs(uint32_t) override { pauses.fetch_add(1, std::memory_order_relaxed); }
    std::atomic<int> pauses{0};
};

// Four controller messages in the host's record layout.
struct ControllerEvents {
    std::array<VstMidiEvent, 4> midi{};
    struct {
        int32_t numEvents = 4;
        intptr_t reserved = 0;
        VstEvent* events[4] = {};
    } record;

    void fill(uint32_t& seed)
    {
        for (size_t k = 0; k < midi.size(); ++k) {
            seed = seed * 1664525u + 1013904223u;
            midi[k] = VstMidiEvent{};
            midi[k].type = kVstMidiType;
            midi[k].byteSize = sizeof(VstMidiEvent);
            midi[k].deltaFrames = static_cast<int32_t>(k);
            midi[k].midiData[0] = static_cast<char>(0xB0 + (seed >> 28));
            midi[k].midiData[1] = static_cast<char>(1 + (seed >> 8) % 16);
            midi[k].midiData[2] = static_cast<char>((seed >> 16) % 128);
            record.events[k] = reinterpret_cast<VstEvent*>(&midi[k]);
        }
    }
    VstEvents* events() { return reinterpret_cast<VstEvents*>(&record); }
};

intptr_t dispatch(AEffect* effect, int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr,
                  float opt = 0.0f)
{
    return effect->dispatcher(effect, opcode, index, value, ptr, opt);
}

TEST(WholeEffectConcurrency, BlocksAndMidiWhilePresetsParametersChunksAndRatesChange)
{
    CountingSleeper sleeper;
    platform::ScopedServices services{{nullptr, nullptr, &sleeper, nullptr, nullptr, nullptr}};
    AEffect* record = pluginMain(lockFreeHost);
    ASSERT_NE(record, nullptr);
    auto* effect = static_cast<ZeqNimbar*>(record->object);

    // Controllers 1-16 drive a spread of parameters: tap levels and delays, feedback, reverb.
    for (int controller = 1; controller <= 16; ++controller)
        std::atomic_ref<uint8_t>(effect->getMidiMap()[controller]).store(static_cast<uint8_t>(controller * 13 % kNumParams));
    dispatch(record, effSetSampleRate, 0, 0, nullptr, 44100.0f);
    dispatch(record, effMainsChanged, 0, 1);

    // A chunk of the starting state, loaded back again and again.
    void* chunkData = nullptr;
    const intptr_t chunkSize = dispatch(record, effGetChunk, 0, 0, &chunkData);
    ASSERT_GT(chunkSize, 0);
    const std::vector<std::byte> chunk(static_cast<const std::byte*>(chunkData),
                                       static_cast<const std::byte*>(chunkData) + chunkSize);

    std::atomic<bool> done{false};
    std::atomic<uint64_t> blocks{0};
    std::atomic<uint64_t> nonFinite{0};
    // Each control thread makes one change per block, as hosts and users do.
    const auto waitForBlock = [&] {
        const uint64_t seen = blocks.load();
        while (!done.load() && blocks.load() == seen)
            std::this_thread::yield();
    };

    std::thread audio([&] {
        uint32_t seed = 5;
        ControllerEvents controllers;
        std::vector<float> inL(256), inR(256), outL(256), outR(256);
        while (!done.load()) {
            seed = seed * 1664525u + 1013904223u;
            const auto frames = static_cast<int32_t>(1 + (seed >> 8) % 256);
            for (int32_t n = 0; n < frames; ++n) {
                inL[static_cast<size_t>(n)] = std::sin(0.05f * static_cast<float>(n));
                inR[static_cast<size_t>(n)] = -inL[static_cast<size_t>(n)];
            }
            if (seed % 3 == 0) {
                controllers.fill(seed);
                dispatch(record, effProcessEvents, 0, 0, controllers.events());
            }
            float* ins[2] = {inL.data(), inR.data()};
            float* outs[2] = {outL.data(), outR.data()};
            record->processReplacing(record, ins, outs, frames);
            for (int32_t n = 0; n < frames; ++n)
                nonFinite += !std::isfinite(outL[static_cast<size_t>(n)]) + !std::isfinite(outR[static_cast<size_t>(n)]);
            blocks.fetch_add(1);
        }
    });

    std::thread presets([&] {
        for (int k = 0; k < 24 && !done.load(); ++k) {
            effect->selectPreset(k * 11 % 259);
            waitForBlock();
        }
    });

    std::thread parameters([&] {
        uint32_t seed = 77;
        for (int k = 0; k < 4000 && !done.load(); ++k) {
            seed = seed * 1664525u + 1013904223u;
            const auto index = static_cast<int32_t>((seed >> 8) % kNumParams);
            record->setParameter(record, index, static_cast<float>((seed >> 16) % 1001) / 1000.0f);
            (void)record->getParameter(record, static_cast<int32_t>((seed >> 4) % kNumParams));
            if (k % 8 == 0)
                waitForBlock();
        }
    });

    std::thread chunks([&] {
        std::vector<std::byte> copy = chunk;
        for (int k = 0; k < 40 && !done.load(); ++k) {
            if (k % 2 == 0) {
                void* saved = nullptr;
                EXPECT_GT(dispatch(record, effGetChunk, 0, 0, &saved), 0);
            } else {
                copy = chunk;
                dispatch(record, effSetChunk, 0, static_cast<intptr_t>(copy.size()), copy.data());
            }
            waitForBlock();
        }
    });

    const float rates[] = {48000.0f, 44100.0f, 96000.0f, 44100.0f};
    for (int step = 0; step < 16; ++step) {
        if (step % 4 == 3) {
            dispatch(record, effMainsChanged, 0, 0);
            dispatch(record, effMainsChanged, 0, 1);
        } else {
            dispatch(record, effSetSampleRate, 0, 0, nullptr, rates[step % 4]);
        }
        for (int k = 0; k < 4; ++k)
            waitForBlock();
    }
    presets.join();
    chunks.join();
    parameters.join();
    done.store(true);
    audio.join();

    EXPECT_EQ(nonFinite.load(), 0u);
    EXPECT_GT(sleeper.pauses.load(), 0);

    // Quiet again (a change racing a push may have been left out of the record, as a push stores
    // nothing back): after a preset selection and one block the host view equals the engine's values.
    effect->selectPreset(3);
    std::vector<float> in(64, 0.0f), outL(64), outR(64);
    float* ins[2] = {in.data(), in.data()};
    float* outs[2] = {outL.data(), outR.data()};
    record->processReplacing(record, ins, outs, 64);
    for (int32_t p = 0; p < kNumParams; ++p)
        EXPECT_EQ(effect->getParameter(p), effect->getEngineValue(p)) << "parameter " << p;

    dispatch(record, effClose);
}

}  // namespace
