// A parameter model on its own: engine values at their construction state, and a host
// that records what the model tells the editor and stores into the current preset.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/engine_params.h"
#include "params/parameter_model.h"
#include "vst/vst_time_info.h"

struct Notification {
    int32_t tag;
    float value;
    bool operator==(const Notification&) const = default;
};

class RecordingModelHost : public ParameterModelHost {
public:
    void notifyEditor(int32_t tag, float value) override { notifications.push_back({tag, value}); }
    void setTempoDisplay(float tempoValue) override { tempoDisplays.push_back(tempoValue); }
    void updateDelayGraph() override { ++delayGraphUpdates; }
    void updateModFreqDisplay() override { ++modFreqDisplayUpdates; }
    void invalidateZoomPoll() override { ++zoomPollInvalidations; }
    bool isPushingPreset() const override { return pushingPreset; }
    void storeIntoCurrentPreset(int32_t index, float value) override
    {
        ++stores;
        if (index >= 0 && index < kNumParams)
            preset[index] = value;
    }
    std::optional<double> hostTempo() override
    {
        ++timeQueries;
        if (!answersTime || !(timeInfo.flags & kVstTempoValid))
            return std::nullopt;
        return timeInfo.tempo;
    }
    void setupReverb() override { ++reverbSetups; }
    void setReverbDamping() override { ++dampingSetups; }

    bool notified(int32_t tag, float value) const
    {
        return std::find(notifications.begin(), notifications.end(), Notification{tag, value}) !=
               notifications.end();
    }

    std::vector<Notification> notifications;
    std::vector<float> tempoDisplays;
    int delayGraphUpdates = 0;
    int modFreqDisplayUpdates = 0;
    int zoomPollInvalidations = 0;
    int reverbSetups = 0;
    int dampingSetups = 0;
    int stores = 0;
    int timeQueries = 0;
    float preset[kNumParams] = {};
    bool pushingPreset = false;
    bool answersTime = false;
    VstTimeInfo timeInfo{};
};

class ModelFixture : public ::testing::Test {
protected:
    ModelFixture() { setConstructionValues(engine); }

    void apply(int32_t tag, float value) { model.applyParameter(tag, value); }
    float engineValue(int32_t tag) const { return model.getEngineValue(tag); }
    // Applies a whole preset's worth of values as a preset selection does.
    void push(const std::vector<std::pair<int32_t, float>>& values)
    {
        host.pushingPreset = true;
        for (const auto& [tag, value] : values)
            apply(tag, value);
        host.pushingPreset = false;
    }
    // The audio side runs the engine at a supported rate: fs and the line written by setSampleRate.
    void setSampleRate(float sampleRate)
    {
        engine.frame.sampleRate.store(sampleRate);
        engine.frame.lineLength.store(8 * static_cast<int32_t>(sampleRate));
    }
    // Tempo knob value of a tempo in BPM.
    static float tempoValue(float bpm) { return (bpm - 30.0f) / 320.0f; }

    EngineParams engine;
    RecordingModelHost host;
    ParameterModel model{engine, host};
};
