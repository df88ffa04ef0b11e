// The character display's two lines: what the setters lay out, when they mark the line for a
// redraw, and which glyph and separator frames the draw reads from the strips.
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

#include "controls/text_lines.h"
#include "controls_fixture.h"
#include "gui/image/cdraw_context.h"
#include "reference_image.h"

namespace {

// Checks the two text-line controls from outside. The big line lays text into 12 glyph cells with
// a separator code in the slot between neighbours, giving a 23-character buffer (12 + 11). The
// small line keeps one character per cell in 35 cells. coded() and padded() build the buffers
// getText should return. RecordingStrip wraps each strip bitmap so draw tests can see which frame
// of which strip each draw reads and where it lands. Lines are added to the fixture's frame
// through their registered kind and a StripMaker, so swapping the maker swaps in recording, short
// or missing strips.
constexpr size_t kBigLine = 23;
// The small line has no separator slots, so every character, separators included, takes one of
// these cells.
constexpr size_t kSmallLine = 35;
// Separator code the coded setter stores for a blank or unrecognised separator character. The draw
// reads it as the separator strip's first frame (offset 0), as
// CodedBlanksDrawTheUnlitFrameAndNoneAfterTheLastCell checks.
constexpr char kUnlit = 1;

// A coded big line: cell k at 2k, the separator code after it at 2k + 1; `blank` between the given
// cells where no code is given, a space after them.
std::string coded(const std::string& cells, const std::map<int, char>& separators, char blank = ' ')
{
    // Starts as all spaces so unused cells and slots read as ' '. Index 22 is cell 12, which has
    // no separator slot after it.
    std::string line(kBigLine, ' ');
    for (size_t k = 0; k < 12; ++k) {
        line[2 * k] = k < cells.size() ? cells[k] : ' ';
        if (k < 11) {
            const auto found = separators.find(static_cast<int>(k));
            // `blank` fills only slots between two given cells. For coded("AB", {}, kUnlit): at
            // k=0, 1 < 2 gives kUnlit; at k=1, 2 < 2 fails and a space is written. That matches a
            // coded line, which writes nothing after its last cell.
            const char unset = k + 1 < cells.size() ? blank : ' ';
            line[2 * k + 1] = found == separators.end() ? unset : found->second;
        }
    }
    return line;
}

std::string padded(const std::string& text)
{
    // Pads short text with spaces and cuts long text at 35, the shape of the small line's buffer.
    return (text + std::string(kSmallLine, ' ')).substr(0, kSmallLine);
}

// A strip that records where each draw puts it and reads from it.
class RecordingStrip : public CBitmap {
public:
    // The resource id alone picks the image. The short-strip tests use this to hand a control a
    // different resource's image than the one it asked for.
    explicit RecordingStrip(int32_t id) : CBitmap(CResourceDescription(id)) {}
    void draw(CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha) override
    {
        // The request is recorded before the base draw, so every read is kept even when the base
        // paints nothing.
        reads.push_back({rect, offset});
        CBitmap::draw(context, rect, offset, alpha);
    }
    struct Read {
        CRect rect;
        CPoint offset;
    };
    std::vector<Read> reads;
};

// An unknown kind name throws invalid_argument carrying the name.
const ControlKind& kindNamed(const std::string& name)
{
    for (const ControlKind& kind : controlKinds())
        if (kind.name == name)
            return kind;
    throw std::invalid_argument(name);
}

class TextLinesTest : public ControlsTest {
protected:
    // Adds the line to the fixture's frame with tag kBigText. `strips` decides what bitmap each
    // resource id yields.
    CBigText_2* bigLine(const CPoint& at = CPoint(20, 20), const StripMaker& strips = loadStrip)
    {
        return static_cast<CBigText_2*>(add(kindNamed("CBigText_2"), kBigText, at, strips));
    }
    CSmallText_2* smallLine(const CPoint& at = CPoint(20, 60), const StripMaker& strips = loadStrip)
    {
        return static_cast<CSmallText_2*>(add(kindNamed("CSmallText_2"), kSmallText, at, strips));
    }
    // Makes recording strips and keeps them by resource id.
    StripMaker recording()
    {
        // Each id keeps the last strip made for it. A second line loading the same id replaces the
        // entry, and the first line's strip is then no longer reachable through `recorded`.
        return [this](int32_t id) { return recorded[id] = new RecordingStrip(id); };
    }
    static constexpr int32_t kBigText = 420;
    static constexpr int32_t kSmallText = 421;
    std::map<int32_t, RecordingStrip*> recorded;
};

struct BigTextCase {
    const char* name;
    const char* text;
    std::string shown;
};

class DisplayTextTest : public TextLinesTest, public ::testing::WithParamInterface<BigTextCase> {};

TEST_P(DisplayTextTest, LaysOutCellsAndLightsTheSeparatorAfterTheLastCharacter)
{
    CBigText_2* line = bigLine();
    // A null text pointer is passed straight to setDisplayText in the NullIsEmpty case.
    line->setDisplayText(GetParam().text);
    EXPECT_EQ(std::string(line->getText()), GetParam().shown);
}

// "12.50" gives cells 1,2,5,0 with code 3 (period) after cell index 1. A separator following
// another replaces it: in "A.:" only the colon (2) remains. A separator with no character before
// it is dropped. Cell 12 has no slot, so a separator after it, or any 13th character, vanishes.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayTextTest,
    ::testing::Values(BigTextCase{"PeriodAfterTheSecond", "12.50", coded("1250", {{1, 3}})},
                      BigTextCase{"Colons", "1:2:3", coded("123", {{0, 2}, {1, 2}})},
                      BigTextCase{"LaterSeparatorReplaces", "A.:", coded("A", {{0, 2}})},
                      BigTextCase{"Semicolon", "7;8", coded("78", {{0, 4}})},
                      BigTextCase{"LeadingPeriodIgnored", ".5", coded("5", {})},
                      BigTextCase{"SpacesAreCharacters", " . x", coded("  x", {{0, 3}})},
                      BigTextCase{"FifteenShowTwelve", "ABCDEFGHIJKLMNO", coded("ABCDEFGHIJKL", {})},
                      BigTextCase{"SeparatorAfterTheTwelfthDropped", "ABCDEFGHIJKL.", coded("ABCDEFGHIJKL", {})},
                      BigTextCase{"SeparatorAfterTheEleventh", "ABCDEFGHIJK:L", coded("ABCDEFGHIJKL", {{10, 2}})},
                      BigTextCase{"ThirteenthWithSeparatorDropped", "ABCDEFGHIJKLM.", coded("ABCDEFGHIJKL", {})},
                      BigTextCase{"Empty", "", coded("", {})},
                      BigTextCase{"NullIsEmpty", nullptr, coded("", {})}),
    [](const auto& info) { return std::string(info.param.name); });

class CodedTextTest : public TextLinesTest, public ::testing::WithParamInterface<BigTextCase> {};

// Coded text is read in pairs, a character then a separator. Display text instead attaches a
// separator to the character before it.
TEST_P(CodedTextTest, TakesCellsAndSeparatorsAsLaidOut)
{
    CBigText_2* line = bigLine();
    line->setCodedText(GetParam().text);
    EXPECT_EQ(std::string(line->getText()), GetParam().shown);
}

// In "1.2:3;4x5" the 'x' in a separator position becomes kUnlit, like a blank. "LongerThanTheLine"
// keeps 12 pairs, so there are 11 periods and nothing after cell 12. In ".." the first period is a
// cell and the second its separator. Empty text gets no kUnlit slots at all.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodedTextTest,
    ::testing::Values(
        BigTextCase{"BlanksLeaveSeparatorsUnlit", "T A P   -   t o   F B",
                    coded("TAP - to FB", {}, kUnlit)},
        BigTextCase{"SeparatorCodes", "1.2:3;4x5", coded("12345", {{0, 3}, {1, 2}, {2, 4}}, kUnlit)},
        BigTextCase{"LongerThanTheLine", "A.B.C.D.E.F.G.H.I.J.K.L.M.N", coded("ABCDEFGHIJKL", {}, 3)},
        BigTextCase{"SeparatorAsCharacter", "..", coded(".", {{0, 3}})},
        BigTextCase{"Empty", "", coded("", {})},
        BigTextCase{"NullIsEmpty", nullptr, coded("", {})}),
    [](const auto& info) { return std::string(info.param.name); });

struct SmallTextCase {
    const char* name;
    const char* text;
    std::string shown;
};

class SmallTextTest : public TextLinesTest, public ::testing::WithParamInterface<SmallTextCase> {};

// '.', ':' and ';' stay in the text as ordinary characters, and anything past 35 characters is
// cut.
TEST_P(SmallTextTest, KeepsEveryCharacterUpToThirtyFive)
{
    CSmallText_2* line = smallLine();
    line->setDisplayText(GetParam().text);
    EXPECT_EQ(std::string(line->getText()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SmallTextTest,
    ::testing::Values(SmallTextCase{"SeparatorsAreCharacters", "12.50 1:2;3", padded("12.50 1:2;3")},
                      SmallTextCase{"LongerThanTheLine", "0123456789abcdefghijklmnopqrstuvwxyzABCD",
                                    "0123456789abcdefghijklmnopqrstuvwxy"},
                      SmallTextCase{"Empty", "", padded("")},
                      SmallTextCase{"NullIsEmpty", nullptr, padded("")}),
    [](const auto& info) { return std::string(info.param.name); });

struct SetterCase {
    const char* name;
    bool big;
    std::function<void(CControl&, const char*)> set;
};

class SetterRedrawTest : public TextLinesTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(SetterRedrawTest, TheSameTextAgainCausesNoRedraw)
{
    CControl* line = GetParam().big ? static_cast<CControl*>(bigLine()) : smallLine();
    // The first set changes the text, so the line must become dirty.
    GetParam().set(*line, "AB.C");
    EXPECT_TRUE(line->isDirty());
    frame->idle();
    // paint() returns whether anything was repainted: true here, false once nothing is dirty.
    EXPECT_TRUE(window().paint());
    EXPECT_FALSE(line->isDirty());
    // Identical text must not mark the line dirty or give paint anything to do.
    GetParam().set(*line, "AB.C");
    EXPECT_FALSE(line->isDirty());
    frame->idle();
    EXPECT_FALSE(window().paint()) << "nothing to repaint";
    // Only the separator changes (period to colon), and that alone must mark the line dirty again.
    GetParam().set(*line, "AB:C");
    EXPECT_TRUE(line->isDirty());
    EXPECT_TRUE(log.lines.empty()) << "a text reports nothing";
}

// The three setters share one test body. Each lambda casts the CControl back to the type bigLine
// or smallLine made.
INSTANTIATE_TEST_SUITE_P(
    Setters, SetterRedrawTest,
    ::testing::Values(
        SetterCase{"BigDisplay", true, [](CControl& c, const char* t) { static_cast<CBigText_2&>(c).setDisplayText(t); }},
        SetterCase{"BigCoded", true, [](CControl& c, const char* t) { static_cast<CBigText_2&>(c).setCodedText(t); }},
        SetterCase{"Small", false, [](CControl& c, const char* t) { static_cast<CSmallText_2&>(c).setDisplayText(t); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every one of the 12 cells reads glyph strip 245, blank cells too. Cell k sits at x = 18k, 11
// wide and 16 high, and its frame is at y = 16 × character code: '1' reads y = 784. Strip 246 is
// read only for the one lit slot.
TEST_F(TextLinesTest, BigLineDrawsEveryCellAndOnlyTheLitSeparators)
{
    CBigText_2* line = bigLine(CPoint(20, 20), recording());
    line->setDisplayText("12.50");
    window().render();
    const std::vector<RecordingStrip::Read>& glyphs = recorded.at(245)->reads;
    ASSERT_EQ(glyphs.size(), 12u);
    const std::string cells = "1250        ";
    for (size_t k = 0; k < glyphs.size(); ++k) {
        EXPECT_EQ(glyphs[k].rect, CRect(18.0 * k, 0, 18.0 * k + 11, 16)) << k;
        EXPECT_EQ(glyphs[k].offset, CPoint(0, 16.0 * cells[k])) << k;
    }
    const std::vector<RecordingStrip::Read>& separators = recorded.at(246)->reads;
    ASSERT_EQ(separators.size(), 1u);
    // The slot after cell 1 starts at 18 + 12 = 30 and is 7 wide. Its offset of 32 is 16 × (3 −
    // 1), the period's code 3 minus one.
    EXPECT_EQ(separators[0].rect, CRect(30, 0, 37, 16));
    EXPECT_EQ(separators[0].offset, CPoint(0, 32)) << "the period frame";
    ASSERT_EQ(recorded.at(244)->reads.size(), 1u);
    // The background is drawn once across all 209 pixels, which is 11 × 18 + 11.
    EXPECT_EQ(recorded.at(244)->reads[0].rect, CRect(0, 0, 209, 16));
}

TEST_F(TextLinesTest, CodedBlanksDrawTheUnlitFrameAndNoneAfterTheLastCell)
{
    CBigText_2* line = bigLine(CPoint(20, 20), recording());
    line->setCodedText("T A P   -   t o   F B");
    window().render();
    const std::vector<RecordingStrip::Read>& separators = recorded.at(246)->reads;
    // The ten slots between the eleven cells hold kUnlit and draw frame 0. The slot after the last
    // cell holds a space and draws nothing, which is why there are ten reads and not eleven.
    ASSERT_EQ(separators.size(), 10u);
    for (const RecordingStrip::Read& read : separators)
        EXPECT_EQ(read.offset, CPoint(0, 0));
}

// With no text set, neither line reads a glyph or separator frame (247 is the small line's glyph
// strip); only a background is drawn.
TEST_F(TextLinesTest, AnEmptyLineShowsOnlyItsBackground)
{
    bigLine(CPoint(20, 20), recording());
    smallLine(CPoint(20, 60), recording());
    window().render();
    EXPECT_EQ(recorded.at(244)->reads.size(), 1u);
    EXPECT_TRUE(recorded.at(245)->reads.empty());
    EXPECT_TRUE(recorded.at(246)->reads.empty());
    EXPECT_TRUE(recorded.at(247)->reads.empty());
}

struct GlyphStripCase {
    const char* name;
    bool big;
    // The strip handed over as the glyph strip; a short one must not be read past its end.
    int32_t glyphId;
    // Rows per glyph frame: 16 on the big line, 7 on the small.
    int32_t cellHeight;
};

class GlyphIndexTest : public TextLinesTest, public ::testing::WithParamInterface<GlyphStripCase> {};

// Covers every character code 1–255 with values including NaN and out-of-range ones. Each read
// must stay inside the strip and be one cell high. Cell 0 is drawn only when code < 128 and (code
// + 1) × cellHeight fits the strip, and then it reads from y = code × cellHeight: 'A' (65) on the
// big strip reads y = 1040.
TEST_P(GlyphIndexTest, NoCharacterOrValueReadsOutsideTheStrip)
{
    const GlyphStripCase c = GetParam();
    RecordingStrip* glyphs = nullptr;
    const int32_t wanted = c.big ? 245 : 247;
    const StripMaker strips = [&](int32_t id) -> CBitmap* {
        if (id != wanted)
            return loadStrip(id);
        // The line asks for `wanted` but receives the image of c.glyphId. In the ShortStrip cases
        // that is the separator strip, too short for most codes.
        return glyphs = new RecordingStrip(c.glyphId);
    };
    CControl* line = c.big ? static_cast<CControl*>(bigLine(CPoint(20, 20), strips)) : smallLine(CPoint(20, 60), strips);
    ASSERT_NE(glyphs, nullptr);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int code = 1; code < 256; ++code) {
        // A one-character, NUL-terminated text. Coded or not, the character lands in cell 0.
        const char text[] = {static_cast<char>(code), 0};
        if (c.big)
            static_cast<CBigText_2*>(line)->setCodedText(text);
        else
            static_cast<CSmallText_2*>(line)->setDisplayText(text);
        // setValue must not change which frame is read; only the text chooses the glyph.
        for (const float v : {nan, -1.0f, 0.5f, 7.0f}) {
            line->setValue(v);
            // Cleared so only this render's reads are checked.
            glyphs->reads.clear();
            window().render();
            std::vector<RecordingStrip::Read> firstCell;
            for (const RecordingStrip::Read& read : glyphs->reads) {
                EXPECT_GE(read.offset.y, 0) << code;
                EXPECT_LE(read.offset.y + read.rect.getHeight(), glyphs->getHeight()) << code;
                EXPECT_EQ(read.rect.getHeight(), c.cellHeight) << code;
                // Cell 0 is the read at left 0. Blank cells elsewhere must still pass the bounds
                // checks above.
                if (read.rect.left == 0)
                    firstCell.push_back(read);
            }
            const bool onTheStrip = code < 128 && (code + 1) * c.cellHeight <= glyphs->getHeight();
            ASSERT_EQ(firstCell.size(), onTheStrip ? 1u : 0u) << code;
            if (onTheStrip) {
                EXPECT_EQ(firstCell[0].offset.y, code * c.cellHeight) << code;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, GlyphIndexTest,
                         ::testing::Values(GlyphStripCase{"BigGlyphs", true, 245, 16},
                                           GlyphStripCase{"BigShortStrip", true, 246, 16},
                                           GlyphStripCase{"SmallGlyphs", false, 247, 7},
                                           GlyphStripCase{"SmallShortStrip", false, 246, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLinesTest, AShortSeparatorStripShowsOnlyTheFramesItHolds)
{
    RecordingStrip* separators = nullptr;
    const StripMaker strips = [&](int32_t id) -> CBitmap* {
        // The separator strip takes resource 244's image, which holds a single 16-pixel frame
        // according to the assertion below.
        return id == 246 ? separators = new RecordingStrip(244) : loadStrip(id);
    };
    CBigText_2* line = bigLine(CPoint(20, 20), strips);
    // Puts kUnlit after cell 0 and codes 3, 2 and 4 after the next three. Their frames lie past
    // that one-frame strip, so only the unlit slot at x = 0 × 18 + 12 is drawn.
    line->setCodedText("1 2.3:4;5");
    window().render();
    ASSERT_EQ(separators->reads.size(), 1u) << "one frame of 16 pixels: the unlit one";
    EXPECT_EQ(separators->reads[0].offset, CPoint(0, 0));
    EXPECT_EQ(separators->reads[0].rect.left, 12);
}

TEST_F(TextLinesTest, MissingStripsDrawNoCharactersButTheBackground)
{
    struct Case {
        const char* name;
        bool background;
        bool glyphs;
        bool separators;
        size_t backgroundReads;
    };
    for (const Case c : {Case{"no glyphs", true, false, true, 1}, Case{"no separators", true, true, false, 1},
                         Case{"no background", false, true, true, 0}}) {
        std::vector<RecordingStrip*> strips;
        auto maybe = [&](bool present, int32_t id) -> CBitmap* {
            // An absent strip is passed to the constructor as nullptr. A present one is recorded
            // so its reads can be counted.
            return present ? strips.emplace_back(new RecordingStrip(id)) : nullptr;
        };
        auto* line = add(new CBigText_2(CRect(20, 20, 229, 36), &listener, kBigText, maybe(c.background, 244),
                                        maybe(c.glyphs, 245), maybe(c.separators, 246)));
        for (RecordingStrip* strip : strips)
            strip->forget();
        line->setDisplayText("1.2:3");
        window().render();
        size_t reads = 0;
        for (RecordingStrip* strip : strips)
            reads += strip->reads.size();
        // With either the glyph or the separator strip missing, no character is drawn and only the
        // background is read. With no background, nothing is read at all.
        EXPECT_EQ(reads, c.backgroundReads) << c.name;
        EXPECT_FALSE(line->isDirty()) << c.name;
        // Removed so the next case starts without this line in the frame.
        frame->removeView(line);
    }
}

TEST_F(TextLinesTest, WithoutAnOffscreenTheLineStaysDirtyForTheNextIdle)
{
    // A zero-width big line and a 0.5-high small line with no strips, drawn straight into a
    // context instead of through a frame.
    auto* big = new CBigText_2(CRect(0, 0, 0, 16), &listener, kBigText, nullptr, nullptr, nullptr);
    auto* small = new CSmallText_2(CRect(0, 0, 210, 0.5), &listener, kSmallText, nullptr);
    big->setDisplayText("12");
    small->setDisplayText("12");
    PixelImage picture(10, 10);
    CDrawContext context(picture, CRect(0, 0, 10, 10));
    for (CControl* line : {static_cast<CControl*>(big), static_cast<CControl*>(small)}) {
        line->draw(&context);
        // After such a draw the line must stay dirty.
        EXPECT_TRUE(line->isDirty());
        // These lines were never added to a frame, so forget releases them here.
        line->forget();
    }
}

TEST_F(TextLinesTest, UpdateValueChangesNothingShown)
{
    CBigText_2* line = bigLine();
    line->setDisplayText("AB");
    window().render();
    for (const float v : {0.7f, 1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // updateValue must leave the value at 0, leave the line clean and keep the text.
        line->updateValue(v);
        EXPECT_EQ(line->getValue(), 0.0f);
        EXPECT_FALSE(line->isDirty());
        EXPECT_EQ(std::string(line->getText()), coded("AB", {}));
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TextLinesTest, CopiesKeepTheTextAndHoldTheirOwnStripReferences)
{
    CBigText_2* big = bigLine(CPoint(20, 20), recording());
    CSmallText_2* small = smallLine(CPoint(20, 60), recording());
    big->setDisplayText("1.5");
    small->setDisplayText("hello");
    std::map<int32_t, int32_t> references;
    for (const auto& [id, strip] : recorded)
        references[id] = strip->getNbReference();
    auto* bigCopy = static_cast<CBigText_2*>(big->newCopy());
    auto* smallCopy = static_cast<CSmallText_2*>(small->newCopy());
    for (const auto& [id, strip] : recorded)
        EXPECT_EQ(strip->getNbReference(), references[id] + 1) << id;
    EXPECT_EQ(std::string(bigCopy->getText()), std::string(big->getText()));
    EXPECT_EQ(std::string(smallCopy->getText()), padded("hello"));
    // Cleared so the next check shows only what setDisplayText does to the copy.
    bigCopy->setDirty(false);
    bigCopy->setDisplayText("1.5");
    // The copy compares new text against the text it was given.
    EXPECT_FALSE(bigCopy->isDirty()) << "the copy knows the text it was given";
    bigCopy->forget();
    smallCopy->forget();
    for (const auto& [id, strip] : recorded)
        EXPECT_EQ(strip->getNbReference(), references[id]) << id;
}

// Builds its own frame instead of using the fixture. A headless platform factory is installed for
// this test only, and the rendered frame is compared with TextLines.png.
TEST(TextLinesDrawing, LinesMatchTheReferencePicture)
{
    HeadlessPlatformFactory factory;
    setPlatformFactory(&factory);
    EventLog log;
    RecordingEditor editor{log};
    ProductListener listener{log};
    auto* frame = new CFrame(CRect(0, 0, 225, 108), nullptr, &editor);
    frame->setBackgroundColor(CColor{52, 58, 64, 255});
    // Wraps loadStrip as the strip maker that make() takes.
    auto strip = [](int32_t id) { return loadStrip(id); };
    const std::vector<const char*> display = {"12.50", "1:2:3", ".5 A.:", "ABCDEFGHIJKLMNO"};
    for (size_t i = 0; i < display.size(); ++i) {
        auto* line = static_cast<CBigText_2*>(
            kindNamed("CBigText_2").make(&listener, 420, CPoint(8, 4 + 18.0 * i), strip));
        line->setDisplayText(display[i]);
        frame->addView(line);
    }
    auto* tap = static_cast<CBigText_2*>(kindNamed("CBigText_2").make(&listener, 420, CPoint(8, 76), strip));
    tap->setCodedText("T A P   -   t o   F B");
    frame->addView(tap);
    auto* small = static_cast<CSmallText_2*>(kindNamed("CSmallText_2").make(&listener, 421, CPoint(8, 97), strip));
    // Mixes separators, punctuation and symbols so the small line's glyph frames are covered well
    // beyond letters and digits.
    small->setDisplayText("Delay 1: 250.0 ms; 45? {x}~ \\z|@#$%");
    frame->addView(small);
    EXPECT_TRUE(matchesReferenceImage(HeadlessFrame::of(frame)->render(), "TextLines.png"));
    // The frame is closed while the headless factory is still installed, and the factory is
    // cleared only afterwards.
    frame->close();
    setPlatformFactory(nullptr);
}

}  // namespace
