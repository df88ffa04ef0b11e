// The eight tap rows as the window shows them once it is open: every column of eight controls
// with its class, tags, places, pictures and set-up, in the frame in the order they were made,
// and showing the engine's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "control_row.h"
#include "controls/filmstrip_knobs.h"
#include "controls/kick_buttons.h"
#include "controls/loop_selector_with_list.h"
#include "controls/margin_bar_knob.h"
#include "controls/on_off_buttons.h"
#include "editor/frame/product_controls.h"
#include "editor_window_fixture.h"
#include "gui/image/cbitmap.h"
#include "model/param_tag.h"

namespace {

constexpr CCoord kRowPitch = 36;

using Column = std::vector<const CView*>;

template <class Control>
Column columnOf(Control* const (&controls)[kTaps])
{
    return Column(std::begin(controls), std::end(controls));
}

// One column of the tap rows: tap i has the first tag + i, lies 36 i pixels under tap 0 and
// shows the same picture, except the tap switches, which show picture first + i.
struct ColumnLayout {
    const char* member;
    Column (*controls)(const ProductControls&);
    const char* className;
    int32_t firstTag;
    CCoord left;
    CCoord firstTop;
    CCoord width;
    CCoord height;
    int32_t firstPicture;
    bool picturePerTap;
    int32_t frames;
    // What a Ctrl-click restores; the kit's 0.5 where the column sets none.
    float defaultValue;
};

// In the order the window makes them.
const ColumnLayout kColumns[] = {
    {"tapOnButtons", [](const ProductControls& c) { return columnOf(c.tapOnButtons); }, "COnOffButtonRight", 176, 27,
     195, 29, 31, 211, true, 2, 0.5f},
    {"tapFeedbackKnobs", [](const ProductControls& c) { return columnOf(c.tapFeedbackKnobs); }, "CAnimKnob3", 32, 76,
     193, 33, 35, 238, false, 101, 0.0f},
    {"tapPostFeedbackButtons", [](const ProductControls& c) { return columnOf(c.tapPostFeedbackButtons); },
     "CNewOnOffButton", 40, 109, 195, 13, 12, 240, false, 2, 0.5f},
    {"tapGainKnobs", [](const ProductControls& c) { return columnOf(c.tapGainKnobs); }, "CAnimKnob3", 48, 125, 194, 35,
     34, 133, false, 101, 0.5f},
    {"tapWidthKnobs", [](const ProductControls& c) { return columnOf(c.tapWidthKnobs); }, "CAnimKnob3_5", 56, 160, 194,
     35, 34, 131, false, 101, 0.5f},
    {"tapPanKnobs", [](const ProductControls& c) { return columnOf(c.tapPanKnobs); }, "CAnimKnob3", 64, 195, 194, 35,
     34, 222, false, 101, 0.5f},
    {"delayUpButtons", [](const ProductControls& c) { return columnOf(c.delayUpButtons); }, "CQuickKickButton", 321,
     471, 195, 15, 33, 138, false, 2, 0.5f},
    {"delayDownButtons", [](const ProductControls& c) { return columnOf(c.delayDownButtons); }, "CQuickKickButton",
     313, 230, 194, 15, 33, 137, false, 2, 0.5f},
    {"delayTimeBars", [](const ProductControls& c) { return columnOf(c.delayTimeBars); }, "CFocusHorizintalKnob", 24,
     245, 192, 226, 36, 135, false, 201, 0.0f},
    {"tapToFeedbackButtons", [](const ProductControls& c) { return columnOf(c.tapToFeedbackButtons); },
     "CNewOnOffButton", 193, 56, 196, 19, 15, 141, false, 2, 0.5f},
    {"tapLinkButtons", [](const ProductControls& c) { return columnOf(c.tapLinkButtons); }, "CNewOnOffButton", 184, 56,
     211, 19, 15, 194, false, 2, 0.5f},
    {"tapDriveOnButtons", [](const ProductControls& c) { return columnOf(c.tapDriveOnButtons); }, "CNewOnOffButton",
     152, 728, 196, 21, 15, 198, false, 2, 0.5f},
    {"tapDrivePrePostButtons", [](const ProductControls& c) { return columnOf(c.tapDrivePrePostButtons); },
     "CNewOnOffButton", 136, 728, 211, 21, 15, 204, false, 2, 0.5f},
    {"tapDriveKnobs", [](const ProductControls& c) { return columnOf(c.tapDriveKnobs); }, "CAnimKnob3", 144, 751, 193,
     38, 35, 223, false, 101, 0.5f},
    {"tapReverbOnButtons", [](const ProductControls& c) { return columnOf(c.tapReverbOnButtons); }, "CNewOnOffButton",
     168, 788, 196, 21, 30, 203, false, 2, 0.5f},
    {"tapReverbKnobs", [](const ProductControls& c) { return columnOf(c.tapReverbKnobs); }, "CAnimKnob3", 160, 809,
     193, 37, 35, 224, false, 101, 0.5f},
    {"tapFilterOnButtons", [](const ProductControls& c) { return columnOf(c.tapFilterOnButtons); }, "CNewOnOffButton",
     128, 490, 196, 21, 30, 201, false, 2, 0.5f},
    {"tapFilterTypeSelectors", [](const ProductControls& c) { return columnOf(c.tapFilterTypeSelectors); },
     "CZeqNimbarLoopSelectorWithList", 72, 513, 196, 27, 30, 143, false, 1, 0.0f},
    {"tapCutKnobs", [](const ProductControls& c) { return columnOf(c.tapCutKnobs); }, "CAnimKnob3", 80, 545, 194, 35,
     34, 225, false, 101, 0.5f},
    {"tapResoKnobs", [](const ProductControls& c) { return columnOf(c.tapResoKnobs); }, "CAnimKnob3", 88, 580, 194, 35,
     34, 226, false, 101, 0.125f},
    {"tapFilterGainKnobs", [](const ProductControls& c) { return columnOf(c.tapFilterGainKnobs); }, "CAnimKnob3", 96,
     615, 193, 35, 35, 227, false, 101, 0.5f},
    {"tapModSourceKnobs", [](const ProductControls& c) { return columnOf(c.tapModSourceKnobs); }, "CAnimKnob3", 104,
     650, 193, 30, 35, 228, false, 101, 0.5f},
    {"tapModPhaseButtons", [](const ProductControls& c) { return columnOf(c.tapModPhaseButtons); }, "CNewOnOffButton",
     120, 680, 195, 12, 12, 142, false, 2, 0.5f},
    {"tapModDepthKnobs", [](const ProductControls& c) { return columnOf(c.tapModDepthKnobs); }, "CAnimKnob3", 112, 691,
     193, 38, 35, 229, false, 101, 0.5f},
};

// The control's own class, not one it derives from.
std::string exactClassName(const CView* view)
{
    static const std::map<std::type_index, std::string> kNames = {
        {typeid(COnOffButtonRight), "COnOffButtonRight"},
        {typeid(CNewOnOffButton), "CNewOnOffButton"},
        {typeid(CAnimKnob3), "CAnimKnob3"},
        {typeid(CAnimKnob3_5), "CAnimKnob3_5"},
        {typeid(CQuickKickButton), "CQuickKickButton"},
        {typeid(CFocusHorizintalKnob), "CFocusHorizintalKnob"},
        {typeid(CZeqNimbarLoopSelectorWithList), "CZeqNimbarLoopSelectorWithList"},
    };
    const auto found = kNames.find(typeid(*view));
    return found == kNames.end() ? "?" : found->second;
}

// How many frames the control cuts its picture into: the strip's own count where the control
// keeps one, else the picture's height over the height of one frame (the arrows keep it, the
// rest show one rectangle-high frame).
int32_t framesShown(const CView* view, const ControlRow& row)
{
    if (row.frames != 0)
        return row.frames;
    const CBitmap* picture = view->getBackground();
    if (!picture)
        return 0;
    CCoord frameHeight = row.rect.getHeight();
    if (const auto* arrow = dynamic_cast<const CKickButton*>(view))
        frameHeight = arrow->getHeightOfOneImage();
    return frameHeight > 0 ? static_cast<int32_t>(picture->getHeight() / frameHeight) : 0;
}

class TapRowsLayout : public ::testing::Test, protected EditorWindowFixture {
protected:
    TapRowsLayout() { build(); }

    const ProductControls& controls() { return productEditor().productControls(); }
    float engine(int32_t tag) { return effect->getEngineValue(tag); }
    // Shows the window, then shows it again: the editor takes the delay range from the engine
    // along with the other values, after the bars were made.
    void openTwice()
    {
        ASSERT_TRUE(openWindow());
        closeWindow();
        ASSERT_TRUE(openWindow());
    }
};

TEST_F(TapRowsLayout, EveryColumnHasItsClassTagsPlacesPicturesAndDefault)
{
    ASSERT_TRUE(openWindow());
    for (const ColumnLayout& expected : kColumns) {
        SCOPED_TRACE(expected.member);
        const Column column = expected.controls(controls());
        for (int32_t tap = 0; tap < kTaps; ++tap) {
            SCOPED_TRACE(tap);
            ASSERT_NE(column[tap], nullptr);
            const ControlRow row = describeControl(column[tap]);
            const CCoord top = expected.firstTop + kRowPitch * tap;
            EXPECT_EQ(exactClassName(column[tap]), expected.className);
            EXPECT_EQ(row.tag, expected.firstTag + tap);
            EXPECT_EQ(row.rect, CRect(expected.left, top, expected.left + expected.width, top + expected.height));
            EXPECT_EQ(row.pictureId, expected.firstPicture + (expected.picturePerTap ? tap : 0));
            EXPECT_EQ(framesShown(column[tap], row), expected.frames);
            EXPECT_EQ(static_cast<const CControl*>(column[tap])->getDefaultValue(), expected.defaultValue);
        }
    }
}

TEST_F(TapRowsLayout, TheFrameShowsTheColumnsOneAfterTheOtherInTheOrderTheyWereMade)
{
    ASSERT_TRUE(openWindow());
    std::vector<const CView*> made;
    for (const ColumnLayout& columnLayout : kColumns) {
        const Column column = columnLayout.controls(controls());
        made.insert(made.end(), column.begin(), column.end());
    }
    std::vector<const CView*> shown;
    for (int32_t i = 0; i < frame()->getNbViews(); ++i)
        shown.push_back(frame()->getView(i));
    const auto first = std::find(shown.begin(), shown.end(), made.front());
    ASSERT_NE(first, shown.end());
    ASSERT_GE(shown.end() - first, static_cast<std::ptrdiff_t>(made.size()));
    // The later of two overlapping controls (depth knob over phase button, reverb switch over
    // drive knob) lies on top.
    EXPECT_TRUE(std::equal(made.begin(), made.end(), first));
}

TEST_F(TapRowsLayout, DelayBarsShiftDragAtTheNormalRateInOneGroupOverAllRows)
{
    ASSERT_TRUE(openWindow());
    for (int32_t tap = 0; tap < kTaps; ++tap) {
        SCOPED_TRACE(tap);
        const CFocusHorizintalKnob& bar = *controls().delayTimeBars[tap];
        EXPECT_EQ(bar.getZoomFactor(), 1.0f);
        // Six pixels short of the bars' right edge at 471; the last bar ends on its bottom.
        EXPECT_EQ(bar.getGroupRect(), CRect(245, 192, 465, 480));
    }
    EXPECT_EQ(controls().delayTimeBars[kTaps - 1]->getViewSize().bottom, 480);
}

TEST_F(TapRowsLayout, WidthKnobsRestoreFullNarrowAndWideInTurn)
{
    ASSERT_TRUE(openWindow());
    for (int32_t tap = 0; tap < kTaps; ++tap) {
        SCOPED_TRACE(tap);
        CAnimKnob3_5& knob = *controls().tapWidthKnobs[tap];
        std::vector<float> restored;
        for (int click = 0; click < 4; ++click)
            restored.push_back(knob.nextCycleValue());
        EXPECT_EQ(restored, (std::vector<float>{0.5f, 0.875f, 0.125f, 0.5f}));
    }
}

TEST_F(TapRowsLayout, AnOpenFilterTypeListSpansTheFilterKnobsOfItsRow)
{
    // With the first type current the open row starts where the closed selector is.
    for (int32_t tap = 0; tap < kTaps; ++tap)
        effect->setParameter(kTypeFilter0 + tap, 0.0f);
    ASSERT_TRUE(openWindow());
    for (int32_t tap = 0; tap < kTaps; ++tap) {
        SCOPED_TRACE(tap);
        CZeqNimbarLoopSelectorWithList& selector = *controls().tapFilterTypeSelectors[tap];
        ASSERT_EQ(selector.getValue(), 0.0f);
        CPoint inside(520, 200 + kRowPitch * tap);
        selector.onMouseDown(inside, CButtonState(kLButton));
        ASSERT_TRUE(selector.isListOpen());
        const CCoord top = 196 + kRowPitch * tap;
        EXPECT_EQ(selector.getViewSize(), CRect(513, top, 729, top + 30));
        selector.looseFocus();
    }
}

// Every tap of a column gets a value of its own, so a control that read another tap's or
// another column's tag would show the wrong one.
float continuousSetting(int32_t tag)
{
    return static_cast<float>(tag + 1) / 256.0f;
}
float switchSetting(int32_t tag)
{
    return tag % 3 == 0 ? 1.0f : 0.0f;
}
// Feedback after a tap's processing needs the tap on: the taps whose post switch is on are.
float tapOnSetting(int32_t tag)
{
    return 1.0f - switchSetting(tag);
}
float filterTypeSetting(int32_t tag)
{
    return static_cast<float>((tag * 3) % 8) / 7.0f;
}

TEST_F(TapRowsLayout, EveryControlShowsItsOwnTapsEngineValueWithoutTellingAnyone)
{
    struct Case {
        const char* member;
        float (*setting)(int32_t tag);
    };
    const Case cases[] = {
        {"tapOnButtons", tapOnSetting},          {"tapFeedbackKnobs", continuousSetting},
        {"tapPostFeedbackButtons", switchSetting}, {"tapGainKnobs", continuousSetting},
        {"tapWidthKnobs", continuousSetting},    {"tapPanKnobs", continuousSetting},
        {"tapToFeedbackButtons", switchSetting}, {"tapLinkButtons", switchSetting},
        {"tapDriveOnButtons", switchSetting},    {"tapDrivePrePostButtons", switchSetting},
        {"tapDriveKnobs", continuousSetting},    {"tapReverbOnButtons", switchSetting},
        {"tapReverbKnobs", continuousSetting},   {"tapFilterOnButtons", switchSetting},
        {"tapFilterTypeSelectors", filterTypeSetting}, {"tapCutKnobs", continuousSetting},
        {"tapResoKnobs", continuousSetting},     {"tapFilterGainKnobs", continuousSetting},
        {"tapModSourceKnobs", continuousSetting}, {"tapModPhaseButtons", switchSetting},
        {"tapModDepthKnobs", continuousSetting},
    };
    auto layoutOf = [](const char* member) {
        return *std::find_if(std::begin(kColumns), std::end(kColumns),
                             [&](const ColumnLayout& c) { return std::string(c.member) == member; });
    };
    // Feedback after a tap's processing also needs a delay that is not too short.
    for (int32_t tap = 0; tap < kTaps; ++tap)
        effect->setParameter(kDelayTimeTap0 + tap, 0.5f);
    for (const Case& c : cases) {
        const ColumnLayout& layout = layoutOf(c.member);
        for (int32_t tap = 0; tap < kTaps; ++tap)
            effect->setParameter(layout.firstTag + tap, c.setting(layout.firstTag + tap));
    }
    host.clear();

    ASSERT_TRUE(openWindow());
    EXPECT_EQ(host.count(audioMasterAutomate), 0u);
    EXPECT_TRUE(hostBrackets().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const ColumnLayout& layout = layoutOf(c.member);
        const Column column = layout.controls(controls());
        for (int32_t tap = 0; tap < kTaps; ++tap) {
            SCOPED_TRACE(tap);
            const int32_t tag = layout.firstTag + tap;
            ASSERT_FLOAT_EQ(engine(tag), c.setting(tag)) << "the engine keeps the setting as it is";
            EXPECT_EQ(static_cast<const CControl*>(column[tap])->getValue(), engine(tag));
        }
    }
}

TEST_F(TapRowsLayout, DelayBarsShowTheDelayInsideTheChosenRange)
{
    struct Case {
        float rangeCode;
        float rangeMs;
    };
    // Tap 1 at 50 ms, tap 8 at 300 ms, both inside the 8-second buffer.
    constexpr float kBufferMs = 8000.0f;
    const float tapMs[kTaps] = {50, 100, 150, 200, 250, 7000, 8000, 300};
    for (const Case c : {Case{0.0f, 100.0f}, Case{2.0f, 1000.0f}, Case{5.0f, 8000.0f}}) {
        SCOPED_TRACE(c.rangeMs);
        effect->setParameter(kTimeTempoSync, 0.0f);
        effect->setParameter(kZoomDelay, c.rangeCode);
        for (int32_t tap = 0; tap < kTaps; ++tap)
            effect->setParameter(kDelayTimeTap0 + tap, tapMs[tap] / kBufferMs);
        openTwice();
        for (int32_t tap = 0; tap < kTaps; ++tap) {
            SCOPED_TRACE(tap);
            // A delay longer than the range leaves its bar at the right end.
            const float expected = std::min(tapMs[tap] / c.rangeMs, 1.0f);
            EXPECT_NEAR(controls().delayTimeBars[tap]->getValue(), expected, 1e-5f);
        }
        closeWindow();
    }
}

}  // namespace
