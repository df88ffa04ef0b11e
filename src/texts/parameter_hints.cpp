#include "parameter_hints.h"

#include <cstdio>
#include <cstring>

#include "hint_sentences.h"
#include "model/param_tag.h"
#include "param_tag_texts.h"

namespace {

struct HintRow {
    int32_t first;
    int32_t last;
    const char* sentence;
};

// Tags not listed here (216, 218, the note and tempo arrows, the row resets, the logo) get the
// default sentence naming the tag.
constexpr HintRow kHints[] = {
    {kOnOff, kOnOff, "Bypasses the audio processesing"},
    {kInputGain, kInputGain, "Sets the input level"},
    {kOutputGain, kOutputGain, "Sets the output level"},
    {kOutputMix, kOutputMix, "Sets the proportion of Dry (unaffected) to Wet (processed) signal in the final output"},
    {kTimeTempoSync, kTimeTempoSync,
     "Sets the Timing mode of the plug-in between TIME, NOTE and SYNC (plug-in tempo synchronized to host tempo)"},
    {kCurrentTempo, kCurrentTempo, "Sets the master tempo of plugi-in used in NOTE mode"},
    {kCurrentNote, kCurrentNote, "Selects the musical note value to quantize the delays"},
    {kZoomDelay, kZoomDelay, hint::kZoomRange},
    {kSyncMod, kSyncMod, "-----"},
    {kNumMod, kNumMod, "Adjusts the LFO frequency quantized to the musical notes related to numerator value"},
    {kDenomMod, kDenomMod, "Adjusts the LFO frequency quantized to the musical notes related to denominator value"},
    {kFreqMod, kFreqMod, "Adjusts the LFO frequency"},
    {kPhaseMod, kPhaseMod, "Sets the phase offset (-90 and +90 degrees) between two LFO signals"},
    {kSourceMod, kSourceMod, "Sets the Envelope Follower input signal source"},
    {kSpeedMod, kSpeedMod, "Adjusts the Envelope Follower attack/release time"},
    {kSynchroMod, kSynchroMod,
     "Sets the LFO phase synchronization to the start of each bar if the host application can send song position "
     "information"},
    {kWaveMod, kWaveMod,
     "Selects between the five LFO waveform types: sine wave, square wave, triangle wave, sawtooth wave, and a "
     "random waveform"},
    {kActiveMod, kActiveMod, "Sets the Modulation module enabled or disabled"},
    {kModeRev, kModeRev, "Sets the Reverb module mode. The reverb can operate in either TAP or OUTPUT mode."},
    {kTypeRev, kTypeRev, "Sets the Reverb module type between PLATE and SPRING"},
    {kDampRev, kDampRev, "Controls how quickly the reverb reflections dampen (reverb time)"},
    {kAmtRev, kAmtRev, "Adjusts the proportion of dry to wet (reverberated) signal"},
    {kActiveRev, kActiveRev, "Sets the Reverb module enabled or disabled"},
    {kTapTempoPad, kTapTempoPad,
     "Sets the Tappad mode between taping the delay time of Taps and the master tempo for the plugin"},
    {kDelayTimeTap0, kDelayTimeTap7, hint::kDelayTime},
    {kAmtTap0, kAmtTap7, hint::kFeedbackAmount},
    {kAmtPostTap0, kAmtPostTap7,
     "In POLYREPEAT mode, determines if the Tap will feed back before the processing section, or after the "
     "processing section"},
    {kGainTap0, kGainTap7, hint::kTapGain},
    {kWidthTap0, kWidthTap7, hint::kTapWidth},
    {kPanTap0, kPanTap7, hint::kTapPan},
    {kTypeFilter0, kTypeFilter7, "Selects the filter type for the Tap"},
    {kCutFilter0, kCutFilter7, hint::kTapCutoff},
    {kResoBandFilter0, kResoBandFilter7, hint::kTapResonance},
    {kGainFilter0, kGainFilter7, hint::kTapFilterGain},
    {kSourceFilter0, kSourceFilter7, hint::kModulationMix},
    {kDepthFilter0, kDepthFilter7, hint::kModulationDepth},
    {kPhaseFilter0, kPhaseFilter7,
     "Sets the modulation LFO signal on ther second phase depending on the LFO phase setup"},
    {kActiveFilter0, kActiveFilter7, "Activates or deactivates the filter module for the Tap"},
    {kPrePostDrv0, kPrePostDrv7,
     "Determines if the DRIVE module will process the Tap before the FILTER module, or after the FILTER module"},
    {kSaturationDrv0, kSaturationDrv7, hint::kTapDrive},
    {kActiveDrv0, kActiveDrv7, "Activates or deactivates the drive (saturation) module for the Tap"},
    {kDryWetRev0, kDryWetRev7, hint::kTapReverbSend},
    {kActiveRev0, kActiveRev7, "Sets the send tap signal to the reverb enabled or disabled"},
    {kOnOffTap0, kOnOffTap7, "Sets the Tap enabled or disabled"},
    {kLinkTap0, kLinkTap7, "Allows to link the parameter controls of two or more Taps together"},
    {kModeFB, kModeFB, "Sets the Master Feedback module modes: POLYREPEAT, MULTITAP or MULTIFB"},
    {kTapToFB0, kTapToFB7,
     "In POLYREPEAT mode, turns on feedback for the Tap. In MULTITAP mode, determines which Tap is sent to the "
     "Master Feedback module"},
    {kSelectFB, kSelectFB, "Select the Tap that will be the source for the Master Feedback processing"},
    {kGainFB, kGainFB, "Adjusts the level of the feedback"},
    {kPanRFB, kPanRFB, "Sets the panorama for the right channel signal of the Master Feedback"},
    {kPanLFB, kPanLFB, "Sets the panorama for the left channel signal of the Master Feedback"},
    {kLinkPanFB, kLinkPanFB, "Sets the panorama knobs linked"},
    {kTypeFilterFB, kTypeFilterFB, "Selects the filter type for the Feedback module"},
    {kCutFilterFB, kCutFilterFB, "Adjusts the cutoff frequency for the filter of the Feedback module"},
    {kResoBandFilterFB, kResoBandFilterFB, "Adjusts the filter resonance of the Feedback module"},
    {kSourceFilterFB, kSourceFilterFB, hint::kModulationMix},
    {kDepthFilterFB, kDepthFilterFB, hint::kModulationDepth},
    {kActiveFilterFB, kActiveFilterFB, "Activates or deactivates the filter module for the Feedback module"},
    {kSaturationDrvFB, kSaturationDrvFB, "Adjuststhe depth of the DRIVE for the Master Feedback processing"},
    {kActiveDrvFB, kActiveDrvFB,
     "Activates or deactivates the drive (saturation) module for the Master Feedback processing"},
    {kActiveFB, kActiveFB, "Sets the Master Feedback module enabled or disabled"},
    {kVARiationRev, kVARiationRev,
     "Sets the Reverb variation to the classic Zeq Nimbar Polyrepeat style, or the new style"},
    // Longer than a hint: the line shows its first 128 characters.
    {kTapPad, kTapPad,
     "The timing between clicks on the Tappad button sets each one of the tap delay time or the master plug-in "
     "tempo depending on the Tappad mode setting"},
    {kGainTap0Display, kGainTap7Display, hint::kTapGain},
    {kAmtTap0Display, kAmtTap7Display, hint::kFeedbackAmount},
    {kWidthTap0Display, kWidthTap7Display, hint::kTapWidth},
    {kPanTap0Display, kPanTap7Display, hint::kTapPan},
    {kCutFilter0Display, kCutFilter7Display, hint::kTapCutoff},
    {kResoBandFilter0Display, kResoBandFilter7Display, hint::kTapResonance},
    {kGainFilter0Display, kGainFilter7Display, hint::kTapFilterGain},
    {kSourceFilter0Display, kSourceFilter7Display, hint::kModulationMix},
    {kDepthFilter0Display, kDepthFilter7Display, hint::kModulationDepth},
    {kSaturationDrv0Display, kSaturationDrv7Display, hint::kTapDrive},
    {kDryWetRev0Display, kDryWetRev7Display, hint::kTapReverbSend},
    {kZoomDelayPlus, kZoomDelayMinus, hint::kZoomRange},
    {kDelayTimeTap0Down, kDelayTimeTap7Up, hint::kDelayTime},
    {kMeterMode, kMeterMode, "Sets the meters operate mode between INPUT, OUTPUT or COMPARATIVE modes"},
    {kLCD_Left, kLCDSelectEdit, hint::kTapPage},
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
    for (const HintRow& row : kHints) {
        if (tag >= row.first && tag <= row.last) {
            copyHintSentence(row.sentence, text);
            return;
        }
    }
    copyHintSentence("", text);
    // Up to kZeqNimbar, entry i of the enumerator texts names tag i.
    std::snprintf(text, static_cast<size_t>(kHintLength) + 1, "index param[%d] = %s", static_cast<int>(tag),
                  kParamTagTexts[tag]);
}
