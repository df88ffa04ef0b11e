/*
 * Turns a parameter's engine value into a choice text. Each function maps the value to an integer
 * code, either by thresholds or by scaling and rounding, and looks that code up in a constant
 * table. entryAt bounds-checks the code, so out-of-range values give the empty text, or a fixed
 * word where the function names one.
 */
#include <cstdio>
#include <iterator>

#include "display_functions.h"
#include "model/display_arithmetic.h"
#include "model/param_tag.h"
#include "parameter_display.h"

namespace display {

namespace {

constexpr double kNoteBounds[] = {0.063, 0.126, 0.188, 0.251, 0.313, 0.376, 0.438, 0.501,
                                  0.563, 0.626, 0.688, 0.751, 0.813, 0.876, 0.938};
constexpr const char* kNoteTexts[] = {"1",  "1T",  "2",  "2T",  "4",  "4T",  "8",   "8T",
                                      "16", "16T", "32", "32T", "64", "64T", "128", "128T"};
static_assert(std::size(kNoteTexts) == std::size(kNoteBounds) + 1);

constexpr const char* kZoomTexts[] = {"100 ms", "500 ms", "1000 ms", "2000 ms", "4000 ms", "8000 ms", "1 beat",
                                      "1 bar",  "2 bars", "3 bars",  "4 bars",  "5 bars",  "6 bars",  "7 bars",
                                      "8 bars", "9 bars", "10 bars", "11 bars", "8000 ms"};
constexpr int kLfoNumerators[] = {1, 2, 3, 4, 8};
constexpr int kLfoDenominators[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 96};
constexpr const char* kEnvelopeSourceTexts[] = {"In",   "Tap1", "Tap2", "Tap3", "Tap4",
                                                "Tap5", "Tap6", "Tap7", "Tap8", "Out"};
constexpr const char* kWaveTexts[] = {"Sin", "Sqr", "Tri", "Saw", "Rnd"};
constexpr const char* kTapFilterTexts[] = {"LPF", "BPF", "HPF", "PEAK", "LSHB", "LSHC", "HSHB", "HSHC"};
constexpr const char* kFeedbackFilterTexts[] = {"SVFLP", "SVFBP", "SVFHP", "BiquadLP", "BiquadBP", "BiquadHP"};

// The entry of a table for a code, or null when the code names none.
template <typename T, size_t N>
const T* entryAt(const T (&table)[N], int32_t code)
{
    // Negative codes fail the first test, so the size_t cast only meets non-negative values.
    return code >= 0 && static_cast<size_t>(code) < N ? &table[code] : nullptr;
}

void writeChoice(const char* const* choice, char* out, size_t size)
{
    // A null choice writes the empty text.
    std::snprintf(out, size, "%s", choice ? *choice : "");
}

// "<word> <number>" for the number the code names; the empty text when it names none.
template <size_t N>
void writeNumberedChoice(const char* word, const int (&numbers)[N], int32_t code, char* out, size_t size)
{
    if (const int* number = entryAt(numbers, code))
        std::snprintf(out, size, "%s %d", word, *number);
    else
        out[0] = 0;
}

}  // namespace

void timeMode(const DisplayRequest& request, char* out, size_t size)
{
    const double v = request.value;
    // 0.1 and below give Time, 0.9 and above give Sync, and everything between gives Tempo; 0.5
    // gives Tempo.
    std::snprintf(out, size, "%s", v <= 0.1 ? "Time" : v >= 0.9 ? "Sync" : "Tempo");
}

void noteValue(const DisplayRequest& request, char* out, size_t size)
{
    size_t note = 0;
    // Picks the first bound the value does not exceed; 0.2 passes 0.063, 0.126 and 0.188 and stops
    // at 0.251, giving "2T". Values above 0.938, and NaN (whose comparisons all fail), run to the
    // last entry, "128T".
    while (note < std::size(kNoteBounds) && !(static_cast<double>(request.value) <= kNoteBounds[note]))
        ++note;
    std::snprintf(out, size, "%s", kNoteTexts[note]);
}

void zoomRange(const DisplayRequest& request, char* out, size_t size)
{
    // Truncates instead of rounding, so the value is used as a code directly: 6.9 gives "1 beat",
    // and values from 0 up to 1 give "100 ms".
    writeChoice(entryAt(kZoomTexts, truncated(request.value)), out, size);
}

void lfoNumerator(const DisplayRequest& request, char* out, size_t size)
{
    // Scales 0..1 to codes 0..4; 0.6 gives rounded(2.4) = 2 and "Num 3".
    writeNumberedChoice("Num", kLfoNumerators, rounded(4.0f * request.value), out, size);
}

void lfoDenominator(const DisplayRequest& request, char* out, size_t size)
{
    // 0.5 gives code 6 and "Denom 12"; 1.0 gives code 12 and "Denom 96".
    writeNumberedChoice("Denom", kLfoDenominators, rounded(12.0f * request.value), out, size);
}

void envelopeSource(const DisplayRequest& request, char* out, size_t size)
{
    // 0..1 spreads over the ten sources, with In at 0 and Out at 1; 0.5 gives rounded(4.5) = 5,
    // "Tap5".
    writeChoice(entryAt(kEnvelopeSourceTexts, rounded(9.0f * request.value)), out, size);
}

void lfoWave(const DisplayRequest& request, char* out, size_t size)
{
    // Every code outside the table names the wave "off".
    const char* const* wave = entryAt(kWaveTexts, rounded(4.0f * request.value));
    std::snprintf(out, size, "%s", wave ? *wave : "OFF");
}

void tapFilterType(const DisplayRequest& request, char* out, size_t size)
{
    // Seven steps over eight entries: 0 is LPF, 1 is HSHC, and 0.5 gives rounded(3.5) = 4, "LSHB".
    writeChoice(entryAt(kTapFilterTexts, rounded(7.0f * request.value)), out, size);
}

void feedbackFilterType(const DisplayRequest& request, char* out, size_t size)
{
    writeChoice(entryAt(kFeedbackFilterTexts, rounded(5.0f * request.value)), out, size);
}

void feedbackMode(const DisplayRequest& request, char* out, size_t size)
{
    const float e = request.value;
    // Exactly 0 is Polyrepeat, 2 or more is MultiFB, and anything else, including 1, negatives and
    // NaN, is MultiTap.
    std::snprintf(out, size, "%s", e == 0.0f ? "Polyrepeat" : e >= 2.0f ? "MultiFB" : "MultiTap");
}

void feedbackSource(const DisplayRequest& request, char* out, size_t size)
{
    // A tap number appears only while kModeFB's engine value is exactly 0, which feedbackMode
    // shows as Polyrepeat; 0.5 then gives "Tap 4".
    if (request.source.engineValue(kModeFB) == 0.0f)
        std::snprintf(out, size, "Tap %d", static_cast<int>(truncated(8.0f * request.value)));
    else
        std::snprintf(out, size, "Tap -");
}

}  // namespace display
