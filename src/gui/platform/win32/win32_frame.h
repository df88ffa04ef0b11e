// A frame's window on Windows: a child of the host's window that blits the software
// renderer's picture on WM_PAINT and turns mouse, wheel and key messages into kit events.
#pragma once

#include <windows.h>

#include "gui/core/iplatform_frame.h"
#include "gui/core/iplatform_frame_callback.h"
#include "gui/image/pixel_image.h"

class Win32Frame : public IPlatformFrame {
public:
    // Null when the window cannot be made.
    static Win32Frame* create(IPlatformFrameCallback* callback, const CRect& size, HWND parent);
    ~Win32Frame() override;

    void invalidRect(const CRect& rect) override;
    bool getCurrentMousePosition(CPoint& where) const override;
    bool getCurrentMouseButtons(CButtonState& buttons) const override;
    void* getPlatformRepresentation() const override { return window; }
    void takeKeyboardFocus() override;
    IPlatformTextEdit* createPlatformTextEdit(IPlatformTextEditCallback* textEdit) override;
    IPlatformOptionMenu* createPlatformOptionMenu() override;

    HWND handle() const { return window; }
    // The last painted picture of the whole window.
    const PixelImage& image() const { return backBuffer; }

private:
    Win32Frame(IPlatformFrameCallback* callback, const CRect& size);
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    CButtonState buttonsOf(WPARAM wParam, bool doubleClick) const;

    IPlatformFrameCallback* callback;
    HWND window = nullptr;
    PixelImage backBuffer;
    bool trackingLeave = false;
};
