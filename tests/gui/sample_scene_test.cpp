// The scene that zeqhost shows in a real window, drawn headless: the same events must give
// the same picture as the window's screenshot (both are compared with one reference).
#include <gtest/gtest.h>

#include "gui/ctext_label.h"
#include "gui/headless/headless_frame.h"
#include "gui/headless/headless_platform_factory.h"
#include "gui/platform_factory.h"
#include "gui/sample_scene.h"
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
    SampleScene scene(nullptr);
    HeadlessFrame* window = HeadlessFrame::of(scene.getSceneFrame());
    ASSERT_NE(window, nullptr);
    window->render();
    for (const SampleEvent& event : SampleScene::script()) {
        switch (event.kind) {
        case SampleEvent::Move: window->mouseMove(event.where, event.buttons); break;
        case SampleEvent::Down: window->mouseDown(event.where, event.buttons); break;
        case SampleEvent::Up: window->mouseUp(event.where, event.buttons); break;
        case SampleEvent::Wheel: window->wheel(event.where, event.distance, event.buttons); break;
        }
        window->paint();
    }
    scene.getSceneFrame()->idle();
    window->paint();
    EXPECT_TRUE(matchesReferenceImage(window->image(), "sample_scene.png"));
}

}  // namespace
