#include "parameter_names.h"

#include <cstring>
#include <iterator>

#include "model/param_tag.h"

namespace {

struct ParameterText {
    const char* name;
    const char* label;
};

// One row per host parameter, in index order. The names are kept exactly as hosts and saved
// automation know them, "FbPostT3" and "-----" included.
constexpr ParameterText kParameterTexts[] = {
    {"POWER", ""},      {"Input", "dB"},      {"Output", "dB"},    {"Mix", "%"},
    {"TimeMode", ""},   {"Tempo", "BPM"},     {"Note", ""},        {"ZoomDel", ""},
    {"-----", ""},      {"NumMod", ""},       {"DenomMod", ""},    {"FreqMod", "Hz"},
    {"PhaseMod", "Deg"}, {"SourceEF", ""},    {"SpeedEF", "ms"},   {"SyncMod", ""},
    {"WaveMod", ""},    {"ActMod", ""},       {"ModeRev", ""},     {"TypeRev", ""},
    {"DampRev", "%"},   {"AmtRev", "%"},      {"ActRev", ""},      {"Tap_Pad", ""},
    // 24: per-tap families of eight
    {"DelayT1", "ms"},  {"DelayT2", "ms"},    {"DelayT3", "ms"},   {"DelayT4", "ms"},
    {"DelayT5", "ms"},  {"DelayT6", "ms"},    {"DelayT7", "ms"},   {"DelayT8", "ms"},
    {"AmtFBT1", "%"},   {"AmtFBT2", "%"},     {"AmtFBT3", "%"},    {"AmtFBT4", "%"},
    {"AmtFBT5", "%"},   {"AmtFBT6", "%"},     {"AmtFBT7", "%"},    {"AmtFBT8", "%"},
    {"FBPostT1", ""},   {"FBPostT2", ""},     {"FbPostT3", ""},    {"FBPostT4", ""},
    {"FBPostT5", ""},   {"FBPostT6", ""},     {"FBPostT7", ""},    {"FBPostT8", ""},
    {"GainT1", "dB"},   {"GainT2", "dB"},     {"GainT3", "dB"},    {"GainT4", "dB"},
    {"GainT5", "dB"},   {"GainT6", "dB"},     {"GainT7", "dB"},    {"GainT8", "dB"},
    {"WidthT1", "%"},   {"WidthT2", "%"},     {"WidthT3", "%"},    {"WidthT4", "%"},
    {"WidthT5", "%"},   {"WidthT6", "%"},     {"WidthT7", "%"},    {"WidthT8", "%"},
    {"PanTap1", "%"},   {"PanTap2", "%"},     {"PanTap3", "%"},    {"PanTap4", "%"},
    {"PanTap5", "%"},   {"PanTap6", "%"},     {"PanTap7", "%"},    {"PanTap8", "%"},
    {"TypeFT1", ""},    {"TypeFT2", ""},      {"TypeFT3", ""},     {"TypeFT4", ""},
    {"TypeFT5", ""},    {"TypeFT6", ""},      {"TypeFT7", ""},     {"TypeFT8", ""},
    {"FreqFT1", "Hz"},  {"FreqFT2", "Hz"},    {"FreqFT3", "Hz"},   {"FreqFT4", "Hz"},
    {"FreqFT5", "Hz"},  {"FreqFT6", "Hz"},    {"FreqFT7", "Hz"},   {"FreqFT8", "Hz"},
    {"ResoFT1", "%"},   {"ResoFT2", "%"},     {"ResoFT3", "%"},    {"ResoFT4", "%"},
    {"ResoFT5", "%"},   {"ResoFT6", "%"},     {"ResoFT7", "%"},    {"ResoFT8", "%"},
    {"GainFT1", "dB"},  {"GainFT2", "dB"},    {"GainFT3", "dB"},   {"GainFT4", "dB"},
    {"GainFT5", "dB"},  {"GainFT6", "dB"},    {"GainFT7", "dB"},   {"GainFT8", "dB"},
    {"SourceF1", "%"},  {"SourceF2", "%"},    {"SourceF3", "%"},   {"SourceF4", "%"},
    {"SourceF5", "%"},  {"SourceF6", "%"},    {"SourceF7", "%"},   {"SourceF8", "%"},
    {"DepthFT1", "%"},  {"DepthFT2", "%"},    {"DepthFT3", "%"},   {"DepthFT4", "%"},
    {"DepthFT5", "%"},  {"DepthFT6", "%"},    {"DepthFT7", "%"},   {"DepthFT8", "%"},
    {"PhaseFT1", ""},   {"PhaseFT2", ""},     {"PhaseFT3", ""},    {"PhaseFT4", ""},
    {"PhaseFT5", ""},   {"PhaseFT6", ""},     {"PhaseFT7", ""},    {"PhaseFT8", ""},
    {"ActFltT1", ""},   {"ActFltT2", ""},     {"ActFltT3", ""},    {"ActFltT4", ""},
    {"ActFltT5", ""},   {"ActFltT6", ""},     {"ActFltT7", ""},    {"ActFltT8", ""},
    {"PreDrvT1", ""},   {"PreDrvT2", ""},     {"PreDrvT3", ""},    {"PreDrvT4", ""},
    {"PreDrvT5", ""},   {"PreDrvT6", ""},     {"PreDrvT7", ""},    {"PreDrvT8", ""},
    {"DriveT1", "%"},   {"DriveT2", "%"},     {"DriveT3", "%"},    {"DriveT4", "%"},
    {"DriveT5", "%"},   {"DriveT6", "%"},     {"DriveT7", "%"},    {"DriveT8", "%"},
    {"ActDrvT1", ""},   {"ActDrvT2", ""},     {"ActDrvT3", ""},    {"ActDrvT4", ""},
    {"ActDrvT5", ""},   {"ActDrvT6", ""},     {"ActDrvT7", ""},    {"ActDrvT8", ""},
    {"RevTap1", "%"},   {"RevTap2", "%"},     {"RevTap3", "%"},    {"RevTap4", "%"},
    {"RevTap5", "%"},   {"RevTap6", "%"},     {"RevTap7", "%"},    {"RevTap8", "%"},
    {"ActRevT1", ""},   {"ActRevT2", ""},     {"ActRevT3", ""},    {"ActRevT4", ""},
    {"ActRevT5", ""},   {"ActRevT6", ""},     {"ActRevT7", ""},    {"ActRevT8", ""},
    {"ActTap1", ""},    {"ActTap2", ""},      {"ActTap3", ""},     {"ActTap4", ""},
    {"ActTap5", ""},    {"ActTap6", ""},      {"ActTap7", ""},     {"ActTap8", ""},
    {"LinkTap1", ""},   {"LinkTap2", ""},     {"LinkTap3", ""},    {"LinkTap4", ""},
    {"LinkTap5", ""},   {"LinkTap6", ""},     {"LinkTap7", ""},    {"LinkTap8", ""},
    // 192: master feedback and reverb variation
    {"ModeFB", ""},
    {"TAPtoFB1", ""},   {"TAPtoFB2", ""},     {"TAPtoFB3", ""},    {"TAPtoFB4", ""},
    {"TAPtoFB5", ""},   {"TAPtoFB6", ""},     {"TAPtoFB7", ""},    {"TAPtoFB8", ""},
    {"SelectFB", ""},   {"GainFB", "%"},      {"PanFB_R", "%"},    {"PanFB_L", "%"},
    {"LinkPanFB", ""},  {"TypeFFB", ""},      {"FreqFFB", "Hz"},   {"ResoFFB", "%"},
    {"SourceFB", "%"},  {"DepthFB", "%"},     {"ActFltFB", ""},    {"DriveFB", "%"},
    {"ActDrvFB", ""},   {"ActiveFB", ""},     {"VarRev", ""},
};
static_assert(std::size(kParameterTexts) == kNumParams);

constexpr bool textsFitBuffers() {
    for (const ParameterText& texts : kParameterTexts) {
        if (std::string_view(texts.name).size() >= kParameterNameBufferSize ||
            std::string_view(texts.label).size() >= kParameterLabelBufferSize) {
            return false;
        }
    }
    return true;
}
static_assert(textsFitBuffers());

const ParameterText* textsOf(int32_t index) {
    if (index < 0 || index >= kNumParams) {
        return nullptr;
    }
    return &kParameterTexts[index];
}

}  // namespace

std::string_view parameterName(int32_t index) {
    const ParameterText* texts = textsOf(index);
    return texts ? texts->name : "";
}

std::string_view parameterLabel(int32_t index) {
    const ParameterText* texts = textsOf(index);
    return texts ? texts->label : "";
}

void copyParameterName(int32_t index, char* text) {
    const std::string_view name = parameterName(index);
    std::memcpy(text, name.data(), name.size());
    text[name.size()] = '\0';
}

void copyParameterLabel(int32_t index, char* text) {
    const std::string_view label = parameterLabel(index);
    std::memcpy(text, label.data(), label.size());
    text[label.size()] = '\0';
}
