// The central display's readouts built from single-character strips: the note value, the tempo
// and the LFO rate. Each display that does not exist (window closed) is skipped.
#pragma once

#include <cstdint>

#include "editor/frame/product_controls.h"

// The glyph strip every readout digit draws: a strip shows glyph g at the value g / kDigitFrames.
inline constexpr int32_t kDigitFrames = 100;
inline constexpr int32_t kBlankGlyph = 10;
inline constexpr float kBlankDigit = static_cast<float>(kBlankGlyph) / kDigitFrames;

// The note value v (kCurrentNote) in the four note characters; a v that names no note changes nothing.
void showNoteDigits(ProductControls& controls, float v);
// The note value's name ("  T.8") into text (at least 6 bytes); nothing for null or no note.
void getNoteValueName(float v, char* text);
// The tempo 30 + 320 v BPM in tenths.
void showTempoDigits(ProductControls& controls, float v);
// The LFO rate 16^v - 1 Hz in hundredths.
void showModFreqDigits(ProductControls& controls, float v);
