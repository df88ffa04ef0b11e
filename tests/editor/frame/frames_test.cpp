// The editor's frame: the edit brackets it records and passes on (to the host for parameters
// only, and to the edit state the MIDI handling reads), the last tag, the keyboard focus taken
// on a click, and the listener's hover tag.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/on_off_buttons.h"
#include "editor_window_fixture.h"
#include "gui/controls/ckick_button.h"
#include "gui/controls/ctext_edit.h"
#include "gui/image/cbitmap.h"
#include "gui/platform/headless/headless_text_edit.h"
#include "model/param_tag.h"

namespace {

struct Step {
    // `Begin` and `End` bracket an edit; `Last` calls `setLastTag` directly.
    enum Kind { Begin, End, Last } kind;
    int32_t tag;
};

struct EditCase {
    const char* what;
    std::vector<Step> steps;
    // The expected frame state after the steps, followed by the host brackets and the parameter
    // the MIDI handling would see.
    bool editing;
    int32_t editingTag;
    int32_t lastTag;
    std::vector<std::string> hostBrackets;
    int32_t parameterUnderEdit;
};

const std::vector<EditCase>& editCases()
{
    // Built once and shared by all tests. `kNumParams` as the parameter under edit means none. For
    // example, "two begins and one end" ends not editing, so begins are not counted. "One
    // control's begin, another's end" takes the end's tag, 25, as both editing and last tag.
    static const std::vector<EditCase> cases = {
        {"nothing yet", {}, false, 0, 0, {}, kNumParams},
        {"a parameter's edit open", {{Step::Begin, 24}}, true, 24, 24, {"begin 24"}, 24},
        {"a parameter's edit ended", {{Step::Begin, 24}, {Step::End, 24}}, false, 24, 24, {"begin 24", "end 24"},
         kNumParams},
        {"a strip tag after the edit", {{Step::Begin, 24}, {Step::End, 24}, {Step::Last, kLoadBank}}, false, 24,
         kLoadBank, {"begin 24", "end 24"}, kNumParams},
        {"two begins and one end", {{Step::Begin, 24}, {Step::Begin, 24}, {Step::End, 24}}, false, 24, 24,
         {"begin 24", "begin 24", "end 24"}, kNumParams},
        {"one control's begin, another's end", {{Step::Begin, 24}, {Step::End, 25}}, false, 25, 25,
         {"begin 24", "end 25"}, kNumParams},
        {"the last parameter", {{Step::Begin, kNumParams - 1}}, true, kNumParams - 1, kNumParams - 1,
         {"begin 215"}, kNumParams - 1},
        // Tags beyond the parameters never reach the host; what they stand for matches no mapping.
        {"the preset rocker", {{Step::Begin, kPresetPrevNext}}, true, kPresetPrevNext, kPresetPrevNext, {},
         kPresetPrevNext},
        {"the preset name field", {{Step::Begin, kPresetName}, {Step::End, kPresetName}}, false, kPresetName,
         kPresetName, {}, kNumParams},
        {"the zoom range's plus button", {{Step::Begin, kZoomDelayPlus}}, true, kZoomDelayPlus, kZoomDelayPlus, {},
         kZoomDelayPlus},
        // Controls standing for a parameter answer that parameter.
        {"tap 2's gain bar", {{Step::Begin, kGainTap1Display}}, true, kGainTap1Display, kGainTap1Display, {},
         kGainTap1},
        {"the LFO ratio's denominator", {{Step::Begin, kDenomMod}}, true, kDenomMod, kDenomMod, {"begin 10"},
         kFreqMod},
        {"tap 8's delay up arrow", {{Step::Begin, kDelayTimeTap7Up}}, true, kDelayTimeTap7Up, kDelayTimeTap7Up, {},
         kDelayTimeTap7},
        {"the tempo down arrow", {{Step::Begin, kCurrentTempoDown}}, true, kCurrentTempoDown, kCurrentTempoDown, {},
         kCurrentTempo},
    };
    return cases;
}

void run(NewFrame& frame, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        switch (step.kind) {
        // Steps run in list order on the same frame.
        case Step::Begin: frame.beginEdit(step.tag); break;
        case Step::End: frame.endEdit(step.tag); break;
        case Step::Last: frame.setLastTag(step.tag); break;
        }
    }
}

void expectFrameState(const NewFrame& frame, const EditCase& c)
{
    // Seeded with the opposite of the expected flag, so the check two lines down proves
    // `getEditingTag` writes it.
    bool editing = !c.editing;
    EXPECT_EQ(frame.getEditingTag(editing), c.editingTag);
    EXPECT_EQ(editing, c.editing);
    EXPECT_EQ(frame.getLastTag(), c.lastTag);
}

class EditorFrames : public ::testing::Test, protected EditorWindowFixture {
protected:
    // The effect is built once per test; each test opens and closes its own windows.
    EditorFrames() { build(); }
};

TEST_F(EditorFrames, BracketsAreRecordedAndReachTheHostForParametersOnly)
{
    for (const EditCase& c : editCases()) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openWindow());
        // Cleared after opening, so only the case's own brackets are compared.
        host.clear();
        run(*frame(), c.steps);
        expectFrameState(*frame(), c);
        EXPECT_EQ(hostBrackets(), c.hostBrackets);
        EXPECT_EQ(productEditor().getParameterUnderEdit(), c.parameterUnderEdit);
        closeWindow();
        // Closing must clear the parameter under edit even when the case left an edit open.
        EXPECT_EQ(productEditor().getParameterUnderEdit(), kNumParams);
    }
}

TEST_F(EditorFrames, AFrameWithoutAnEditorRecordsTheSame)
{
    host.clear();
    for (const EditCase& c : editCases()) {
        SCOPED_TRACE(c.what);
        // No editor is attached, so nothing can reach the host, which is checked once after all
        // cases.
        auto* alone = new NewFrame(CRect(0, 0, 100, 100), nullptr, nullptr);
        run(*alone, c.steps);
        expectFrameState(*alone, c);
        alone->close();
    }
    EXPECT_TRUE(hostBrackets().empty());
}

TEST_F(EditorFrames, ANewWindowStartsWithoutEditOrLastTag)
{
    ASSERT_TRUE(openWindow());
    // An open edit and a strip last tag are left behind on purpose, to show the next window does
    // not inherit them.
    frame()->beginEdit(24);
    frame()->setLastTag(kSaveMemoA);
    closeWindow();
    ASSERT_TRUE(openWindow());
    expectFrameState(*frame(), editCases().front());
    EXPECT_EQ(productEditor().getParameterUnderEdit(), kNumParams);
}

// Records, as a press reaches it, what the keyboard and the text box were at that moment.
class PressProbe : public CView {
public:
    explicit PressProbe(const CRect& size, std::function<void()> onPress) : CView(size), pressed(std::move(onPress)) {}
    CMouseEventResult onMouseDown(CPoint&, const CButtonState&) override
    {
        // Runs the test's probe at the moment the press arrives, before returning handled.
        pressed();
        return kMouseEventHandled;
    }

private:
    std::function<void()> pressed;
};

TEST_F(EditorFrames, AClickGivesTheWindowTheKeyboardBeforeAnyControlSeesIt)
{
    ASSERT_TRUE(openWindow());
    // Its rectangle contains the click point (220, 575) used below.
    auto* nameField = new CTextEdit(CRect(213, 568, 377, 582), &productEditor(), kPresetName, "Init");
    frame()->addView(nameField);
    int focusAtPress = -1;
    bool boxOpenAtPress = true;
    frame()->addView(new PressProbe(CRect(10, 10, 60, 60), [&] {
        focusAtPress = window().keyboardFocusCount();
        boxOpenAtPress = window().activeTextEdit() != nullptr;
    }));

    window().mouseDown(CPoint(220, 575), kLButton);
    window().mouseUp(CPoint(220, 575), 0);
    // The first click opened the box and took keyboard focus once.
    ASSERT_NE(window().activeTextEdit(), nullptr);
    EXPECT_EQ(window().keyboardFocusCount(), 1);
    window().activeTextEdit()->type("Renamed");

    // Taking the keyboard ends the name's edit; the renamed field reports and becomes the last tag.
    window().mouseDown(CPoint(20, 20), kLButton);
    // The second click raised the focus count to 2 and closed the box before the probe saw the
    // press.
    EXPECT_EQ(focusAtPress, 2);
    EXPECT_FALSE(boxOpenAtPress);
    EXPECT_STREQ(nameField->getText(), "Renamed");
    EXPECT_EQ(frame()->getLastTag(), kPresetName);
}

TEST_F(EditorFrames, StripTagsReportedBecomeTheLastTagProductTagsDoNot)
{
    struct Report {
        int32_t tag;
        int32_t lastTag;
    };
    // Parameter 24 and the product-wide tags leave the last tag at 0. Strip tags set it, and a
    // later parameter tag (5) keeps the previous strip tag, `kPresetMenu`.
    const Report reports[] = {
        {24, 0},
        {kZeqNimbar, 0},
        {kAllParams, 0},
        {kPresetName, kPresetName},
        {kPresetMenu, kPresetMenu},
        {5, kPresetMenu},
        {kHintsOnOff, kHintsOnOff},
    };
    ASSERT_TRUE(openWindow());
    for (const Report& report : reports) {
        CControl* control = new CControl(CRect(0, 0, 10, 10), &productEditor(), report.tag);
        productEditor().valueChanged(control);
        // Released right after reporting; only the last tag it left behind is checked.
        control->forget();
        EXPECT_EQ(frame()->getLastTag(), report.lastTag) << report.tag;
    }
}

TEST_F(EditorFrames, OnlyProductControlsWriteTheHoverTagWhichOutlivesTheWindow)
{
    // -1 before any window has opened.
    EXPECT_EQ(productEditor().hoverTag, -1);
    ASSERT_TRUE(openWindow());
    auto* strip = new CBitmap(20, 40);
    frame()->addView(new CNewOnOffButton(CRect(0, 0, 20, 20), &productEditor(), 24, strip, 1));
    // The preset strip's buttons are kit buttons that write no hover tag.
    frame()->addView(new CKickButton(CRect(20, 0, 40, 20), &productEditor(), kSaveMemoA, 20, strip));
    strip->forget();

    window().mouseMove(CPoint(5, 5));
    EXPECT_EQ(productEditor().hoverTag, 24);
    window().mouseMove(CPoint(30, 5));
    // Moving onto the kit button reads -1 there.
    EXPECT_EQ(productEditor().hoverTag, -1);
    window().mouseMove(CPoint(5, 5));
    closeWindow();
    // Both the close and the next open keep the last product control's tag, 24.
    EXPECT_EQ(productEditor().hoverTag, 24);
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(productEditor().hoverTag, 24);
}

}  // namespace
