// Windows: the plug-in's editor in a real top-level window, driven with window messages and
// captured from the screen.
#include <stdexcept>

#include "editor_session.h"
#include "editor_window_win32.h"
#include "hosted_plugin.h"
#include "midi_feed.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

constexpr uint32_t kIdleEveryMs = 10;

LPARAM pointAt(int x, int y)
{
    return MAKELPARAM(x, y);
}

// The pointer itself goes there too: the editor asks the system where the mouse is (its idle's
// hover texts and hint line), not only the messages.
void placeCursor(HWND frame, int x, int y)
{
    POINT screen{x, y};
    ClientToScreen(frame, &screen);
    SetCursorPos(screen.x, screen.y);
}

}  // namespace

struct EditorSession::Window {
    EditorWindow host{870, 583, L"zeqhost editor-shot"};
    HWND frame = nullptr;
    // The script's clock: the tick count at the opening plus every idle so far. Each step after
    // an idle starts at the tick its idle ends on, as on Linux, where the clock moves only then.
    DWORD scriptStart = 0;
    DWORD scriptMs = 0;
};

EditorSession::EditorSession(HostedPlugin& hosted) : plugin(hosted), window(std::make_unique<Window>())
{
    if (plugin.dispatch(effEditOpen, 0, 0, window->host.handle()) != 1)
        throw std::runtime_error("the editor did not open");
    open = true;
    window->frame = GetWindow(window->host.handle(), GW_CHILD);
    if (!window->frame)
        throw std::runtime_error("the editor opened without a window");
    window->host.pump();
    window->scriptStart = GetTickCount();
}

EditorSession::~EditorSession()
{
    if (open)
        plugin.dispatch(effEditClose);
}

void EditorSession::move(int x, int y)
{
    const WPARAM keys = (heldButtons & 1 ? MK_LBUTTON : 0) | (heldButtons & 2 ? MK_RBUTTON : 0) |
                        (heldButtons & 4 ? MK_SHIFT : 0) | (heldButtons & 8 ? MK_CONTROL : 0);
    placeCursor(window->frame, x, y);
    SendMessageW(window->frame, WM_MOUSEMOVE, keys, pointAt(x, y));
    window->host.pump();
}

void EditorSession::down(int x, int y, const Modifiers& modifiers)
{
    // The low bits remember what is held for the moves of a drag.
    heldButtons = (modifiers.right ? 2 : 1) | (modifiers.shift ? 4 : 0) | (modifiers.control ? 8 : 0);
    const WPARAM keys = (modifiers.right ? MK_RBUTTON : MK_LBUTTON) | (modifiers.shift ? MK_SHIFT : 0) |
                        (modifiers.control ? MK_CONTROL : 0);
    placeCursor(window->frame, x, y);
    SendMessageW(window->frame, modifiers.right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, keys, pointAt(x, y));
    window->host.pump();
}

void EditorSession::up(int x, int y)
{
    placeCursor(window->frame, x, y);
    SendMessageW(window->frame, heldButtons & 2 ? WM_RBUTTONUP : WM_LBUTTONUP, 0, pointAt(x, y));
    heldButtons = 0;
    window->host.pump();
}

void EditorSession::doubleClick(int x, int y)
{
    down(x, y, {});
    up(x, y);
    SendMessageW(window->frame, WM_LBUTTONDBLCLK, MK_LBUTTON, pointAt(x, y));
    SendMessageW(window->frame, WM_LBUTTONUP, 0, pointAt(x, y));
    window->host.pump();
}

void EditorSession::wheel(int x, int y, int notches)
{
    POINT screen{x, y};
    ClientToScreen(window->frame, &screen);
    SendMessageW(window->frame, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<short>(notches * WHEEL_DELTA)),
                 MAKELPARAM(screen.x, screen.y));
    window->host.pump();
}

void EditorSession::idle(uint32_t ms)
{
    window->scriptMs += ms;
    const DWORD end = window->scriptStart + window->scriptMs;
    const auto left = [end] { return static_cast<LONG>(end - GetTickCount()); };
    while (left() > static_cast<LONG>(kIdleEveryMs)) {
        plugin.dispatch(effEditIdle);
        window->host.pump();
        Sleep(kIdleEveryMs);
    }
    plugin.dispatch(effEditIdle);
    window->host.pump();
    // The last stretch waits without sleeping, so the next step comes right on the tick it is due.
    while (left() > 0) {
    }
}

void EditorSession::controller(uint8_t number, uint8_t value)
{
    sendControlChange(plugin, number, value);
    window->host.pump();
}

PixelImage EditorSession::shot()
{
    // Painted now and whole: the screen holds what the window drew.
    RedrawWindow(window->frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    window->host.pump();
    return window->host.screenshot(window->frame);
}

bool EditorSession::close()
{
    plugin.dispatch(effEditClose);
    open = false;
    window->host.pump();
    return GetWindow(window->host.handle(), GW_CHILD) == nullptr;
}

}  // namespace zeqhost
