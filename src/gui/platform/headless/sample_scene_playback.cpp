/*
 * Builds the sample scene, renders it in full, and replays its script through the headless frame
 * with a paint after each event, then returns the final picture.
 */
#include "sample_scene_playback.h"

#include "gui/controls/sample_scene.h"
#include "headless_frame.h"

PixelImage playSampleSceneHeadless()
{
    SampleScene scene(nullptr);
    HeadlessFrame* window = HeadlessFrame::of(scene.getSceneFrame());
    // If the current factory did not make a headless frame, there is no picture to return.
    if (!window)
        return {};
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
    // One idle pass runs, and the paint after it picks up whatever that pass invalidated.
    scene.getSceneFrame()->idle();
    window->paint();
    return window->image();
}
