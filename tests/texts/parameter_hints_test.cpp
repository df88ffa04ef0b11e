// The hint line's sentences: one for every product tag and preset-strip control, at most 128
// characters, and the default sentence for the tags that have none.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "midi_effect_fixture.h"
#include "model/effect_identity.h"
#include "model/param_tag.h"

namespace {

// 128 characters of hint plus the terminator.
constexpr size_t kHintBuffer = 129;

class Hints : public ::testing::Test, protected MidiEffectFixture {
protected:
    void SetUp() override { build(); }

    // The hint with every byte the writer left: the 129 bytes, and what follows them untouched.
    std::string parameterHint(int32_t tag)
    {
        fill();
        effect->getParameterHint(tag, buffer);
        return checkedText();
    }
    std::string presetSystemHint(int32_t tag)
    {
        fill();
        effect->getPresetSystemHint(tag, buffer);
        return checkedText();
    }

    void fill() { std::memset(buffer, '#', sizeof buffer); }
    // Passes only if the writer zeroed every byte from the end of the text up to byte 128 and
    // touched none of the guard bytes after that.
    std::string checkedText()
    {
        const std::string text(buffer, strnlen(buffer, kHintBuffer));
        EXPECT_LE(text.size(), 128u);
        for (size_t i = text.size(); i < kHintBuffer; ++i)
            EXPECT_EQ(buffer[i], 0) << "byte " << i << " after \"" << text << "\"";
        for (size_t i = kHintBuffer; i < sizeof buffer; ++i)
            EXPECT_EQ(buffer[i], '#') << "written past the hint at byte " << i;
        return text;
    }

    // Eight guard bytes after the hint, kept at '#' by fill().
    char buffer[kHintBuffer + 8];
};

// The tags whose hint names them: kNumParams, kEndMIDIparameters, the note and tempo arrows, the
// row resets and the logo.
bool hasDefaultHint(int tag)
{
    return tag == 216 || tag == 218 || (tag >= 309 && tag <= 312) || (tag >= 339 && tag <= 358);
}

// Tags from 0 through kZeqNimbar: a tag gets the "index param[n] = k..." sentence exactly when
// hasDefaultHint lists it, and no tag gets an empty hint.
TEST_F(Hints, EveryProductTagHasASentenceOrNamesItself)
{
    for (int tag = 0; tag <= kZeqNimbar; ++tag) {
        const std::string hint = parameterHint(tag);
        const std::string named = "index param[" + std::to_string(tag) + "] = k";
        EXPECT_EQ(hint.rfind(named, 0) == 0, hasDefaultHint(tag)) << tag << ": " << hint;
        EXPECT_FALSE(hint.empty()) << tag;
    }
}

TEST_F(Hints, DefaultSentencesNameTheEnumerator)
{
    EXPECT_EQ(parameterHint(309), "index param[309] = kCurrentNoteDown");
    EXPECT_EQ(parameterHint(358), "index param[358] = kZeqNimbar");
    EXPECT_EQ(parameterHint(216), "index param[216] = kNumParams");
    EXPECT_EQ(parameterHint(339), "index param[339] = kResetOnOffKick");
    EXPECT_EQ(parameterHint(218), "index param[218] = kEndMIDIparameters");
}

// The kTapPad sentence is longer than 128 characters and is cut there, mid-sentence, after
// "depending on the ".
TEST_F(Hints, TheLongSentenceIsCutAt128Characters)
{
    const std::string hint = parameterHint(kTapPad);
    EXPECT_EQ(hint.size(), 128u);
    EXPECT_EQ(hint.back(), ' ');
    EXPECT_EQ(hint.substr(hint.size() - 17), "depending on the ");
}

// Display, arrow and MIDI-learn controls must match their parameter's sentence. The literal texts
// are compared exactly as stored, spelling included.
TEST_F(Hints, ControlsShareTheSentenceOfTheirParameter)
{
    EXPECT_EQ(parameterHint(kSyncMod), "-----");
    EXPECT_EQ(parameterHint(kGainTap0Display), parameterHint(kGainTap0));
    EXPECT_EQ(parameterHint(kDelayTimeTap0Down), parameterHint(kDelayTimeTap0));
    EXPECT_EQ(parameterHint(kDelayTimeTap0Up), parameterHint(kDelayTimeTap0));
    EXPECT_EQ(parameterHint(kZoomDelayMinus), parameterHint(kZoomDelay));
    EXPECT_EQ(parameterHint(kDryWetRev7Display), parameterHint(kDryWetRev7));
    EXPECT_EQ(parameterHint(kSourceFilterFB), parameterHint(kSourceFilter3));
    EXPECT_EQ(parameterHint(kMIDILearnZeqNimbar), presetSystemHint(kMIDILearn));
    EXPECT_EQ(parameterHint(kAmtTap0), "Sets the feedback amount of the Tab");
    EXPECT_EQ(parameterHint(kOnOff), "Bypasses the audio processesing");
    EXPECT_EQ(parameterHint(kAmtPostTap0).rfind("In POLYREPEAT mode", 0), 0u);
    EXPECT_EQ(parameterHint(kTapToFB0).rfind("In POLYREPEAT mode", 0), 0u);
    EXPECT_NE(parameterHint(kVARiationRev).find("classic Zeq Nimbar Polyrepeat style"), std::string::npos);
}

// 359 is the first tag past kZeqNimbar (358).
TEST_F(Hints, TagsOutsideTheProductGetTheEmptyText)
{
    for (int tag : {-1, 359, 428, 500})
        EXPECT_EQ(parameterHint(tag), "") << tag;
}

// Tags 442, 443 and 452 are skipped: 452 gives the empty text, and 442 and 443 write nothing at
// all, as the next test shows.
TEST_F(Hints, PresetStripControlsHaveTheirSentences)
{
    const std::set<int> withoutHint = {442, 443, 452};
    for (int tag = kPresetName; tag <= kHintsOnOff; ++tag) {
        if (withoutHint.count(tag) == 0) {
            EXPECT_FALSE(presetSystemHint(tag).empty()) << tag;
        }
    }
    EXPECT_EQ(presetSystemHint(kPresetName), "Click to edit the current preset name");
    EXPECT_EQ(presetSystemHint(kHintsOnOff), "Enable/disable hints");
    EXPECT_EQ(presetSystemHint(kHintDisplay), kVendorString);
    for (int tag : {452, 428, 455, -1})
        EXPECT_EQ(presetSystemHint(tag), "") << tag;
}

TEST_F(Hints, TwoStripTagsLeaveTheTextAsTheCallerPutIt)
{
    for (int tag : {442, 443}) {
        // Filled with 'q' so that any byte written, even a terminator, shows up.
        std::memset(buffer, 'q', sizeof buffer);
        effect->getPresetSystemHint(tag, buffer);
        for (char c : buffer)
            ASSERT_EQ(c, 'q') << tag;
    }
}

}  // namespace
