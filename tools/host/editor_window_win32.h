// A top-level window whose client area hosts an editor's frame, driven with window messages
// and captured as a screenshot: what zeqhost does with a real window on Windows.
#pragma once

#include <windows.h>

#include "gui/image/pixel_image.h"

namespace zeqhost {

class EditorWindow {
public:
    EditorWindow(int width, int height, const wchar_t* title);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    HWND handle() const { return window; }
    // Handles every queued message, paints included.
    void pump();
    // What the given child window shows on screen now.
    PixelImage screenshot(HWND child);

private:
    HWND window = nullptr;
};

}  // namespace zeqhost
