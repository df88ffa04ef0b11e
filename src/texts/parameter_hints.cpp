#include "parameter_hints.h"

#include <cstdio>
#include <cstring>

#include "hint_sentences.h"
#include "model/param_tag.h"
#include "param_tag_texts.h"
#include "parameter_family_texts.h"

namespace {

// Editor controls that show the hint of a host parameter: its bars on the graph page and its arrows.
struct ControlOfParameter {
    int32_t first;
    int32_t last;
    int32_t parameter;
};

constexpr ControlOfParameter kControlsOfParameters[] = {
    {kGainTap0Display, kGainTap7Display, kGainTap0},
    {kAmtTap0Display, kAmtTap7Display, kAmtTap0},
    {kWidthTap0Display, kWidthTap7Display, kWidthTap0},
    {kPanTap0Display, kPanTap7Display, kPanTap0},
    {kCutFilter0Display, kCutFilter7Display, kCutFilter0},
    {kResoBandFilter0Display, kResoBandFilter7Display, kResoBandFilter0},
    {kGainFilter0Display, kGainFilter7Display, kGainFilter0},
    {kSourceFilter0Display, kSourceFilter7Display, kSourceFilter0},
    {kDepthFilter0Display, kDepthFilter7Display, kDepthFilter0},
    {kSaturationDrv0Display, kSaturationDrv7Display, kSaturationDrv0},
    {kDryWetRev0Display, kDryWetRev7Display, kDryWetRev0},
    {kZoomDelayPlus, kZoomDelayMinus, kZoomDelay},
    {kDelayTimeTap0Down, kDelayTimeTap7Up, kDelayTimeTap0},
};

// Editor controls with a sentence of their own.
struct ControlSentence {
    int32_t first;
    int32_t last;
    const char* sentence;
};

// Tags in neither table (216, 218, the note and tempo arrows, the row resets, the logo) get the
// default sentence naming the tag.
constexpr ControlSentence kControlSentences[] = {
    // Longer than a hint: the line shows its first 128 characters.
    {kTapPad, kTapPad,
     "The timing between clicks on the Tappad button sets each one of the tap delay time or the master plug-in "
     "tempo depending on the Tappad mode setting"},
    {kMeterMode, kMeterMode, "Sets the meters operate mode between INPUT, OUTPUT or COMPARATIVE modes"},
    {kLCD_Left, kLCDSelectEdit, "Select the plug-in tap prameters to setup or view"},
    {kMIDILearnZeqNimbar, kMIDILearnZeqNimbar, hint::kMidiLearn},
    {kMIDIResetZeqNimbar, kMIDIResetZeqNimbar,
     "MIDI Reset - click to unlink a plug-in control from a MIDI controller"},
    {kMIDILoadZeqNimbar, kMIDILoadZeqNimbar, hint::kMidiLoad},
    {kMIDISaveZeqNimbar, kMIDISaveZeqNimbar, hint::kMidiSave},
    {kGraphDelay, kGraphDelay, "Switch to the graphical view of the plug-in tap prameters"},
    {kPanic, kPanic,
     "PANIC button, instantly sets the Master Feedback GAIN and all AMT values to 0, and turns off any activated "
     "FB buttons"},
};

// The sentence of a tag, or null for a tag that has none.
const char* sentenceOf(int32_t tag)
{
    if (const ParameterFamilyTexts* family = parameterFamilyTexts(tag))
        return family->hint;
    for (const ControlOfParameter& control : kControlsOfParameters) {
        if (tag >= control.first && tag <= control.last)
            return parameterFamilyTexts(control.parameter)->hint;
    }
    for (const ControlSentence& control : kControlSentences) {
        if (tag >= control.first && tag <= control.last)
            return control.sentence;
    }
    return nullptr;
}

}  // namespace

void copyHintSentence(const char* sentence, char* text)
{
    const size_t length = strnlen(sentence, kHintLength);
    std::memcpy(text, sentence, length);
    std::memset(text + length, 0, static_cast<size_t>(kHintLength) + 1 - length);
}

void writeParameterHint(int32_t tag, char* text)
{
    if (tag < 0 || tag > kZeqNimbar) {
        copyHintSentence("", text);
        return;
    }
    if (const char* sentence = sentenceOf(tag)) {
        copyHintSentence(sentence, text);
        return;
    }
    copyHintSentence("", text);
    // Up to kZeqNimbar, entry i of the enumerator texts names tag i.
    std::snprintf(text, static_cast<size_t>(kHintLength) + 1, "index param[%d] = %s", static_cast<int>(tag),
                  kParamTagTexts[tag]);
}
