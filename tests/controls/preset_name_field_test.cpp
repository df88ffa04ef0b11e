// The preset-name field in the editor's window through the headless frame: a press opens the
// edit box, every way of ending the edit reports a changed name once and an unchanged one not at
// all, a box that cannot be made leaves the field shown, a long name comes back cut before a
// character that does not fit, and the wheel steps on its grid and always reports.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "controls/kick_buttons.h"
#include "controls/preset_name_field.h"
#include "controls_fixture.h"
#include "gui/image/cfont_desc.h"
#include "gui/platform/headless/headless_text_edit.h"
#include "model/param_tag.h"
#include "reference_image.h"

using Lines = std::vector<std::string>;

namespace {

const CRect kFieldRect(213, 567.5, 377, 582.5);
const CPoint kOnTheField(300, 575);
const CPoint kOnTheMemoButton(487, 574);

// The five lines one reported change leaves in the log: the listener's begin and the frame's begin
// before the value, then both ends after it.
Lines bracketed(const std::string& reportedValue)
{
    return {"begin 429", "frame begin 429", "value 429 " + reportedValue, "end 429", "frame end 429"};
}

// The lines about one tag, in order.
Lines linesOf(const Lines& lines, int32_t tag)
{
    // The leading space lets a line count only when the tag stands as a whole word. For tag 429,
    // "begin 1429" ends in "1429", not " 429", so it is not kept.
    const std::string t = " " + std::to_string(tag);
    Lines kept;
    for (const std::string& line : lines) {
        // The size check comes first so compare() never starts before the beginning of a short
        // line such as "end".
        const bool endsWithTag = line.size() >= t.size() && line.compare(line.size() - t.size(), t.size(), t) == 0;
        // Tags in the middle of a line, as in "value 429 0.00", must be followed by a space.
        if (endsWithTag || line.find(t + " ") != std::string::npos)
            kept.push_back(line);
    }
    return kept;
}

// Each test gets an 870 by 583 frame over the window picture, with the name field and one memo
// button on it. The log holds only what a test itself does.
class NameFieldTest : public ControlsTest {
protected:
    NameFieldTest() : ControlsTest(CRect(0, 0, 870, 583))
    {
        CBitmap* window = loadStrip(12100);
        frame->setBackground(window);
        field = add(makePresetNameField(&listener, kPresetName, kFieldRect, window));
        CBitmap* strip = loadStrip(243);
        // Another strip control that takes the focus when pressed.
        memoButton = add(new CNewKickButton(CRect(481, 567, 493, 581), &listener, kRecallMemoA, 33, strip, CPoint()));
        strip->forget();
        window->forget();
        field->setText("Dub Echo");
        // Cleared last, so nothing that setting the name reported counts in any test.
        log.clear();
    }
    // Null whenever no edit box is open. The tests compare it to nullptr after every kind of
    // ending.
    HeadlessTextEdit* box() { return window().activeTextEdit(); }
    // A full press and release on the field, then a cleared log, so only the ending of the edit is
    // left to check. An ASSERT here only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void open()
    {
        window().mouseDown(kOnTheField, kLButton);
        window().mouseUp(kOnTheField, 0);
        ASSERT_NE(box(), nullptr);
        log.clear();
    }

    CZeqTextEdit* field = nullptr;
    CNewKickButton* memoButton = nullptr;
};

TEST_F(NameFieldTest, APressOpensTheBoxWithTheNameAndMakesTheFieldTheFocus)
{
    EXPECT_FALSE(field->isEditing());
    window().mouseDown(kOnTheField, kLButton);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text(), "Dub Echo");
    EXPECT_EQ(box()->boxRect(), kFieldRect);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(frame->getFocusView(), field);
    EXPECT_EQ(field->getPlatformTextEdit(), box());
    // Pressing the field again while its box is open must not replace the box.
    window().mouseDown(kOnTheField, kLButton);
    EXPECT_EQ(field->getPlatformTextEdit(), box()) << "a second press keeps the open box";
    EXPECT_TRUE(log.lines.empty()) << "opening reports nothing";
}

// One way of ending an edit. end acts on the host frame or on the box, and returnPressed is what
// wasReturnPressed() must give afterwards.
struct EndCase {
    const char* name;
    std::function<void(HeadlessFrame&, HeadlessTextEdit&)> end;
    bool returnPressed;
    // Where the focus goes once the edit has ended.
    bool focusOnTheMemoButton;
};

// Pairs each ending with whether a new name was typed, so every ending is tried both with a change
// and without one.
struct EndParam {
    EndCase end;
    bool typed;
};

// gtest prints a parameter with this in failure messages. Spaces are allowed here, unlike in the
// test names built below.
void PrintTo(const EndParam& p, std::ostream* out)
{
    *out << p.end.name << (p.typed ? " changed" : " unchanged");
}

class EndingTheEditTest : public NameFieldTest, public ::testing::WithParamInterface<EndParam> {};

TEST_P(EndingTheEditTest, AChangedNameIsReportedOnceAndAnUnchangedOneNotAtAll)
{
    const EndParam p = GetParam();
    ASSERT_NO_FATAL_FAILURE(open());
    // Without typing, the box still holds "Dub Echo", so ending the edit must report nothing.
    if (p.typed)
        box()->type("Tape Loop 7");
    p.end.end(window(), *box());
    EXPECT_EQ(box(), nullptr) << "the box is gone";
    EXPECT_FALSE(field->isEditing());
    EXPECT_STREQ(field->getText(), p.typed ? "Tape Loop 7" : "Dub Echo");
    EXPECT_EQ(field->wasReturnPressed(), p.end.returnPressed);
    EXPECT_EQ(frame->getFocusView(), p.end.focusOnTheMemoButton ? static_cast<CView*>(memoButton) : nullptr);
    // A changed name is reported through the field's value line, not through the text, so the
    // value shows as 0.00 whatever was typed.
    EXPECT_EQ(linesOf(log.lines, kPresetName), p.typed ? bracketed("0.00") : Lines{});
    if (p.typed) {
        // For a press on the memo button, the button's own lines come after the field's. So the
        // edit is ended and reported before the press is handled.
        EXPECT_EQ(log.lines.front(), "begin 429") << "the edit ends before anything else happens";
    }
}

// Host key presses and Tab presses return true when the frame or the box takes the key. Only Tab,
// Shift-Tab and a press on the memo button leave the focus on that button.
const EndCase kEnds[] = {
    {"ReturnInTheBox", [](HeadlessFrame&, HeadlessTextEdit& box) { box.pressReturn(); }, true, false},
    {"ReturnFromTheHost", [](HeadlessFrame& w, HeadlessTextEdit&) { EXPECT_TRUE(w.keyDown(VKEY_RETURN)); },
     true, false},
    {"EnterFromTheHost", [](HeadlessFrame& w, HeadlessTextEdit&) { EXPECT_TRUE(w.keyDown(VKEY_ENTER)); },
     true, false},
    {"KeyboardTakenAway", [](HeadlessFrame&, HeadlessTextEdit& box) { box.loseKeyboard(); }, false, false},
    {"Tab", [](HeadlessFrame&, HeadlessTextEdit& box) { EXPECT_TRUE(box.pressTab(false)); }, false, true},
    {"ShiftTab", [](HeadlessFrame&, HeadlessTextEdit& box) { EXPECT_TRUE(box.pressTab(true)); }, false, true},
    {"PressOnAnotherControl",
     [](HeadlessFrame& w, HeadlessTextEdit&) {
         w.mouseDown(kOnTheMemoButton, kLButton);
         w.mouseUp(kOnTheMemoButton, 0);
     },
     false, true},
    {"PressOnTheBackground",
     [](HeadlessFrame& w, HeadlessTextEdit&) { w.mouseDown(CPoint(600, 300), kLButton); }, false, false},
};

// Eight endings times typed or not gives sixteen cases.
std::vector<EndParam> endParams()
{
    std::vector<EndParam> params;
    for (const EndCase& end : kEnds)
        for (const bool typed : {true, false})
            params.push_back({end, typed});
    return params;
}

// Test names may hold only letters, digits and underscores, hence "Changed" and "Unchanged" joined
// without a space.
INSTANTIATE_TEST_SUITE_P(Ends, EndingTheEditTest, ::testing::ValuesIn(endParams()), [](const auto& info) {
    return std::string(info.param.end.name) + (info.param.typed ? "Changed" : "Unchanged");
});

TEST_F(NameFieldTest, EscapeFromTheHostPutsTheOldNameBackAndReportsNothing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    box()->type("Scratch");
    // Escape from the host drops the typed text and puts the old name back, unlike the endings
    // above, which keep what was typed.
    EXPECT_TRUE(window().keyDown(VKEY_ESCAPE));
    EXPECT_EQ(box(), nullptr);
    EXPECT_STREQ(field->getText(), "Dub Echo");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(NameFieldTest, ABoxThatCannotBeMadeLeavesTheFieldShownAndReportsNothing)
{
    // Makes every request for an edit box fail, as if the platform could not create one.
    window().setTextEditsAvailable(false);
    window().mouseDown(kOnTheField, kLButton);
    EXPECT_EQ(field->getPlatformTextEdit(), nullptr);
    EXPECT_FALSE(field->isEditing());
    // With no edit open, Return is left for the host rather than taken by the frame.
    EXPECT_FALSE(window().keyDown(VKEY_RETURN)) << "no edit to end";
    // A press elsewhere would end an open edit; here it must not report a change that never
    // started.
    window().mouseDown(kOnTheMemoButton, kLButton);
    window().mouseUp(kOnTheMemoButton, 0);
    EXPECT_EQ(linesOf(log.lines, kPresetName), Lines{});
    EXPECT_STREQ(field->getText(), "Dub Echo");

    window().setTextEditsAvailable(true);
    window().mouseDown(kOnTheField, kLButton);
    EXPECT_NE(box(), nullptr) << "the next press tries again";
    EXPECT_TRUE(field->isEditing());
}

TEST_F(NameFieldTest, WhileTheBoxIsOpenTheFieldShowsOnlyItsBackground)
{
    // A field without a name, 68 pixels higher, over the same slice of the window picture.
    auto* blank = add(makePresetNameField(&listener, kPresetName, CRect(213, 499.5, 377, 514.5), frame->getBackground()));
    blank->setText(nullptr);
    // The lambda reads through this reference, so the later render() calls are checked without
    // taking their result again.
    const PixelImage& rendered = window().render();
    auto looksBlank = [&rendered] {
        // Rows 569 to 580 and columns 213 to 376 lie inside the field. Each pixel there is
        // compared with the one 68 rows up, for example row 569 against row 501 of the blank
        // field, on all four channels.
        for (int32_t y = 569; y < 581; ++y)
            for (int32_t x = 213; x < 377; ++x)
                for (int c = 0; c < 4; ++c)
                    if (rendered.at(x, y)[c] != rendered.at(x, y - 68)[c])
                        return false;
        return true;
    };
    EXPECT_FALSE(looksBlank()) << "the name is drawn";
    ASSERT_NO_FATAL_FAILURE(open());
    window().render();
    EXPECT_TRUE(looksBlank()) << "only the background while the box is open";
    box()->pressReturn();
    window().render();
    EXPECT_FALSE(looksBlank()) << "the name is back";
}

struct CutCase {
    const char* name;
    std::string typed;
    std::string taken;
};

void PrintTo(const CutCase& c, std::ostream* out)
{
    *out << c.name;
}

class CutNameTest : public NameFieldTest, public ::testing::WithParamInterface<CutCase> {};

// The name is typed and accepted with Return, and the stored text is compared byte by byte.
TEST_P(CutNameTest, ALongNameComesBackCutBeforeTheCharacterThatDoesNotFit)
{
    const CutCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open());
    box()->type(c.typed);
    box()->pressReturn();
    EXPECT_EQ(std::string(field->getText()), c.taken);
}

// With 252 one-byte characters first, the stored limit of 254 bytes falls inside the next
// character. A two-byte one still fits (254 bytes). After one more 'a', a two-byte one would reach
// 255 bytes, so it is dropped and 253 bytes remain. A three-byte one at 255 bytes leaves 252.
// Plain bytes are simply cut at 254.
const std::string k252(252, 'a');

INSTANTIATE_TEST_SUITE_P(
    Names, CutNameTest,
    ::testing::Values(CutCase{"Short", "Caf\xC3\xA9", "Caf\xC3\xA9"},
                      CutCase{"TwoBytesFitExactly", k252 + "\xC3\xA9", k252 + "\xC3\xA9"},
                      CutCase{"TwoBytesAcrossTheEnd", k252 + "a\xC3\xA9", k252 + "a"},
                      CutCase{"ThreeBytesAcrossTheEnd", k252 + "\xE2\x82\xAC", k252},
                      CutCase{"FourBytesAcrossTheEnd", k252 + "a\xF0\x9D\x84\x9E", k252 + "a"},
                      CutCase{"PlainBytes", std::string(300, 'b'), std::string(254, 'b')}),
    [](const auto& info) { return std::string(info.param.name); });

// steps sets the grid, start is the value before the turn, distance is the wheel amount, and after
// is the value expected once the wheel is handled.
struct WheelCase {
    const char* name;
    int32_t steps;
    float start;
    float distance;
    float after;
};

void PrintTo(const WheelCase& c, std::ostream* out)
{
    *out << c.name;
}

class NameFieldWheelTest : public NameFieldTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(NameFieldWheelTest, StepsOnTheGridOfItsWheelStepsAndReportsEveryEvent)
{
    const WheelCase& c = GetParam();
    // The value is set before the log is cleared, so only the wheel's five lines remain to count.
    field->setWheelSteps(c.steps);
    field->setValue(c.start);
    log.clear();
    EXPECT_TRUE(window().wheel(kOnTheField, c.distance));
    EXPECT_FLOAT_EQ(field->getValue(), c.after);
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines.front(), "begin 429");
    EXPECT_EQ(log.lines[2].rfind("value 429 ", 0), 0u);
    EXPECT_EQ(log.lines.back(), "frame end 429");
    // The wheel changes the value only, never the shown name.
    EXPECT_STREQ(field->getText(), "Dub Echo");
}

// The cases show that one unit of distance moves one grid step of 1/(steps-1), and that results
// stay within 0 to 1. With 5 steps: 0 plus 1 gives 0.25, 1 minus 1 gives 0.75, and 0.3 with no
// turn settles on 0.25, the nearest of 0, 0.25 and 0.5. Step counts of 1 or below act as 2.
INSTANTIATE_TEST_SUITE_P(
    Wheel, NameFieldWheelTest,
    ::testing::Values(WheelCase{"TwoStepsUp", 2, 0.0f, 1.0f, 1.0f}, WheelCase{"TwoStepsHeldAtTheTop", 2, 1.0f, 3.0f, 1.0f},
                      WheelCase{"TwoStepsDown", 2, 1.0f, -1.0f, 0.0f},
                      WheelCase{"ASmallTurnRoundsHalfUp", 2, 0.5f, 0.05f, 1.0f},
                      WheelCase{"ASmallTurnRoundsDown", 2, 0.4f, -0.05f, 0.0f},
                      WheelCase{"FiveStepsUp", 5, 0.0f, 1.0f, 0.25f},
                      WheelCase{"FiveStepsRoundToTheNearest", 5, 0.3f, 0.0f, 0.25f},
                      WheelCase{"FiveStepsDown", 5, 1.0f, -1.0f, 0.75f},
                      WheelCase{"OneStepCountsAsTwo", 1, 0.0f, 1.0f, 1.0f},
                      WheelCase{"NegativeStepsCountAsTwo", -7, 1.0f, -1.0f, 0.0f},
                      WheelCase{"TheLargestStepCount", INT32_MAX, 0.5f, 0.0f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameFieldTest, AValueOffTheRangeComesBackOnTheGrid)
{
    // A pointer to the protected member can be formed inside a derived class and then applied to
    // any CControl. This writes value directly, bypassing the setter.
    struct Raw : CControl {
        static void poke(CControl& c, float v) { c.*(&Raw::value) = v; }
    };
    struct Case {
        float stored;
        float distance;
        float after;
    };
    // NaN plus 1 gives 0; infinity minus 1 gives 1; minus infinity with no turn gives 0; 7.5 with
    // no turn gives 1.
    for (const Case c : {Case{std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f},
                         Case{std::numeric_limits<float>::infinity(), -1.0f, 1.0f},
                         Case{-std::numeric_limits<float>::infinity(), 0.0f, 0.0f}, Case{7.5f, 0.0f, 1.0f}}) {
        Raw::poke(*field, c.stored);  // as a subclass may write it
        EXPECT_TRUE(window().wheel(kOnTheField, c.distance));
        // Exact comparison works here because every expected result is a grid point.
        EXPECT_EQ(field->getValue(), c.after) << c.stored;
    }
}

TEST_F(NameFieldTest, WithoutAListenerTheWheelOnlyBrackets)
{
    // Without a listener, only the frame's begin and end lines remain. The listener's begin, value
    // and end are gone, yet the wheel is still taken.
    field->setListener(nullptr);
    EXPECT_TRUE(window().wheel(kOnTheField, 1.0f));
    EXPECT_EQ(log.lines, (Lines{"frame begin 429", "frame end 429"}));
}

void shownAsPreset(float value, char* text, void*)
{
    // The value times ten is truncated toward zero, so 0.7 gives "Preset 7". At most 256 bytes,
    // terminator included, are written into text.
    std::snprintf(text, 256, "Preset %d", static_cast<int>(value * 10));
}

TEST_F(NameFieldTest, SetValueChangesTheTextOnlyWithAValueToTextFunction)
{
    // With no value-to-text function, setting the value leaves the name as it is.
    field->setValue(0.5f);
    EXPECT_STREQ(field->getText(), "Dub Echo");
    field->setValueToStringProc(shownAsPreset);
    field->setValue(0.7f);
    EXPECT_EQ(field->getValue(), 0.7f);
    EXPECT_STREQ(field->getText(), "Preset 7");
    // Neither setValue call reports anything to the listener.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(NameFieldTest, TheBoxUsesArialAtTheFieldsSizeOnlyWhenAskedTo)
{
    auto* face = new CFontDesc("DejaVu Sans", 12.5);
    // Built directly with true as its last argument, unlike makePresetNameField. This is the case
    // where the box must use Arial.
    auto* arial = add(new CZeqTextEdit(CRect(10, 10, 100, 25), &listener, kPresetName, "", nullptr, 0, true));
    for (CZeqTextEdit* f : {field, arial})
        f->setFont(face);
    EXPECT_EQ(field->platformGetFont(), face);
    EXPECT_STREQ(arial->platformGetFont()->getName(), "Arial");
    EXPECT_EQ(arial->platformGetFont()->getSize(), 12.5);
    // One font object is shared by both fields, so resizing it shows whether the Arial font
    // follows the field's size.
    face->setSize(9);
    EXPECT_EQ(arial->platformGetFont()->getSize(), 9) << "follows the field's font";
    auto* copy = static_cast<CZeqTextEdit*>(arial->newCopy());
    EXPECT_STREQ(copy->platformGetFont()->getName(), "Arial");
    // The copy has its own Arial font object, not the original's.
    EXPECT_NE(copy->platformGetFont(), arial->platformGetFont());
    copy->forget();
    face->forget();
}

TEST(NameFieldDrawing, ShownAndEditedMatchTheReferencePicture)
{
    // No fixture is used here, so this test installs the platform factory itself and removes it at
    // the end.
    HeadlessPlatformFactory factory;
    setPlatformFactory(&factory);
    EventLog log;
    RecordingEditor editor{log};
    ProductListener listener{log};
    auto* frame = new CFrame(CRect(0, 0, 172, 42), nullptr, &editor);
    // The frame is 172 by 42. Both 164 by 15 fields sit inside it at x 4, one at y 4 and one at y
    // 23.
    frame->setBackgroundColor(CColor{52, 58, 64, 255});
    CBitmap* window = loadStrip(12100);
    auto* shown = makePresetNameField(&listener, kPresetName, CRect(4, 4, 168, 19), window);
    auto* edited = makePresetNameField(&listener, kPresetName, CRect(4, 23, 168, 38), window);
    window->forget();
    shown->setText("Dub Echo");
    edited->setText("Tape Loop 7");
    frame->addView(shown);
    frame->addView(edited);
    // Giving the second field the focus is enough to open its box, as the next line requires.
    frame->setFocusView(edited);
    ASSERT_TRUE(edited->isEditing());
    EXPECT_TRUE(matchesReferenceImage(HeadlessFrame::of(frame)->render(), "PresetNameFieldShownAndEdited.png"));
    frame->close();
    setPlatformFactory(nullptr);
}

}  // namespace
