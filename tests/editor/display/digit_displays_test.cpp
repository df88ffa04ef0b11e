// The readouts built from single glyphs: which glyph each of the four displays shows for a note
// value, a tempo and an LFO rate, left to right as the window shows them (blank is glyph 10, the
// letter T glyph 30), what the note names read, and what values that name nothing or overflow
// leave on the displays.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "controls/movie_bitmaps.h"
#include "editor/display/digit_displays.h"
#include "editor/frame/product_controls.h"
#include "gui/image/cbitmap.h"
#include "model/param_tag.h"
#include "special_floats.h"

namespace {

// The readouts write a glyph as value/100, so this blank glyph is stored as 0.10.
constexpr int B = 10;  // blank
constexpr int T = 30;
// A glyph no readout uses, to see a display left alone.
constexpr int kUntouched = 77;

using Glyphs = std::array<int, 4>;
// What every display reads before a readout touches it. The value-rejection cases compare against
// this to prove nothing was written.
const Glyphs kUntouchedGlyphs{kUntouched, kUntouched, kUntouched, kUntouched};

// Gives each of the three displays four single-glyph digits on a shared 1x1 picture. `noteShown`,
// `tempoShown` and `modFreqShown` read them back in window order.
class DigitDisplaysTest : public ::testing::Test {
protected:
    DigitDisplaysTest()
    {
        for (int i = 0; i < kDigits; ++i) {
            // Each digit carries its display's parameter tag and starts at `kUntouched`.
            controls.noteDigits[i] = makeDigit(kCurrentNote);
            controls.tempoDigits[i] = makeDigit(kCurrentTempo);
            controls.modFreqDigits[i] = makeDigit(kFreqMod);
        }
    }
    ~DigitDisplaysTest() override
    {
        // Every digit is released before the picture it was built on.
        for (int i = 0; i < kDigits; ++i) {
            controls.noteDigits[i]->forget();
            controls.tempoDigits[i]->forget();
            controls.modFreqDigits[i]->forget();
        }
        picture->forget();
    }

    CNewMovieBitmap* makeDigit(int32_t tag)
    {
        auto* digit = new CNewMovieBitmap(CRect(0, 0, 5, 7), nullptr, tag, 100, 7, picture, CPoint(0, 0));
        // The glyph is stored as glyph/100, so 77 becomes 0.77, and `glyphsOf` multiplies it back.
        digit->updateValue(kUntouched / 100.0f);
        return digit;
    }

    static Glyphs glyphsOf(const std::array<CNewMovieBitmap*, 4>& leftToRight)
    {
        Glyphs glyphs{};
        for (size_t i = 0; i < 4; ++i)
            glyphs[i] = static_cast<int>(std::lround(leftToRight[i]->getValue() * 100.0f));
        return glyphs;
    }
    // The note and rate displays count from the right, the tempo display from the left.
    Glyphs noteShown() const
    {
        const auto& d = controls.noteDigits;
        // Index 0 of this display is its rightmost digit, so the array is reversed to read left to
        // right.
        return glyphsOf({d[3], d[2], d[1], d[0]});
    }
    Glyphs tempoShown() const
    {
        const auto& d = controls.tempoDigits;
        return glyphsOf({d[0], d[1], d[2], d[3]});
    }
    Glyphs modFreqShown() const
    {
        const auto& d = controls.modFreqDigits;
        return glyphsOf({d[3], d[2], d[1], d[0]});
    }

    // Declared before `controls`, so it already exists when the constructor body builds digits on
    // it.
    CBitmap* picture = new CBitmap(1, 1);
    ProductControls controls;
};

}  // namespace

TEST_F(DigitDisplaysTest, TheNoteDisplayShowsTheNoteOfTheFirstRowTheValueDoesNotPass)
{
    struct Case {
        float v;
        Glyphs glyphs;
    };
    const Case cases[] = {
        {0.0f, {B, B, B, 1}},  {0.0625f, {B, B, B, 1}}, {0.07f, {B, B, T, 1}}, {0.25f, {B, B, T, 2}},
        {0.3f, {B, B, B, 4}},  {0.5f, {B, B, T, 8}},    {0.55f, {B, B, 1, 6}}, {0.6f, {B, T, 1, 6}},
        {0.7f, {B, T, 3, 2}},  {0.8f, {B, B, 6, 4}},    {0.85f, {B, T, 6, 4}},  {0.93f, {B, 1, 2, 8}},
        {1.0f, {T, 1, 2, 8}},  {-0.5f, {B, B, B, 1}},
    };
    // Every case is shown over the previous one, so a readout must rewrite all four glyphs, blanks
    // included. For example, 1.0 after 0.93 must add the T in front of 1, 2, 8.
    for (const Case& c : cases) {
        showNoteDigits(controls, c.v);
        EXPECT_EQ(noteShown(), c.glyphs) << c.v;
    }
}

TEST_F(DigitDisplaysTest, AValueThatNamesNoNoteLeavesTheNoteDisplayAndTheNameAlone)
{
    // 1.0001 sits just past 1.0, which the note cases show as T.128. So the top of the range is
    // inclusive and anything above it, NaN or infinity is refused.
    for (const float v : {1.2f, 1.0001f, kNaN, kInf}) {
        showNoteDigits(controls, v);
        EXPECT_EQ(noteShown(), kUntouchedGlyphs) << v;
        // The name buffer starts as "keep", so any write by `getNoteValueName` would show.
        char name[8] = "keep";
        getNoteValueName(v, name);
        EXPECT_STREQ(name, "keep") << v;
    }
    // A null name buffer must be accepted without a write.
    getNoteValueName(0.5f, nullptr);
}

TEST_F(DigitDisplaysTest, TheNoteNamesKeepTheirLeadingBlanksAndTheTripletPoint)
{
    struct Case {
        float v;
        const char* name;
    };
    const Case cases[] = {{0.0f, "   1"},   {0.125f, "  T.1"}, {0.19f, "  T.2"}, {0.5f, "  T.8"},
                          {0.5625f, "  16"}, {0.625f, " T.16"}, {0.9f, " 128"},  {1.0f, "T.128"}};
    for (const Case& c : cases) {
        char name[8];
        // Filling with 'x' makes a name written without its terminator fail the string comparison.
        std::memset(name, 'x', sizeof name);
        getNoteValueName(c.v, name);
        EXPECT_STREQ(name, c.name) << c.v;
    }
}

TEST_F(DigitDisplaysTest, TheTempoShowsTenthsOfABeatPerMinuteWithOnlyTheHundredsBlanked)
{
    struct Case {
        const char* what;
        float v;
        Glyphs glyphs;
    };
    // The cases encode tempo as v = (BPM - 30) / 320. For example, 0.28125 × 320 = 90, and 90 + 30
    // = 120.0 BPM, so the display reads 1, 2, 0, 0. NaN and a negative value both show a blanked
    // hundreds digit and zeros.
    const Case cases[] = {
        {"120.0 BPM", 0.28125f, {1, 2, 0, 0}},
        {"30 BPM", 0.0f, {B, 3, 0, 0}},
        {"350 BPM", 1.0f, {3, 5, 0, 0}},
        {"99.9 BPM", 69.9f / 320.0f, {B, 9, 9, 9}},
        {"123.4 BPM", 93.4f / 320.0f, {1, 2, 3, 4}},
        {"120.04 BPM, hundredths rounded up then cut", 90.04f / 320.0f, {1, 2, 0, 0}},
        {"120.091 BPM, hundredths rounded up then cut", 90.091f / 320.0f, {1, 2, 0, 1}},
        {"NaN", kNaN, {B, 0, 0, 0}},
        {"below 0 BPM", -1.0f, {B, 0, 0, 0}},
        {"beyond the integers", kInf, {3, 6, 4, 7}},
    };
    for (const Case& c : cases) {
        showTempoDigits(controls, c.v);
        EXPECT_EQ(tempoShown(), c.glyphs) << c.what;
    }
}

TEST_F(DigitDisplaysTest, TheLfoRateShowsHundredthsOfAHertzFromTheLowerBoundUp)
{
    struct Case {
        const char* what;
        float v;
        Glyphs glyphs;
    };
    // The cases encode rate as Hz = 16^v - 1. For example, 0.25 gives 2 - 1 = 1.00 Hz and 1.0
    // gives 16 - 1 = 15.00 Hz. A value of 0 gives 0 Hz, which the display raises to its 0.01
    // bound.
    const Case cases[] = {
        {"0.01 Hz, the lower bound", 0.0f, {B, 0, 0, 1}},
        {"1.00 Hz", 0.25f, {B, 1, 0, 0}},
        {"3.00 Hz", 0.5f, {B, 3, 0, 0}},
        {"15.00 Hz", 1.0f, {1, 5, 0, 0}},
        {"12.34 Hz", static_cast<float>(std::log(13.34) / std::log(16.0)), {1, 2, 3, 4}},
        {"NaN", kNaN, {B, 0, 0, 1}},
        {"below the bound", -kInf, {B, 0, 0, 1}},
        {"beyond the integers", kInf, {3, 6, 4, 7}},
    };
    for (const Case& c : cases) {
        showModFreqDigits(controls, c.v);
        EXPECT_EQ(modFreqShown(), c.glyphs) << c.what;
    }
}

TEST(DigitDisplaysClosedWindow, AReadoutWithoutDisplaysTouchesNothing)
{
    // A default `ProductControls` holds no displays, so the test passes as long as no readout
    // writes through one.
    ProductControls none;
    for (const float v : {0.0f, 0.5f, 1.0f, kNaN}) {
        showNoteDigits(none, v);
        showTempoDigits(none, v);
        showModFreqDigits(none, v);
    }
    SUCCEED();
}
