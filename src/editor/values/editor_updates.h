// What the editor's idle took from the other threads in one pass: which tags changed, and the
// displays that were asked for. The engine values themselves are read when they are applied.
#pragma once

#include <bitset>
#include <optional>
#include <string>

#include "model/param_tag.h"

struct EditorUpdates {
    std::bitset<kTagCount> tags;
    std::optional<float> tempoDisplay;
    bool delayGraph = false;
    bool modFreqDisplay = false;
    // The last name given for the preset strip, when one came since the last pass.
    std::optional<std::string> presetName;
};
