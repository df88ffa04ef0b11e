// The native "EDIT" box laid over a text-edit control: the control's font, colours and
// alignment; Return, Tab and losing the keyboard end the edit through the control.
#pragma once

#include <windows.h>

#include "gui/core/iplatform_text_edit.h"

class Win32TextEdit : public IPlatformTextEdit {
public:
    // Null when the box cannot be made.
    static Win32TextEdit* create(HWND parent, IPlatformTextEditCallback* callback);
    ~Win32TextEdit() override;

    bool getText(char* text, int32_t maxSize) override;
    bool setText(const char* text) override;
    bool updateSize() override;

private:
    explicit Win32TextEdit(IPlatformTextEditCallback* callback) : callback(callback) {}
    static LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    IPlatformTextEditCallback* callback;
    HWND edit = nullptr;
    HFONT font = nullptr;
    WNDPROC oldProc = nullptr;
};
