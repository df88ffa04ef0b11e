// Linux: the editor is linked into zeqhost; its frame is headless, its timers run on the kit's
// clock, which idle moves on.
#include <stdexcept>

#include "editor_session.h"
#include "gui/core/cbutton_state.h"
#include "gui/core/platform_factory.h"
#include "gui/core/vstgui_editor_interface.h"
#include "gui/platform/headless/headless_frame.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "hosted_plugin.h"
#include "vst/aeff_editor.h"
#include "vst/audio_effect.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

// A host calls the editor's idle about this often.
constexpr uint32_t kIdleEveryMs = 10;

HeadlessTimerQueue& kitTimers()
{
    return static_cast<HeadlessPlatformFactory&>(defaultPlatformFactory()).timers();
}

int32_t buttonsOf(const Modifiers& modifiers)
{
    return (modifiers.right ? kRButton : kLButton) | (modifiers.shift ? kShift : 0) |
           (modifiers.control ? kControl : 0) | (modifiers.alt ? kAlt : 0);
}

}  // namespace

struct EditorSession::Window {
    HeadlessFrame* frame;
};

EditorSession::EditorSession(HostedPlugin& hosted) : plugin(hosted)
{
    // No parent: a headless frame of the editor's own.
    if (plugin.dispatch(effEditOpen, 0, 0, nullptr) != 1)
        throw std::runtime_error("the editor did not open");
    open = true;
    auto* editor = dynamic_cast<VSTGUIEditorInterface*>(AudioEffect::fromAeffect(&plugin.effect())->getEditor());
    HeadlessFrame* frame = editor && editor->getFrame() ? HeadlessFrame::of(editor->getFrame()) : nullptr;
    if (!frame)
        throw std::runtime_error("the editor opened without a headless frame");
    window = std::make_unique<Window>(Window{frame});
}

EditorSession::~EditorSession()
{
    if (open)
        plugin.dispatch(effEditClose);
}

void EditorSession::move(int x, int y)
{
    window->frame->mouseMove(CPoint(x, y), heldButtons);
}

void EditorSession::down(int x, int y, const Modifiers& modifiers)
{
    heldButtons = buttonsOf(modifiers);
    window->frame->mouseDown(CPoint(x, y), heldButtons);
}

void EditorSession::up(int x, int y)
{
    window->frame->mouseUp(CPoint(x, y), heldButtons);
    heldButtons = 0;
}

void EditorSession::doubleClick(int x, int y)
{
    down(x, y, {});
    up(x, y);
    window->frame->mouseDown(CPoint(x, y), kLButton | kDoubleClick);
    window->frame->mouseUp(CPoint(x, y), kLButton);
}

void EditorSession::wheel(int x, int y, int notches)
{
    window->frame->wheel(CPoint(x, y), static_cast<float>(notches));
}

void EditorSession::idle(uint32_t ms)
{
    for (uint32_t passed = 0; passed < ms; passed += kIdleEveryMs) {
        kitTimers().advance(kIdleEveryMs);
        plugin.dispatch(effEditIdle);
    }
    plugin.dispatch(effEditIdle);
}

PixelImage EditorSession::shot()
{
    return window->frame->render();
}

bool EditorSession::close()
{
    plugin.dispatch(effEditClose);
    open = false;
    return kitTimers().runningTimers() == 0;
}

}  // namespace zeqhost
