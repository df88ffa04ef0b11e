// Sentences that more than one hint shows: the modulation of the taps' and the feedback's
// filters, and the MIDI buttons of the product and of the preset strip.
#pragma once

namespace hint {

inline constexpr const char kModulationMix[] =
    "Adjust the mix of the two modulation sources (the LFO and the Envelope Filter) of the filter cutoff";
inline constexpr const char kModulationDepth[] = "Adjust the depth of the filter cutoff modulation";
inline constexpr const char kMidiLearn[] = "MIDI Learn - click to link a plug-in control to a MIDI controller";
inline constexpr const char kMidiLoad[] = "Click to load MIDI settings from a file";
inline constexpr const char kMidiSave[] = "Click to save MIDI settings to a file";

}  // namespace hint
