// A plug-in's editor opened the way a host opens it (effEditOpen) and driven with a user's
// mouse and wheel: in a real window on Windows, headless on Linux, where the editor is linked
// into zeqhost and draws into a picture.
#pragma once

#include <cstdint>
#include <memory>

#include "gui/image/pixel_image.h"

namespace zeqhost {

class HostedPlugin;

// The script's clock: the tick count the editor reads starts here, where a running system's
// might, and moves only with the script's idles, a host's idle call every kIdleEveryMs.
constexpr uint32_t kScriptClockStartMs = 1000000;
constexpr uint32_t kIdleEveryMs = 10;

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool right = false;  // the right button instead of the left
};

class EditorSession {
public:
    // Throws std::runtime_error when the editor does not open.
    explicit EditorSession(HostedPlugin& plugin);
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    void move(int x, int y);
    void down(int x, int y, const Modifiers& modifiers);
    void up(int x, int y);
    void doubleClick(int x, int y);
    void wheel(int x, int y, int notches);
    // Lets the editor's timers and idle run for ms milliseconds. The script's clock moves only
    // here: the other steps take no time, so a script's timings are the same on every system.
    // The plug-in's tick count is that clock, on Linux and on Windows alike.
    void idle(uint32_t ms);
    // A controller message on channel 1 through the effect's processEvents.
    void controller(uint8_t number, uint8_t value);
    // Closes the editor and opens it again in the same place (effEditClose, effEditOpen), as a
    // host does when the user shuts its window and opens it again. Throws when it does not open.
    void reopen();
    // The two halves of reopen, so that the host can act on the effect between them.
    void closeWindow();
    void openWindow();
    // After a host call made straight to the plug-in: the window takes what it was sent.
    void settle();
    PixelImage shot();
    // Closes the editor (effEditClose); answers whether it left no window or timer behind.
    bool close();

private:
    struct Window;
    // effEditOpen into the session's window; throws when the editor does not open there.
    void openEditor();
    HostedPlugin& plugin;
    std::unique_ptr<Window> window;
    int32_t heldButtons = 0;
    bool open = false;
};

}  // namespace zeqhost
