// Stands where the editor's window takes the changes its idle hands over, and keeps them: the
// last value shown per tag, every name shown, and how often the displays were asked for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/values/editor_update_applier.h"
#include "model/param_tag.h"

class RecordingUpdateApplier : public EditorUpdateApplier {
public:
    static constexpr float kNeverShown = -12345.0f;

    RecordingUpdateApplier() { shown.fill(kNeverShown); }

    void showEngineValue(int32_t tag, float engineValue) override
    {
        if (tag >= 0 && tag < kTagCount)
            shown[static_cast<size_t>(tag)] = engineValue;
        ++valuesShown;
    }
    void showTempo(float tempoValue) override { tempos.push_back(tempoValue); }
    void showDelayGraph() override { ++delayGraphs; }
    void showModFreq() override { ++modFreqs; }
    void showPresetName(const char* name) override { names.emplace_back(name); }

    float shownValue(int32_t tag) const { return shown[static_cast<size_t>(tag)]; }
    void forget()
    {
        shown.fill(kNeverShown);
        valuesShown = 0;
        tempos.clear();
        delayGraphs = 0;
        modFreqs = 0;
        names.clear();
    }

    std::array<float, kTagCount> shown{};
    int valuesShown = 0;
    std::vector<float> tempos;
    int delayGraphs = 0;
    int modFreqs = 0;
    std::vector<std::string> names;
};
