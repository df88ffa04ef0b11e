/*
 * Note, tempo and modulation-rate digit calls; each returns without effect.
 */
#include "digit_displays.h"

void showNoteDigits(ProductControls&, float) {}

void getNoteValueName(float, char*) {}

void showTempoDigits(ProductControls&, float) {}

void showModFreqDigits(ProductControls&, float) {}
