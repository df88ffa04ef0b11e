// What each class draws from its real strip, compared with a reference picture: one row of the
// class at several values (the invisible reset area must leave the frame's colour untouched).
#include "controls_fixture.h"
#include "reference_image.h"

namespace {

constexpr CCoord kGap = 4;
const std::vector<float> kShownValues = {0.0f, 0.3f, 0.5f, 1.0f};

class DrawingTest : public ::testing::TestWithParam<ControlKind> {
protected:
    DrawingTest() { setPlatformFactory(&factory); }
    ~DrawingTest() override { setPlatformFactory(nullptr); }

    HeadlessPlatformFactory factory;
    EventLog log;
    RecordingEditor editor{log};
    ProductListener listener{log};
};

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
        if (kind.showValue)
            kind.showValue(*control, kShownValues[i]);
        else
            control->setValue(kShownValues[i]);
    }
    const PixelImage shown = HeadlessFrame::of(frame)->render();
    EXPECT_TRUE(matchesReferenceImage(shown, kind.name + ".png"));
    frame->close();
}

INSTANTIATE_TEST_SUITE_P(Classes, DrawingTest, ::testing::ValuesIn(controlKinds()), kindName);

}  // namespace
