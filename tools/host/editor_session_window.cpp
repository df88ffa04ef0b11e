// Windows: the plug-in's editor in a real top-level window, driven with window messages and
// captured from the screen.
#include <stdexcept>

#include "editor_session.h"
#include "editor_window_win32.h"
#include "hosted_plugin.h"
#include "import_replacement_win32.h"
#include "midi_feed.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

// What the script has the user hold, in the low bits of EditorSession::heldButtons.
constexpr int32_t kHeldLeft = 1, kHeldRight = 2, kHeldShift = 4, kHeldControl = 8, kHeldAlt = 16;

// The DLL asks the system for the time and for the keys and buttons held; while the editor is
// open it asks the script instead, as the editor linked into zeqhost does on Linux. One session
// at a time: the replacement functions have no other way to find it.
struct ScriptState {
    DWORD ticks = kScriptClockStartMs;
    int32_t held = 0;
};
ScriptState script;

DWORD WINAPI scriptTickCount()
{
    return script.ticks;
}

SHORT WINAPI scriptKeyState(int key)
{
    int32_t bit = 0;
    switch (key) {
    case VK_LBUTTON: bit = kHeldLeft; break;
    case VK_RBUTTON: bit = kHeldRight; break;
    case VK_SHIFT: bit = kHeldShift; break;
    case VK_CONTROL: bit = kHeldControl; break;
    case VK_MENU: bit = kHeldAlt; break;
    default: break;
    }
    return (script.held & bit) ? static_cast<SHORT>(0x8000) : 0;
}

using AnyFunction = void (*)();

WPARAM keysOf(int32_t held)
{
    return (held & kHeldLeft ? MK_LBUTTON : 0) | (held & kHeldRight ? MK_RBUTTON : 0) |
           (held & kHeldShift ? MK_SHIFT : 0) | (held & kHeldControl ? MK_CONTROL : 0);
}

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

HMODULE moduleOf(HostedPlugin& plugin)
{
    return moduleHolding(reinterpret_cast<const void*>(plugin.effect().dispatcher));
}

}  // namespace

struct EditorSession::Window {
    // The plug-in calls none of them before the editor opens: the script starts afresh here.
    explicit Window(HMODULE plugin)
        : clock(plugin, "GetTickCount", reinterpret_cast<AnyFunction>(&scriptTickCount)),
          keys(plugin, "GetKeyState", reinterpret_cast<AnyFunction>(&scriptKeyState)),
          asyncKeys(plugin, "GetAsyncKeyState", reinterpret_cast<AnyFunction>(&scriptKeyState))
    {
        script = ScriptState{};
    }
    ImportReplacement clock;
    ImportReplacement keys;
    ImportReplacement asyncKeys;
    EditorWindow host{870, 583, L"zeqhost editor-shot"};
    HWND frame = nullptr;
};

EditorSession::EditorSession(HostedPlugin& hosted) : plugin(hosted), window(std::make_unique<Window>(moduleOf(hosted)))
{
    openEditor();
}

void EditorSession::openEditor()
{
    if (plugin.dispatch(effEditOpen, 0, 0, window->host.handle()) != 1)
        throw std::runtime_error("the editor did not open");
    open = true;
    window->frame = GetWindow(window->host.handle(), GW_CHILD);
    if (!window->frame)
        throw std::runtime_error("the editor opened without a window");
    window->host.pump();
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
    script.held = 0;
    window->host.pump();
}

void EditorSession::openWindow()
{
    // Into the same host window, as a host shows its editor window again.
    openEditor();
}

void EditorSession::settle()
{
    window->host.pump();
}

EditorSession::~EditorSession()
{
    if (open)
        plugin.dispatch(effEditClose);
}

void EditorSession::move(int x, int y)
{
    placeCursor(window->frame, x, y);
    SendMessageW(window->frame, WM_MOUSEMOVE, keysOf(heldButtons), pointAt(x, y));
    window->host.pump();
}

void EditorSession::down(int x, int y, const Modifiers& modifiers)
{
    heldButtons = (modifiers.right ? kHeldRight : kHeldLeft) | (modifiers.shift ? kHeldShift : 0) |
                  (modifiers.control ? kHeldControl : 0) | (modifiers.alt ? kHeldAlt : 0);
    script.held = heldButtons;
    placeCursor(window->frame, x, y);
    SendMessageW(window->frame, modifiers.right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, keysOf(heldButtons), pointAt(x, y));
    window->host.pump();
}

void EditorSession::up(int x, int y)
{
    const UINT message = heldButtons & kHeldRight ? WM_RBUTTONUP : WM_LBUTTONUP;
    heldButtons = 0;
    script.held = 0;
    placeCursor(window->frame, x, y);
    SendMessageW(window->frame, message, 0, pointAt(x, y));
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
    // The kit's window timers run on real time: each step of the script's clock takes at least
    // as long for real, so they fire about when the script says.
    for (uint32_t passed = 0; passed < ms; passed += kIdleEveryMs) {
        script.ticks += kIdleEveryMs;
        plugin.dispatch(effEditIdle);
        window->host.pump();
        Sleep(kIdleEveryMs);
    }
    plugin.dispatch(effEditIdle);
    window->host.pump();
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
