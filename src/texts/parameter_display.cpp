/*
 * Formats host display texts. writeParameterDisplay finds the parameter's family, builds its text
 * in a zeroed buffer and cuts it to kDisplayTextLength. The delay and gain formatters print a
 * number and then trim its decimals with cutAfterPoint.
 */
#include "parameter_display.h"

#include <cmath>
#include <cstring>

#include "parameter_family_texts.h"
#include "vst/value_formatting.h"

namespace {

// Ends a formatted number after the given digits behind its point (at the point for 0).
void cutAfterPoint(char* text, int16_t decimals)
{
    char* point = std::strchr(text, '.');
    // Texts without a point, and negative decimals, stay whole.
    if (!point || decimals < 0)
        return;
    const size_t kept = std::strlen(point + 1);
    if (static_cast<size_t>(decimals) < kept)
        point[decimals == 0 ? 0 : decimals + 1] = 0;
}

constexpr int kFormattedLength = 8;

}  // namespace

void writeParameterDisplay(int32_t index, ParameterDisplaySource& source, char* text)
{
    // Zeroed so that an index with no family yields the empty text.
    char built[48] = {};
    if (const ParameterFamilyTexts* family = parameterFamilyTexts(index)) {
        const DisplayRequest request{source.engineValue(index), index - family->first, source};
        family->display(request, built, sizeof built);
    }
    const size_t length = strnlen(built, kDisplayTextLength);
    std::memcpy(text, built, length);
    text[length] = 0;
}

void formatDelayMilliseconds(float fraction, float lineLength, float sampleRate, char* text, int16_t decimals)
{
    const float samples = lineLength * fraction;
    // Adds 0.5 before converting to float; 22050 samples at 44100 Hz give 500.5.
    const float milliseconds =
        static_cast<float>(static_cast<double>(samples) * 1000.0 / static_cast<double>(sampleRate) + 0.5);
    float2string(milliseconds, text, kFormattedLength);
    cutAfterPoint(text, decimals);
}

void formatGainDecibels(float gain, char* text, int16_t decimals)
{
    // Gains at or below 0.0001, which is -80 dB, show as -100.0 and skip the logarithm.
    if (gain <= 0.0001f) {
        std::strcpy(text, "-100.0");
        return;
    }
    const float logarithm = static_cast<float>(std::log10(static_cast<double>(gain)));
    const float decibels = static_cast<float>(20.0 * static_cast<double>(logarithm));
    float2string(decibels, text, kFormattedLength);
    cutAfterPoint(text, decimals);
}
