// Parameters applied on two threads while a third reads engine values and the host view as
// the audio thread does. Run under ThreadSanitizer it must report nothing; in every lane the
// values the audio side reads stay in range at every moment.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/engine_params.h"
#include "engine_value_ranges.h"
#include "model/param_tag.h"
#include "params/parameter_model.h"
#include "vst/vst_time_info.h"

namespace {

// Every call is a relaxed atomic, so the host itself orders nothing between the threads.
class LockFreeModelHost : public ParameterModelHost {
public:
    LockFreeModelHost()
    {
        timeInfo.flags = kVstTempoValid;
        timeInfo.tempo = 133.0;
    }
    void notifyEditor(int32_t, float) override { count(notifications); }
    void setTempoDisplay(float) override { count(notifications); }
    void updateDelayGraph() override { count(notifications); }
    void updateModFreqDisplay() override { count(notifications); }
    void invalidateZoomPoll() override { count(notifications); }
    bool isPushingPreset() const override { return pushing.load(std::memory_order_relaxed); }
    void storeIntoCurrentPreset(int32_t index, float value) override
    {
        if (index >= 0 && index < kNumParams)
            preset[index].store(value, std::memory_order_relaxed);
    }
    std::optional<double> hostTempo() override
    {
        if (!(timeInfo.flags & kVstTempoValid))
            return std::nullopt;
        return timeInfo.tempo;
    }
    void setupReverb() override { count(notifications); }
    void setReverbDamping() override { count(notifications); }

    std::atomic<bool> pushing{false};
    std::atomic<float> preset[kNumParams] = {};
    std::atomic<int64_t> notifications{0};

private:
    static void count(std::atomic<int64_t>& counter) { counter.fetch_add(1, std::memory_order_relaxed); }
    VstTimeInfo timeInfo{};
};

constexpr float kValues[] = {0.0f, 0.3f, 0.5f, 0.7f, 1.0f, 0.125f, 2.0f, 1.5f, -1.0f, 0.9f, 0.05f};
constexpr int kValueCount = sizeof(kValues) / sizeof(kValues[0]);

TEST(ParameterConcurrency, TwoWritersAndAnAudioReader)
{
    EngineParams engine;
    setConstructionValues(engine);
    LockFreeModelHost host;
    ParameterModel model(engine, host);
    std::atomic<bool> writersDone{false};

    // Host automation: every parameter in turn, in and out of range.
    std::thread automation([&] {
        for (int round = 0; round < 20; ++round) {
            for (int32_t tag = 0; tag < kNumParams; ++tag)
                model.applyParameter(tag, kValues[(tag + round) % kValueCount]);
        }
    });
    // The editor: preset pushes, then arrows, ghosts and the learn button.
    std::thread editor([&] {
        for (int push = 0; push < 8; ++push) {
            host.pushing.store(true, std::memory_order_relaxed);
            for (int32_t tag = 0; tag < kNumParams; ++tag)
                model.applyParameter(tag, kValues[(tag * 7 + push) % kValueCount]);
            host.pushing.store(false, std::memory_order_relaxed);
            for (int32_t tag = kDelayTimeTap0Down; tag <= kDelayTimeTap7Up; ++tag)
                model.applyParameter(tag, 1.0f);
            for (int32_t tag = kAmtPostTap0Ghost; tag <= kActiveFBGhost; ++tag)
                model.applyParameter(tag, kValues[(tag + push) % kValueCount]);
            model.applyParameter(kMIDILearnZeqNimbar, 1.0f);
            model.applyParameter(kModeFB, static_cast<float>(push % 3));
        }
    });
    // The audio thread: blocks copy the engine values into the host view, the host reads it.
    std::string outOfRange;
    int blocks = 0;
    std::thread audio([&] {
        engine.frame.hasProcessed.store(true);
        while (!writersDone.load(std::memory_order_relaxed) || blocks < 50) {
            ++blocks;
            if (outOfRange.empty())
                outOfRange = firstValueOutOfRange(engine);
            engine.requests.tapFilterReset.exchange(0);
            engine.requests.feedbackSignalsReset.exchange(false);
            float sum = 0.0f;
            for (int32_t tag = 0; tag <= kAllParams; ++tag)
                sum += model.getEngineValue(tag);
            for (int32_t tag = 0; tag < kNumParams; ++tag)
                sum += model.getParameter(tag);
            if (model.paramsDirty())
                model.copyEngineToParameters();
            static_cast<void>(sum);
        }
    });
    automation.join();
    editor.join();
    writersDone.store(true, std::memory_order_relaxed);
    audio.join();

    EXPECT_EQ(outOfRange, "");
    EXPECT_EQ(firstValueOutOfRange(engine), "");
    // A copy never clears a change it did not include.
    if (!model.paramsDirty()) {
        for (int32_t p = 0; p < kNumParams; ++p)
            EXPECT_EQ(model.getParameter(p), model.getEngineValue(p)) << p;
    }
    model.copyEngineToParameters();
    for (int32_t p = 0; p < kNumParams; ++p)
        EXPECT_EQ(model.getParameter(p), model.getEngineValue(p)) << p;
    EXPECT_GT(host.notifications.load(), 0);
}

}  // namespace
