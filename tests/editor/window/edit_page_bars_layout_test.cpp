// The edit pages' tap switches and bars as the window's open makes them: each page's bars on the
// eight places of the table with their tags, strips and defaults, each showing its own tap's
// parameter, and none of them put into the frame by the group itself.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "control_row.h"
#include "controls/on_off_buttons.h"
#include "controls/vertical_bar_knobs.h"
#include "direct_layout_fixture.h"
#include "editor_window_fixture.h"
#include "gui/image/cbitmap.h"
#include "gui/image/coffscreen_context.h"
#include "model/param_tag.h"

namespace {

using Bars = std::array<CBarAnimKnob*, kTaps>;

template <class Bar>
Bars barsOf(Bar* const (&members)[kTaps])
{
    Bars bars{};
    for (int32_t i = 0; i < kTaps; ++i)
        bars[i] = members[i];
    return bars;
}

struct Page {
    const char* name;
    std::function<Bars(const ProductControls&)> bars;
    const char* className;
    int32_t firstTag;
    int32_t pictureId;
    int32_t firstParameter;
    // None: Ctrl-click cycles instead.
    std::optional<float> defaultValue;
};

// Typed from the table, in the order open makes them.
const Page kPages[] = {
    {"feedback amount", [](auto& c) { return barsOf(c.feedbackBars); }, "CBarAnimKnob", 227, 181, 32, 0.0f},
    {"gain", [](auto& c) { return barsOf(c.gainBars); }, "CBarAnimKnob", 219, 180, 48, 0.5f},
    {"width", [](auto& c) { return barsOf(c.widthBars); }, "CBarAnimKnobValue", 235, 184, 56, std::nullopt},
    {"balance", [](auto& c) { return barsOf(c.panBars); }, "CBarAnimKnob", 243, 180, 64, 0.5f},
    {"cutoff", [](auto& c) { return barsOf(c.cutBars); }, "CBarAnimKnob", 251, 181, 80, 0.5f},
    {"resonance", [](auto& c) { return barsOf(c.resoBars); }, "CBarAnimKnob", 259, 181, 88, 0.125f},
    {"filter gain", [](auto& c) { return barsOf(c.filterGainBars); }, "CBarAnimKnob", 267, 180, 96, 0.5f},
    {"mod source", [](auto& c) { return barsOf(c.modSourceBars); }, "CBarAnimKnob", 275, 180, 104, 0.5f},
    {"mod depth", [](auto& c) { return barsOf(c.modDepthBars); }, "CBarAnimKnob", 283, 180, 112, 0.5f},
    {"drive", [](auto& c) { return barsOf(c.driveBars); }, "CBarAnimKnob", 291, 181, 144, 0.5f},
    {"reverb send", [](auto& c) { return barsOf(c.reverbBars); }, "CBarAnimKnob", 299, 181, 160, 0.5f},
};

// The strip frame a control draws, found by comparing what it draws with each frame of its
// picture; -1 when it matches none.
int32_t drawnFrame(CFrame* frame, CView& view)
{
    const CRect rect = view.getViewSize();
    const auto width = static_cast<int32_t>(rect.getWidth());
    const auto height = static_cast<int32_t>(rect.getHeight());
    COffscreenContext* context = COffscreenContext::create(frame, rect.right, rect.bottom);
    view.draw(context);
    const PixelImage& shown = context->getBitmap()->pixels();
    const PixelImage& strip = view.getBackground()->pixels();
    int32_t found = -1;
    for (int32_t k = 0; found < 0 && k < strip.height / height; ++k) {
        bool same = true;
        for (int32_t y = 0; same && y < height; ++y) {
            for (int32_t x = 0; same && x < width; ++x)
                same = shown.pixel(static_cast<int32_t>(rect.left) + x, static_cast<int32_t>(rect.top) + y) ==
                       strip.pixel(x, k * height + y);
        }
        if (same)
            found = k;
    }
    context->forget();
    return found;
}

class EditPageBarsWindow : public ::testing::Test, protected EditorWindowFixture {
protected:
    EditPageBarsWindow() { build(); }
    const ProductControls& controls() { return productEditor().productControls(); }
    float engine(int32_t tag) { return effect->getEngineValue(tag); }
};

TEST_F(EditPageBarsWindow, EveryBarIsWhereTheTableSaysAndShowsItsTapsParameter)
{
    // A different setting for every tap of every page, so a bar reading another tap's or another
    // page's parameter shows the wrong one.
    for (size_t p = 0; p < std::size(kPages); ++p) {
        for (int32_t i = 0; i < kTaps; ++i)
            effect->setParameter(kPages[p].firstParameter + i, 0.1f + 0.07f * static_cast<float>(p) + 0.01f * i);
    }
    ASSERT_TRUE(openWindow());
    for (const Page& page : kPages) {
        const Bars bars = page.bars(controls());
        for (int32_t i = 0; i < kTaps; ++i) {
            SCOPED_TRACE(::testing::Message() << page.name << " tap " << i + 1);
            ASSERT_NE(bars[i], nullptr);
            const CCoord left = 453 + 10 * i;
            const ControlRow expected{page.className, page.firstTag + i, CRect(left, 51, left + 10, 132), page.pictureId};
            const ControlRow shown = describeControl(bars[i]);
            EXPECT_TRUE(shown.sameLayout(expected)) << shown << "\nexpected " << expected;
            EXPECT_EQ(bars[i]->getGroupRect(), CRect(453, 51, 533, 132));
            EXPECT_EQ(bars[i]->getZoomFactor(), 1.0f);
            if (page.defaultValue) {
                EXPECT_EQ(bars[i]->getDefaultValue(), *page.defaultValue);
            }
            const float parameter = engine(page.firstParameter + i);
            EXPECT_FLOAT_EQ(bars[i]->getValue(), parameter);
            // 41 frames of 81 pixels: frame floor(40 x value).
            EXPECT_EQ(drawnFrame(frame(), *bars[i]), static_cast<int32_t>(std::floor(40.0f * parameter)));
        }
    }
}

TEST_F(EditPageBarsWindow, TapSwitchesSitAboveTheBarsAndShowTheirTaps)
{
    effect->setParameter(kOnOffTap0 + 2, 0.0f);
    effect->setParameter(kOnOffTap0 + 5, 1.0f);
    ASSERT_TRUE(openWindow());
    for (int32_t i = 0; i < kTaps; ++i) {
        SCOPED_TRACE(::testing::Message() << "tap " << i + 1);
        const CNewOnOffButton* tapSwitch = controls().tapLamps[i];
        ASSERT_NE(tapSwitch, nullptr);
        const CCoord left = 453 + 10 * i;
        const ControlRow expected{"CNewOnOffButton", 176 + i, CRect(left, 40, left + 7, 49), 145 + i};
        const ControlRow shown = describeControl(tapSwitch);
        EXPECT_TRUE(shown.sameLayout(expected)) << shown << "\nexpected " << expected;
        EXPECT_EQ(tapSwitch->getValue(), engine(kOnOffTap0 + i));
    }
    EXPECT_EQ(controls().tapLamps[2]->getValue(), 0.0f);
    EXPECT_EQ(controls().tapLamps[5]->getValue(), 1.0f);
}

class EditPageBarsGroup : public DirectLayoutFixture {};

TEST_F(EditPageBarsGroup, KeepsEverySwitchAndBarOutOfTheFrame)
{
    layOut(layoutEditPageBars);
    EXPECT_EQ(frame->getNbViews(), 0);
    EXPECT_EQ(views.size(), static_cast<size_t>(kTaps * (1 + std::size(kPages))));
}

// Without a default, Ctrl-click on a width bar steps on through narrow, normal and wide.
TEST_F(EditPageBarsGroup, WidthBarsCycleThroughTheirThreeValues)
{
    layOut(layoutEditPageBars);
    for (CBarAnimKnobValue* bar : controls.widthBars) {
        float steps[4];
        for (float& step : steps)
            step = bar->nextCycleValue();
        EXPECT_EQ(steps[0], 0.5f);
        EXPECT_EQ(steps[1], 0.875f);
        EXPECT_EQ(steps[2], 0.125f);
        EXPECT_EQ(steps[3], 0.5f);
    }
}

}  // namespace
