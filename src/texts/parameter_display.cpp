#include "parameter_display.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <climits>
#include <iterator>

#include "model/param_tag.h"
#include "model/tempo_mapping.h"
#include "vst/value_formatting.h"

namespace {

enum class Kind : uint8_t {
    Empty,
    // Switches: the first text above 0.5, the second otherwise.
    OnOff, ModeRev, TypeRev, TapPad, PostPre, Phase, PrePost, Link, ToFeedback, Variation,
    // Switches that test for exactly zero.
    SongSync, LinkPan,
    // Choices.
    TimeMode, Note, Zoom, Numerator, Denominator, EnvelopeSource, Wave, TapFilterType, FeedbackFilterType,
    FeedbackMode, FeedbackSelect,
    // Numbers.
    DryWet, PercentTo100, Percent, Depth, Width, GainDb, FilterGain, Cutoff, Tempo, LfoRate, LfoPhase,
    EnvelopeSpeed, Delay,
};

struct SwitchTexts {
    const char* on;
    const char* off;
};

constexpr SwitchTexts switchTexts(Kind kind)
{
    switch (kind) {
    case Kind::ModeRev: return {"OUT", "TAP"};
    case Kind::TypeRev: return {"PLATE", "SPRING"};
    case Kind::TapPad: return {"Tempo", "Tap"};
    case Kind::PostPre: return {"Post", "Pre"};
    case Kind::Phase: return {"NEG", "POS"};
    case Kind::PrePost: return {"PRE", "POST"};
    case Kind::Link: return {"LINK", "NoLINK"};
    case Kind::ToFeedback: return {"ToFB", "OFF"};
    case Kind::Variation: return {"REFINED", "LEGACY"};
    default: return {"ON", "OFF"};
    }
}

constexpr std::array<Kind, kNumParams> buildKinds()
{
    std::array<Kind, kNumParams> kinds{};
    const auto set = [&kinds](int32_t first, int32_t last, Kind kind) {
        for (int32_t i = first; i <= last; ++i)
            kinds[static_cast<size_t>(i)] = kind;
    };
    set(kOnOff, kOnOff, Kind::OnOff);
    set(kInputGain, kOutputGain, Kind::GainDb);
    set(kOutputMix, kOutputMix, Kind::DryWet);
    set(kTimeTempoSync, kTimeTempoSync, Kind::TimeMode);
    set(kCurrentTempo, kCurrentTempo, Kind::Tempo);
    set(kCurrentNote, kCurrentNote, Kind::Note);
    set(kZoomDelay, kZoomDelay, Kind::Zoom);
    set(kNumMod, kNumMod, Kind::Numerator);
    set(kDenomMod, kDenomMod, Kind::Denominator);
    set(kFreqMod, kFreqMod, Kind::LfoRate);
    set(kPhaseMod, kPhaseMod, Kind::LfoPhase);
    set(kSourceMod, kSourceMod, Kind::EnvelopeSource);
    set(kSpeedMod, kSpeedMod, Kind::EnvelopeSpeed);
    set(kSynchroMod, kSynchroMod, Kind::SongSync);
    set(kWaveMod, kWaveMod, Kind::Wave);
    set(kActiveMod, kActiveMod, Kind::OnOff);
    set(kModeRev, kModeRev, Kind::ModeRev);
    set(kTypeRev, kTypeRev, Kind::TypeRev);
    set(kDampRev, kDampRev, Kind::PercentTo100);
    set(kAmtRev, kAmtRev, Kind::DryWet);
    set(kActiveRev, kActiveRev, Kind::OnOff);
    set(kTapTempoPad, kTapTempoPad, Kind::TapPad);
    set(kDelayTimeTap0, kDelayTimeTap7, Kind::Delay);
    set(kAmtTap0, kAmtTap7, Kind::PercentTo100);
    set(kAmtPostTap0, kAmtPostTap7, Kind::PostPre);
    set(kGainTap0, kGainTap7, Kind::GainDb);
    set(kWidthTap0, kWidthTap7, Kind::Width);
    set(kPanTap0, kPanTap7, Kind::DryWet);
    set(kTypeFilter0, kTypeFilter7, Kind::TapFilterType);
    set(kCutFilter0, kCutFilter7, Kind::Cutoff);
    set(kResoBandFilter0, kResoBandFilter7, Kind::Percent);
    set(kGainFilter0, kGainFilter7, Kind::FilterGain);
    set(kSourceFilter0, kSourceFilter7, Kind::DryWet);
    set(kDepthFilter0, kDepthFilter7, Kind::Depth);
    set(kPhaseFilter0, kPhaseFilter7, Kind::Phase);
    set(kActiveFilter0, kActiveFilter7, Kind::OnOff);
    set(kPrePostDrv0, kPrePostDrv7, Kind::PrePost);
    set(kSaturationDrv0, kSaturationDrv7, Kind::Percent);
    set(kActiveDrv0, kActiveDrv7, Kind::OnOff);
    set(kDryWetRev0, kDryWetRev7, Kind::DryWet);
    set(kActiveRev0, kActiveRev7, Kind::OnOff);
    set(kOnOffTap0, kOnOffTap7, Kind::OnOff);
    set(kLinkTap0, kLinkTap7, Kind::Link);
    set(kModeFB, kModeFB, Kind::FeedbackMode);
    set(kTapToFB0, kTapToFB7, Kind::ToFeedback);
    set(kSelectFB, kSelectFB, Kind::FeedbackSelect);
    set(kGainFB, kGainFB, Kind::Percent);
    set(kPanRFB, kPanLFB, Kind::DryWet);
    set(kLinkPanFB, kLinkPanFB, Kind::LinkPan);
    set(kTypeFilterFB, kTypeFilterFB, Kind::FeedbackFilterType);
    set(kCutFilterFB, kCutFilterFB, Kind::Cutoff);
    set(kResoBandFilterFB, kResoBandFilterFB, Kind::Percent);
    set(kSourceFilterFB, kSourceFilterFB, Kind::DryWet);
    set(kDepthFilterFB, kDepthFilterFB, Kind::Depth);
    set(kActiveFilterFB, kActiveFilterFB, Kind::OnOff);
    set(kSaturationDrvFB, kSaturationDrvFB, Kind::Percent);
    set(kActiveDrvFB, kActiveFB, Kind::OnOff);
    set(kVARiationRev, kVARiationRev, Kind::Variation);
    return kinds;
}

constexpr std::array<Kind, kNumParams> kKinds = buildKinds();
static_assert(kKinds[kSyncMod] == Kind::Empty);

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

// trunc that saturates instead of overflowing; NaN gives 0.
int32_t truncated(float x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483648.0f)
        return INT32_MAX;
    if (x <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

int32_t rounded(float x)
{
    return truncated(x + 0.5f);
}

// The entry of a table for a code, or null when the code names none.
template <typename T, size_t N>
const T* entryAt(const T (&table)[N], int32_t code)
{
    return code >= 0 && static_cast<size_t>(code) < N ? &table[code] : nullptr;
}

void writeChoice(const char* const* choice, char* out, size_t size)
{
    std::snprintf(out, size, "%s", choice ? *choice : "");
}

float powerOf(double base, float exponent)
{
    return static_cast<float>(std::pow(base, static_cast<double>(exponent)));
}

// The width in percent, snapped to its marks when within half a percent of them.
float snappedWidth(float side)
{
    const float x = 100.0f * side;
    if (x > -0.5f && x < 0.5f)
        return 0.0f;
    if (x > 99.5f && x < 100.5f)
        return 100.0f;
    if (x > -100.5f && x < -99.5f)
        return -100.0f;
    if (x < -199.5f)
        return -200.0f;
    if (x > 199.5f)
        return 200.0f;
    return x;
}

// Writes the text of one parameter into out, of size bytes; the caller cuts it to the host's room.
void formatValue(int32_t index, Kind kind, ParameterDisplaySource& source, char* out, size_t size)
{
    const float e = source.engineValue(index);
    switch (kind) {
    case Kind::Empty:
        out[0] = 0;
        return;
    case Kind::OnOff:
    case Kind::ModeRev:
    case Kind::TypeRev:
    case Kind::TapPad:
    case Kind::PostPre:
    case Kind::Phase:
    case Kind::PrePost:
    case Kind::Link:
    case Kind::ToFeedback:
    case Kind::Variation: {
        const SwitchTexts texts = switchTexts(kind);
        std::snprintf(out, size, "%s", e > 0.5f ? texts.on : texts.off);
        return;
    }
    case Kind::SongSync:
        std::snprintf(out, size, "%s", e == 0.0f ? "OFF" : "ON");
        return;
    case Kind::LinkPan:
        std::snprintf(out, size, "%s", e == 0.0f ? "NoLink" : "Link");
        return;
    case Kind::TimeMode: {
        const double v = e;
        std::snprintf(out, size, "%s", v <= 0.1 ? "Time" : v >= 0.9 ? "Sync" : "Tempo");
        return;
    }
    case Kind::Note: {
        size_t note = 0;
        while (note < std::size(kNoteBounds) && !(static_cast<double>(e) <= kNoteBounds[note]))
            ++note;
        std::snprintf(out, size, "%s", kNoteTexts[note]);
        return;
    }
    case Kind::Zoom:
        writeChoice(entryAt(kZoomTexts, truncated(e)), out, size);
        return;
    case Kind::Numerator:
        if (const int* numerator = entryAt(kLfoNumerators, rounded(4.0f * e)))
            std::snprintf(out, size, "Num %d", *numerator);
        else
            out[0] = 0;
        return;
    case Kind::Denominator:
        if (const int* denominator = entryAt(kLfoDenominators, rounded(12.0f * e)))
            std::snprintf(out, size, "Denom %d", *denominator);
        else
            out[0] = 0;
        return;
    case Kind::EnvelopeSource:
        writeChoice(entryAt(kEnvelopeSourceTexts, rounded(9.0f * e)), out, size);
        return;
    case Kind::Wave: {
        const char* const* wave = entryAt(kWaveTexts, rounded(4.0f * e));
        std::snprintf(out, size, "%s", wave ? *wave : "OFF");
        return;
    }
    case Kind::TapFilterType:
        writeChoice(entryAt(kTapFilterTexts, rounded(7.0f * e)), out, size);
        return;
    case Kind::FeedbackFilterType:
        writeChoice(entryAt(kFeedbackFilterTexts, rounded(5.0f * e)), out, size);
        return;
    case Kind::FeedbackMode:
        std::snprintf(out, size, "%s", e == 0.0f ? "Polyrepeat" : e >= 2.0f ? "MultiFB" : "MultiTap");
        return;
    case Kind::FeedbackSelect:
        if (source.engineValue(kModeFB) == 0.0f)
            std::snprintf(out, size, "Tap %d", static_cast<int>(truncated(8.0f * e)));
        else
            std::snprintf(out, size, "Tap -");
        return;
    case Kind::DryWet: {
        const int64_t wet = std::min<int64_t>(truncated(std::floor(101.0f * e)), 100);
        std::snprintf(out, size, "%lld<>%lld", static_cast<long long>(100 - wet), static_cast<long long>(wet));
        return;
    }
    case Kind::PercentTo100:
        std::snprintf(out, size, "%.01f", static_cast<double>(std::fmin(100.0f, 100.0f * e)));
        return;
    case Kind::Percent:
        std::snprintf(out, size, "%.01f", static_cast<double>(100.0f * e));
        return;
    case Kind::Depth:
        std::snprintf(out, size, "%.01f", static_cast<double>(std::fmin(200.0f, 200.0f * e) - 100.0f));
        return;
    case Kind::Width:
        std::snprintf(out, size, "%.01f",
                      static_cast<double>(snappedWidth(source.engineValue(kSideTap0 + (index - kWidthTap0)))));
        return;
    case Kind::GainDb:
        source.formatGainDb(4.0f * powerOf(e, 2.0f), out, 1);
        return;
    case Kind::FilterGain:
        dB2string(powerOf(10.0, (36.0f * e - 18.0f) / 20.0f), out, 5);
        return;
    case Kind::Cutoff:
        std::snprintf(out, size, "%d", static_cast<int>(truncated(20.0f * powerOf(2.0, 9.965784f * e) + 0.5f)));
        return;
    case Kind::Tempo:
        float2string(tempoBpmFromValue(e), out, 5);
        return;
    case Kind::LfoRate:
        float2string(powerOf(16.0, e) - 1.0f, out, 4);
        return;
    case Kind::LfoPhase:
        float2string((e - 0.5f) * 180.0f, out, 5);
        return;
    case Kind::EnvelopeSpeed:
        int2string(truncated(999.0f * e + 1.0f), out, 5);
        return;
    case Kind::Delay:
        source.formatDelayMs(e, out, 0);
        return;
    }
    out[0] = 0;
}

// Ends a formatted number after the given digits behind its point (at the point for 0).
void cutAfterPoint(char* text, int16_t decimals)
{
    char* point = std::strchr(text, '.');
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
    char built[48] = {};
    if (index >= 0 && index < kNumParams)
        formatValue(index, kKinds[static_cast<size_t>(index)], source, built, sizeof built);
    const size_t length = strnlen(built, kDisplayTextLength);
    std::memcpy(text, built, length);
    text[length] = 0;
}

void formatDelayMilliseconds(float fraction, float lineLength, float sampleRate, char* text, int16_t decimals)
{
    const float samples = lineLength * fraction;
    const float milliseconds =
        static_cast<float>(static_cast<double>(samples) * 1000.0 / static_cast<double>(sampleRate) + 0.5);
    float2string(milliseconds, text, kFormattedLength);
    cutAfterPoint(text, decimals);
}

void formatGainDecibels(float gain, char* text, int16_t decimals)
{
    if (gain <= 0.0001f) {
        std::strcpy(text, "-100.0");
        return;
    }
    const float logarithm = static_cast<float>(std::log10(static_cast<double>(gain)));
    const float decibels = static_cast<float>(20.0 * static_cast<double>(logarithm));
    float2string(decibels, text, kFormattedLength);
    cutAfterPoint(text, decimals);
}
