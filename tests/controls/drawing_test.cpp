// What each class draws from its real strip, compared with a reference picture: one row of the
// class at several values (the invisible reset area must leave the frame's colour untouched), and
// the filter rows opened in place.
#include "controls/loop_buttons.h"
#include "controls/loop_selector_with_list.h"
#include "controls_fixture.h"
#include "model/param_tag.h"
#include "reference_image.h"

namespace {

constexpr CCoord kGap = 4;
const std::vector<float> kShownValues = {0.0f, 0.3f, 0.5f, 1.0f};

class DrawingFixture : public ::testing::Test {
protected:
    DrawingFixture() { setPlatformFactory(&factory); }
    ~DrawingFixture() override { setPlatformFactory(nullptr); }

    HeadlessPlatformFactory factory;
    EventLog log;
    RecordingEditor editor{log};
    ProductListener listener{log};
};

class DrawingTest : public DrawingFixture, public ::testing::WithParamInterface<ControlKind> {};

TEST_P(DrawingTest, RowOfValuesMatchesTheReferencePicture)
{
    const ControlKind& kind = GetParam();
    const auto count = static_cast<CCoord>(kShownValues.size());
    const CRect size(0, 0, kGap + count * (kind.frameWidth + kGap), kind.frameHeight + 2 * kGap);
    auto* frame = new CFrame(size, nullptr, &editor);
    frame->setBackgroundColor(CColor{52, 58, 64, 255});
    for (size_t i = 0; i < kShownValues.size(); ++i) {
        const CPoint origin(kGap + static_cast<CCoord>(i) * (kind.frameWidth + kGap), kGap);
        CControl* control = kind.make(&listener, 1, origin, loadStrip);
        frame->addView(control);
        // The editor shows values through updateValue where a class has one, or through the
        // class's own setters.
        if (kind.updateValue)
            kind.updateValue(*control, kShownValues[i]);
        else if (kind.showValue)
            kind.showValue(*control, kShownValues[i]);
        else
            control->setValue(kShownValues[i]);
    }
    const PixelImage shown = HeadlessFrame::of(frame)->render();
    EXPECT_TRUE(matchesReferenceImage(shown, kind.name + ".png"));
    frame->close();
}

INSTANTIATE_TEST_SUITE_P(Classes, DrawingTest, ::testing::ValuesIn(controlKinds()), kindName);

using DrawingOpenRowTest = DrawingFixture;

// The filter rows opened in place, each with its current item marked red and the item under the
// pointer white, over a button added after the closed list that the open row must cover.
TEST_F(DrawingOpenRowTest, OpenFilterRowsMatchTheReferencePicture)
{
    struct Row {
        int32_t items;
        int32_t strip;
        int32_t hover;
        int32_t current;
        int32_t index;
        CCoord hoverX;
    };
    auto* frame = new CFrame(CRect(0, 0, 224, 76), nullptr, &editor);
    frame->setBackgroundColor(CColor{52, 58, 64, 255});
    CCoord top = kGap;
    for (const Row row : {Row{8, 143, 249, 250, 3, 60}, Row{6, 144, 251, 252, 1, 90}}) {
        const CRect closed(kGap + row.index * 27, top, kGap + (row.index + 1) * 27, top + 30);
        const CRect list(closed.left, top, closed.left + row.items * 27, top + 30);
        CBitmap* strip = loadStrip(row.strip);
        CBitmap* hover = loadStrip(row.hover);
        CBitmap* current = loadStrip(row.current);
        auto* selector =
            new CZeqNimbarLoopSelectorWithList(closed, list, &listener, kTypeFilter0, strip, hover, current, row.items);
        strip->forget();
        hover->forget();
        current->forget();
        frame->addView(selector);
        CBitmap* modes = loadStrip(242);
        // Beside the closed list, under the open row's far end.
        const CRect modeRect(list.right - row.index * 27 - 68, top, list.right - row.index * 27, top + 27);
        frame->addView(new CLoopButtonFB(modeRect, &listener, kModeFB, modes));
        modes->forget();
        selector->setValue(static_cast<float>(row.index) / static_cast<float>(row.items - 1));
        const CPoint inside(closed.left + 5, top + 10);
        HeadlessFrame::of(frame)->mouseDown(inside, kLButton);
        HeadlessFrame::of(frame)->mouseMove(CPoint(row.hoverX, top + 10));
        top += 30 + kGap;
    }
    const PixelImage shown = HeadlessFrame::of(frame)->render();
    EXPECT_TRUE(matchesReferenceImage(shown, "CZeqNimbarLoopSelectorWithListOpen.png"));
    frame->close();
}

}  // namespace
