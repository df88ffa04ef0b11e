// The scene that zeqhost shows in a real window, drawn headless: the same events must give
// the same picture as the window's screenshot (both are compared with one reference).
#include <gtest/gtest.h>

#include "gui/core/platform_factory.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "gui/platform/headless/sample_scene_playback.h"
#include "reference_image.h"

namespace {

class SampleSceneTest : public ::testing::Test {
protected:
    SampleSceneTest() { setPlatformFactory(&factory); }
    ~SampleSceneTest() override { setPlatformFactory(nullptr); }
    HeadlessPlatformFactory factory;
};

TEST_F(SampleSceneTest, ScriptedInputGivesTheReferencePicture)
{
    const PixelImage shown = playSampleSceneHeadless();
    ASSERT_FALSE(shown.empty()) << "the scene's frame is not a headless one";
    EXPECT_TRUE(matchesReferenceImage(shown, "sample_scene.png"));
}

}  // namespace
