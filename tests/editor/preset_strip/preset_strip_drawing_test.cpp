// The opened window's bottom rows, drawn headless against a reference: the strip's controls must
// sit on the places the window picture paints for them.
#include <gtest/gtest.h>

#include <algorithm>

#include "preset_strip_fixture.h"
#include "reference_image.h"

namespace {

TEST_F(PresetStripWindow, TheStripLinesUpWithTheWindowPicture)
{
    effect->selectPreset(258);
    ASSERT_TRUE(openWindow());
    const PixelImage& whole = window().render();
    PixelImage strip(whole.width, 583 - 540);
    for (int32_t y = 0; y < strip.height; ++y)
        std::copy_n(whole.at(0, y + 540), whole.width * 4, strip.at(0, y));
    EXPECT_TRUE(matchesReferenceImage(strip, "PresetStripInWindow.png"));
}

}  // namespace
