// The number formatters every VST 2.4 effect inherits, with the SDK's exact output: hosts and
// presets show these texts, so digits are truncated, never rounded, as the SDK does.
#pragma once

#include <cstdint>

// Each writes at most maxLen characters and a terminating zero, so text holds maxLen + 1 bytes.

// "-" for a negative value, the integer digits, a point, then fractional digits up to 8
// characters in all; cut to maxLen. Values that do not fit 8 characters, and values that are not
// finite, read "Huge!".
void float2string(float value, char* text, int32_t maxLen);
// The decimal digits, "-" before a negative value; cut to maxLen.
void int2string(int32_t value, char* text, int32_t maxLen);
// "-oo" for 0 or less, else float2string of 20 log10(value).
void dB2string(float value, char* text, int32_t maxLen);
