/*
 * Pins the host parameter texts and the parameter tag enumeration. The copy functions and the
 * std::string functions are compared with a table rebuilt here from single rows and eight-tap
 * families. Indices outside 0..kNumParams-1 must give empty text, and the copy functions must not
 * write past their buffer size. Selected enumerator values are pinned. kParamTagTexts must match
 * the declarations expanded from ZEQ_PARAM_TAGS entry by entry, with the one alias taking an entry
 * of its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "model/param_tag.h"
#include "texts/param_tag_texts.h"
#include "texts/parameter_names.h"

namespace {

struct NameAndLabel {
    std::string name;
    std::string label;
};

// Expected texts of all host parameters, built from stems here rather than copied from the
// table under test, so a typo in one row shows up as a mismatch.
std::vector<NameAndLabel> expectedParameterTexts() {
    // One row for each index that has its own name rather than a numbered family name.
    struct Single {
        int index;
        const char* name;
        const char* label;
    };
    static constexpr Single kSingles[] = {
        {0, "POWER", ""},        {1, "Input", "dB"},     {2, "Output", "dB"},    {3, "Mix", "%"},
        {4, "TimeMode", ""},     {5, "Tempo", "BPM"},    {6, "Note", ""},        {7, "ZoomDel", ""},
        {8, "-----", ""},        {9, "NumMod", ""},      {10, "DenomMod", ""},   {11, "FreqMod", "Hz"},
        {12, "PhaseMod", "Deg"}, {13, "SourceEF", ""},   {14, "SpeedEF", "ms"},  {15, "SyncMod", ""},
        {16, "WaveMod", ""},     {17, "ActMod", ""},     {18, "ModeRev", ""},    {19, "TypeRev", ""},
        {20, "DampRev", "%"},    {21, "AmtRev", "%"},    {22, "ActRev", ""},     {23, "Tap_Pad", ""},
        {192, "ModeFB", ""},     {201, "SelectFB", ""},  {202, "GainFB", "%"},   {203, "PanFB_R", "%"},
        {204, "PanFB_L", "%"},   {205, "LinkPanFB", ""}, {206, "TypeFFB", ""},   {207, "FreqFFB", "Hz"},
        {208, "ResoFFB", "%"},   {209, "SourceFB", "%"}, {210, "DepthFB", "%"},  {211, "ActFltFB", ""},
        {212, "DriveFB", "%"},   {213, "ActDrvFB", ""},  {214, "ActiveFB", ""},  {215, "VarRev", ""},
    };
    struct Family {
        int first;
        const char* stem;  // the name is the stem and the tap number 1..8
        const char* label;
    };
    // Each family fills eight consecutive indices, first..first+7. {24, "DelayT"} gives DelayT1 at
    // 24 up to DelayT8 at 31. {193, "TAPtoFB"} fills 193..200, between ModeFB at 192 and SelectFB
    // at 201.
    static constexpr Family kFamilies[] = {
        {24, "DelayT", "ms"},  {32, "AmtFBT", "%"},   {40, "FBPostT", ""},  {48, "GainT", "dB"},
        {56, "WidthT", "%"},   {64, "PanTap", "%"},   {72, "TypeFT", ""},   {80, "FreqFT", "Hz"},
        {88, "ResoFT", "%"},   {96, "GainFT", "dB"},  {104, "SourceF", "%"}, {112, "DepthFT", "%"},
        {120, "PhaseFT", ""},  {128, "ActFltT", ""},  {136, "PreDrvT", ""}, {144, "DriveT", "%"},
        {152, "ActDrvT", ""},  {160, "RevTap", "%"},  {168, "ActRevT", ""}, {176, "ActTap", ""},
        {184, "LinkTap", ""},  {193, "TAPtoFB", ""},
    };

    // Rows start empty; an index that no table covers keeps an empty name and label and is caught
    // by the coverage check below.
    std::vector<NameAndLabel> expected(kNumParams);
    std::vector<int> rowsPerIndex(kNumParams, 0);
    for (const Single& single : kSingles) {
        expected[single.index] = {single.name, single.label};
        ++rowsPerIndex[single.index];
    }
    for (const Family& family : kFamilies) {
        for (int tap = 0; tap < 8; ++tap) {
            // tap + 1 turns zero-based taps into the suffixes 1..8.
            expected[family.first + tap] = {family.stem + std::to_string(tap + 1), family.label};
            ++rowsPerIndex[family.first + tap];
        }
    }
    // Tap 3's feedback switch has always been spelled with a lower-case b.
    expected[42].name = "FbPostT3";

    // Each index must be written exactly once: a count of 0 means a gap, and 2 means a single row
    // and a family overlap.
    for (int index = 0; index < kNumParams; ++index) {
        EXPECT_EQ(rowsPerIndex[index], 1) << "expected table covers index " << index << " once";
    }
    return expected;
}

std::string nameOf(int32_t index) {
    char text[kParameterNameBufferSize];
    // Prefilling with 'x' means a copy that writes nothing cannot pass as an empty name.
    std::memset(text, 'x', sizeof text);
    copyParameterName(index, text);
    return text;
}

std::string labelOf(int32_t index) {
    char text[kParameterLabelBufferSize];
    std::memset(text, 'x', sizeof text);
    copyParameterLabel(index, text);
    return text;
}

// Both the buffer-copying form and the std::string form must match the same expected row.
TEST(ParameterNames, EveryHostParameterHasItsNameAndLabel) {
    const std::vector<NameAndLabel> expected = expectedParameterTexts();
    for (int32_t index = 0; index < kNumParams; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(nameOf(index), expected[index].name);
        EXPECT_EQ(labelOf(index), expected[index].label);
        EXPECT_EQ(parameterName(index), expected[index].name);
        EXPECT_EQ(parameterLabel(index), expected[index].label);
    }
}

// Checks the irregular rows directly, independent of expectedParameterTexts: the dashes at 8, the
// lower-case b at 42, SourceF1 without a T, and LinkPanFB.
TEST(ParameterNames, IrregularNamesAreKept) {
    struct Case {
        int32_t index;
        const char* name;
    };
    const Case cases[] = {
        {8, "-----"},     {41, "FBPostT2"}, {42, "FbPostT3"}, {43, "FBPostT4"},
        {104, "SourceF1"}, {112, "DepthFT1"}, {205, "LinkPanFB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameOf(c.index), c.name) << "index " << c.index;
    }
}

TEST(ParameterNames, IndicesOutsideTheHostParametersGetTheEmptyText) {
    // Covers the first index past the table, kTapPad, a negative index, 300, and both int32_t
    // extremes, so range checks must handle signs and limits.
    for (int32_t index : {int32_t{kNumParams}, int32_t{kTapPad}, -1, 300, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(nameOf(index), "");
        EXPECT_EQ(labelOf(index), "");
        EXPECT_TRUE(parameterName(index).empty());
        EXPECT_TRUE(parameterLabel(index).empty());
    }
}

TEST(ParameterNames, WritesStayInsideTheCallersBuffer) {
    constexpr char kGuard = '#';
    for (int32_t index = 0; index < kNumParams; ++index) {
        SCOPED_TRACE(index);
        // Eight guard bytes past the declared size must still hold '#' after the copy; bytes
        // inside the buffer are not checked.
        std::array<char, kParameterNameBufferSize + 8> name;
        name.fill(kGuard);
        copyParameterName(index, name.data());
        for (size_t i = kParameterNameBufferSize; i < name.size(); ++i) {
            ASSERT_EQ(name[i], kGuard);
        }
        std::array<char, kParameterLabelBufferSize + 8> label;
        label.fill(kGuard);
        copyParameterLabel(index, label.data());
        for (size_t i = kParameterLabelBufferSize; i < label.size(); ++i) {
            ASSERT_EQ(label[i], kGuard);
        }
    }
}

// Each CASE keeps the enumerator's value, the expected number, and the enumerator's spelling (via
// #tag) for the failure message. kZeqNimbar and kAbout share 358.
TEST(ParamTag, EnumeratorsHaveTheirValues) {
    struct Case {
        int value;
        int expected;
        const char* what;
    };
#define CASE(tag, value) {tag, value, #tag}
    const Case cases[] = {
        CASE(kOnOff, 0),
        CASE(kTapTempoPad, 23),
        CASE(kDelayTimeTap0, 24),
        CASE(kAmtTap0, 32),
        CASE(kAmtPostTap0, 40),
        CASE(kAmtPostTap2, 42),
        CASE(kGainTap0, 48),
        CASE(kWidthTap0, 56),
        CASE(kPanTap0, 64),
        CASE(kTypeFilter0, 72),
        CASE(kCutFilter0, 80),
        CASE(kResoBandFilter0, 88),
        CASE(kGainFilter0, 96),
        CASE(kSourceFilter0, 104),
        CASE(kDepthFilter0, 112),
        CASE(kPhaseFilter0, 120),
        CASE(kActiveFilter0, 128),
        CASE(kPrePostDrv0, 136),
        CASE(kSaturationDrv0, 144),
        CASE(kActiveDrv0, 152),
        CASE(kDryWetRev0, 160),
        CASE(kActiveRev0, 168),
        CASE(kOnOffTap0, 176),
        CASE(kLinkTap0, 184),
        CASE(kLinkTap7, 191),
        CASE(kModeFB, 192),
        CASE(kTapToFB0, 193),
        CASE(kTapToFB7, 200),
        CASE(kSelectFB, 201),
        CASE(kLinkPanFB, 205),
        CASE(kVARiationRev, 215),
        CASE(kNumParams, 216),
        CASE(kTapPad, 217),
        CASE(kEndMIDIparameters, 218),
        CASE(kGainTap0Display, 219),
        CASE(kAmtTap0Display, 227),
        CASE(kWidthTap0Display, 235),
        CASE(kPanTap0Display, 243),
        CASE(kCutFilter0Display, 251),
        CASE(kResoBandFilter0Display, 259),
        CASE(kGainFilter0Display, 267),
        CASE(kSourceFilter0Display, 275),
        CASE(kDepthFilter0Display, 283),
        CASE(kSaturationDrv0Display, 291),
        CASE(kDryWetRev0Display, 299),
        CASE(kDryWetRev7Display, 306),
        CASE(kZoomDelayPlus, 307),
        CASE(kZoomDelayMinus, 308),
        CASE(kCurrentNoteDown, 309),
        CASE(kCurrentNoteUp, 310),
        CASE(kCurrentTempoUp, 311),
        CASE(kCurrentTempoDown, 312),
        CASE(kDelayTimeTap0Down, 313),
        CASE(kDelayTimeTap0Up, 321),
        CASE(kMeterMode, 329),
        CASE(kLCD_Left, 330),
        CASE(kLCDSelectEdit, 332),
        CASE(kMIDILearnZeqNimbar, 333),
        CASE(kMIDISaveZeqNimbar, 336),
        CASE(kGraphDelay, 337),
        CASE(kPanic, 338),
        CASE(kResetOnOffKick, 339),
        CASE(kResetDelayKick, 345),
        CASE(kResetFreqtKick, 348),
        CASE(kResetRevKick, 357),
        CASE(kZeqNimbar, 358),
        CASE(kAbout, 358),
        CASE(kAmtPostTap0Ghost, 359),
        CASE(kSelectFBGhost, 367),
        CASE(kTapToFB0Ghost, 368),
        CASE(kSyncModGhost, 376),
        CASE(kDenomModGhost, 378),
        CASE(kActiveFBGhost, 379),
        CASE(kFreqModProcess, 380),
        CASE(kDelayTimeMax, 381),
        CASE(kBarInTime, 382),
        CASE(kCurrentTempoProcess, 383),
        CASE(kDelayTimeTap0Proces_ms, 384),
        CASE(kDelayTimeTap0Proces_note, 392),
        CASE(kDelayDisplay0, 400),
        CASE(kSideTap0, 408),
        CASE(kSideTap7, 415),
        CASE(kBigDigit, 416),
        CASE(kTwoDots, 419),
        CASE(kBigText, 420),
        CASE(kSmallText, 421),
        CASE(kBufferSize, 422),
        CASE(kSampleRate, 423),
        CASE(kMeterL, 424),
        CASE(kMeterR, 425),
        CASE(kMIDIEvents, 426),
        CASE(kEND, 427),
        CASE(kAllParams, 428),
        CASE(kPresetName, 429),
        CASE(kPresetPrevNext, 430),
        CASE(kLoadBank, 431),
        CASE(kSaveBank, 432),
        CASE(kLoadPreset, 433),
        CASE(kSavePreset, 434),
        CASE(kMIDIShowCC, 435),
        CASE(kMIDILearn, 436),
        CASE(kMIDILoadFile, 437),
        CASE(kMIDISaveFile, 438),
        CASE(kMIDISaveDefault, 439),
        CASE(kMIDIForget, 440),
        CASE(kMIDIChannel, 441),
        CASE(kPresetMenu, 444),
        CASE(kDefaultBank, 445),
        CASE(kDefaultPreset, 446),
        CASE(kSaveMemoA, 447),
        CASE(kSaveMemoB, 448),
        CASE(kRecallMemoA, 449),
        CASE(kRecallMemoB, 450),
        CASE(kManual, 451),
        CASE(kHintDisplay, 453),
        CASE(kHintsOnOff, 454),
    };
#undef CASE
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.what;
    }
}

// The declarations of the tag list as this test sees them: each one's text and value.
struct Declaration {
    const char* text;
    int value;
};
// A plain tag expands to its spelling and value. An alias expands to "name = target" with the
// alias's value, the format kParamTagTexts[359] is checked against.
#define TEST_TAG(name) {#name, name},
#define TEST_ALIAS(name, target) {#name " = " #target, name},
// ZEQ_PARAM_TAGS calls the two macros back in declaration order, so array index and list position
// match.
constexpr Declaration kDeclarations[] = {ZEQ_PARAM_TAGS(TEST_TAG, TEST_ALIAS)};
#undef TEST_TAG
#undef TEST_ALIAS

TEST(ParamTagTexts, OneTextPerDeclarationWithTheAliasOnItsOwnEntry) {
    // The list ends at kAllParams (428): 429 values from 0 plus the alias entry make 430.
    ASSERT_EQ(std::size(kDeclarations), size_t{430});
    ASSERT_EQ(kNumParamTagTexts, 430);
    for (int entry = 0; entry < kNumParamTagTexts; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_STREQ(kParamTagTexts[entry], kDeclarations[entry].text);
        // Values run on from 0 without gaps; the alias repeats 358 and shifts the rest by one.
        const int expectedValue = entry <= kZeqNimbar ? entry : entry - 1;
        EXPECT_EQ(kDeclarations[entry].value, expectedValue);
    }
}

TEST(ParamTagTexts, EntriesAroundTheAlias) {
    // Indices here are entries, not values: past 358 each entry's value is one less, so entry 385
    // holds kDelayTimeTap0Proces_ms, whose value is 384.
    EXPECT_STREQ(kParamTagTexts[0], "kOnOff");
    EXPECT_STREQ(kParamTagTexts[42], "kAmtPostTap2");
    EXPECT_STREQ(kParamTagTexts[216], "kNumParams");
    EXPECT_STREQ(kParamTagTexts[358], "kZeqNimbar");
    EXPECT_STREQ(kParamTagTexts[359], "kAbout = kZeqNimbar");
    EXPECT_STREQ(kParamTagTexts[360], "kAmtPostTap0Ghost");
    EXPECT_STREQ(kParamTagTexts[385], "kDelayTimeTap0Proces_ms");
    EXPECT_STREQ(kParamTagTexts[427], "kMIDIEvents");
    EXPECT_STREQ(kParamTagTexts[kNumParamTagTexts - 1], "kAllParams");
}

}  // namespace
