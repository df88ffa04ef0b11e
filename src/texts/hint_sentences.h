// Sentences that more than one hint shows: a parameter's control and its bars and arrows, and
// the MIDI buttons of the product and of the preset strip.
#pragma once

namespace hint {

inline constexpr const char kZoomRange[] = "Sets the range of the delay slider in each Tap";
inline constexpr const char kDelayTime[] =
    "Adjusts the Delay Time in millisecond in TIME mode, or the Delay Note in NOTE mode";
inline constexpr const char kFeedbackAmount[] = "Sets the feedback amount of the Tab";
inline constexpr const char kTapGain[] = "Adjusts input signal gain for the Tap";
inline constexpr const char kTapWidth[] = "Sets the width of the stereo field of the Tap";
inline constexpr const char kTapPan[] = "Adjusts the balance between the right stereo image and left stereo image";
inline constexpr const char kTapCutoff[] = "Adjusts the cutoff frequency for the filter of the Tap";
inline constexpr const char kTapResonance[] = "Adjusts the filter resonance of the Tap";
inline constexpr const char kTapFilterGain[] =
    "Adjusts the filter gain of the Tap while the Shelving, BP or PEAK filters is selected";
inline constexpr const char kModulationMix[] =
    "Adjust the mix of the two modulation sources (the LFO and the Envelope Filter) of the filter cutoff";
inline constexpr const char kModulationDepth[] = "Adjust the depth of the filter cutoff modulation";
inline constexpr const char kTapDrive[] = "Adjuststhe depth of the DRIVE for the Tap";
inline constexpr const char kTapReverbSend[] = "Adjusts the send value to the reverb for the Tap";
inline constexpr const char kTapPage[] = "Select the plug-in tap prameters to setup or view";
inline constexpr const char kMidiLearn[] = "MIDI Learn - click to link a plug-in control to a MIDI controller";
inline constexpr const char kMidiLoad[] = "Click to load MIDI settings from a file";
inline constexpr const char kMidiSave[] = "Click to save MIDI settings to a file";

}  // namespace hint
