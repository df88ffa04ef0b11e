// The native "EDIT" box laid over a text-edit control while it is edited. It takes the control's
// font, alignment and colours, stands s + 3 pixels high around the control's middle row (s the
// font size), and paints its background with a brush made once from the control's own picture,
// so that it blends into the bitmap window. Return, Tab and losing the keyboard end the edit
// through the control.
//
// While the box is open the frame's window is subclassed to colour the box. Its previous
// procedure is kept on that window, so frames of several plug-in instances never share one,
// and a frame window destroyed during an edit ends the edit first and dies with its own
// procedure.
#pragma once

#include <windows.h>

#include "gui/core/iplatform_text_edit.h"
#include "gui/image/crect.h"

class ZeqSystemBoxWin32 : public IPlatformTextEdit {
public:
    // Null when the edit window cannot be made.
    static ZeqSystemBoxWin32* create(HWND parentWindow, IPlatformTextEditCallback* textEdit);
    ~ZeqSystemBoxWin32() override;

    // At most maxSize - 1 bytes of UTF-8, cut before a character that does not fit.
    bool getText(char* text, int32_t maxSize) override;
    bool setText(const char* text) override;
    bool typeCharacter(char character) override;
    bool pressEditingKey(uint8_t virtualKey) override;
    // The box keeps the place it was opened at.
    bool updateSize() override { return false; }

private:
    ZeqSystemBoxWin32(HWND parentWindow, IPlatformTextEditCallback* textEdit);
    void createEditWindow();
    void paintBackgroundBrush();
    void subclassParent();
    static LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The box of an edit window, when it is one of these boxes.
    static ZeqSystemBoxWin32* boxOf(HWND editWindow);

    IPlatformTextEditCallback* textEdit;
    HWND editWindow = nullptr;
    HWND parentWindow;
    HFONT font = nullptr;
    HBITMAP backgroundBitmap = nullptr;
    HBRUSH backgroundBrush = nullptr;
    WNDPROC oldEditProc = nullptr;
    WNDPROC oldParentProc = nullptr;
    // In the frame window's coordinates.
    CRect boxRect;
};
