// The host's text for each parameter's value, made from the engine values (never from the
// host view), so the host shows what the engine does.
#pragma once

#include <cstdint>

// What the texts read: engine values and read-outs by tag, and the effect's two formatters.
class ParameterDisplaySource {
public:
    virtual float engineValue(int32_t tag) = 0;
    // Each writes at most 8 characters and a terminating zero.
    virtual void formatDelayMs(float fraction, char* text, int16_t decimals) = 0;
    virtual void formatGainDb(float gain, char* text, int16_t decimals) = 0;

protected:
    ~ParameterDisplaySource() = default;
};

// The longest text is "Polyrepeat"; text must hold this many characters and a terminating zero.
inline constexpr int kDisplayTextLength = 10;

// Writes the value text of host parameter index. kSyncMod, indices outside the parameters and
// values that name no text (engine values outside their range) give the empty text.
void writeParameterDisplay(int32_t index, ParameterDisplaySource& source, char* text);

// The milliseconds of a fraction of the tap line, rounded half up, cut after decimals digits
// (no point with 0 decimals).
void formatDelayMilliseconds(float fraction, float lineLength, float sampleRate, char* text, int16_t decimals);
// A linear gain in decibels, cut (not rounded) after decimals digits; "-100.0" at 0.0001 or less.
void formatGainDecibels(float gain, char* text, int16_t decimals);
