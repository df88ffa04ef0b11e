// Linux: the editor is linked into zeqhost; its frame is headless, its timers run on the kit's
// clock, which idle moves on, and the system's tick count the editor reads is that clock too.
#include <stdexcept>

#include "editor_session.h"
#include "gui/core/cbutton_state.h"
#include "gui/core/platform_factory.h"
#include "gui/core/vstgui_editor_interface.h"
#include "gui/platform/headless/headless_frame.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "hosted_plugin.h"
#include "midi_feed.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "vst/aeff_editor.h"
#include "vst/audio_effect.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

// The plug-in's own kit makes no frames without a window system; zeqhost lends it a headless one
// while the editor is open.
HeadlessPlatformFactory& headlessKit()
{
    static HeadlessPlatformFactory kit;
    return kit;
}

HeadlessTimerQueue& kitTimers()
{
    return headlessKit().timers();
}

int32_t buttonsOf(const Modifiers& modifiers)
{
    return (modifiers.right ? kRButton : kLButton) | (modifiers.shift ? kShift : 0) |
           (modifiers.control ? kControl : 0) | (modifiers.alt ? kAlt : 0);
}

// The tick count as the script's idles move it.
class ScriptClock final : public platform::Clock {
public:
    uint32_t tickCountMs() override { return static_cast<uint32_t>(kScriptClockStartMs + kitTimers().now()); }
};

}  // namespace

struct EditorSession::Window {
    HeadlessFrame* frame = nullptr;
    ScriptClock clock;
    platform::ScopedServices services{{nullptr, &clock, nullptr, nullptr, nullptr, nullptr}};
};

EditorSession::EditorSession(HostedPlugin& hosted) : plugin(hosted), window(std::make_unique<Window>())
{
    openEditor();
}

void EditorSession::openEditor()
{
    // No parent: a headless frame of the editor's own.
    setPlatformFactory(&headlessKit());
    if (plugin.dispatch(effEditOpen, 0, 0, nullptr) != 1) {
        setPlatformFactory(nullptr);
        throw std::runtime_error("the editor did not open");
    }
    open = true;
    auto* editor = dynamic_cast<VSTGUIEditorInterface*>(AudioEffect::fromAeffect(&plugin.effect())->getEditor());
    window->frame = editor && editor->getFrame() ? HeadlessFrame::of(editor->getFrame()) : nullptr;
    if (!window->frame)
        throw std::runtime_error("the editor opened without a headless frame");
}

void EditorSession::reopen()
{
    closeWindow();
    openWindow();
}

void EditorSession::closeWindow()
{
    plugin.dispatch(effEditClose);
    open = false;
    window->frame = nullptr;
    heldButtons = 0;
}

void EditorSession::openWindow()
{
    openEditor();
}

void EditorSession::settle() {}

EditorSession::~EditorSession()
{
    if (open)
        plugin.dispatch(effEditClose);
    setPlatformFactory(nullptr);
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

void EditorSession::controller(uint8_t number, uint8_t value)
{
    sendControlChange(plugin, number, value);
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
