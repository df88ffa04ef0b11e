#include "win32_text_edit.h"

#include <cmath>
#include <cstring>
#include <string>

#include "gui/image/cfont_desc.h"
#include "gui/image/module_instance.h"
#include "wide_text.h"

Win32TextEdit* Win32TextEdit::create(HWND parent, IPlatformTextEditCallback* callback)
{
    if (!parent || !callback)
        return nullptr;
    auto* box = new Win32TextEdit(callback);
    const CRect rect = callback->platformGetSize();
    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (callback->platformGetHoriTxtAlign() == kCenterText)
        style |= ES_CENTER;
    else if (callback->platformGetHoriTxtAlign() == kRightText)
        style |= ES_RIGHT;
    const std::wstring text = widen(callback->platformGetText());
    box->edit = CreateWindowExW(0, L"EDIT", text.c_str(), style, static_cast<int>(rect.left),
                                static_cast<int>(rect.top), static_cast<int>(rect.getWidth()),
                                static_cast<int>(rect.getHeight()), parent, nullptr, kitModule(), nullptr);
    if (!box->edit) {
        box->forget();
        return nullptr;
    }
    if (const CFontDesc* desc = callback->platformGetFont()) {
        box->font = CreateFontW(-static_cast<int>(std::trunc(desc->getSize())), 0, 0, 0,
                                (desc->getStyle() & kBoldFace) ? FW_BOLD : FW_NORMAL,
                                (desc->getStyle() & kItalicFace) ? TRUE : FALSE,
                                (desc->getStyle() & kUnderlineFace) ? TRUE : FALSE, FALSE, ANSI_CHARSET,
                                OUT_STRING_PRECIS, CLIP_STROKE_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                                widen(desc->getName()).c_str());
        SendMessageW(box->edit, WM_SETFONT, reinterpret_cast<WPARAM>(box->font), TRUE);
    }
    SetWindowLongPtrW(box->edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(box));
    SendMessageW(box->edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SendMessageW(box->edit, EM_SETSEL, 0, -1);
    SendMessageW(box->edit, EM_LIMITTEXT, 255, 0);
    box->oldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(box->edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32TextEdit::editProc)));
    SetFocus(box->edit);
    return box;
}

Win32TextEdit::~Win32TextEdit()
{
    if (edit) {
        // The box may be released from inside its own window procedure (Return, kill focus):
        // hide and detach it now, let the window close itself once that call has returned.
        SetWindowLongPtrW(edit, GWLP_USERDATA, 0);
        if (oldProc)
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldProc));
        SendMessageW(edit, WM_SETFONT, 0, FALSE);
        ShowWindow(edit, SW_HIDE);
        PostMessageW(edit, WM_CLOSE, 0, 0);
    }
    if (font)
        DeleteObject(font);
}

bool Win32TextEdit::getText(char* text, int32_t maxSize)
{
    if (!edit || !text || maxSize <= 0)
        return false;
    std::wstring wide(static_cast<size_t>(maxSize), L'\0');
    const int length = GetWindowTextW(edit, wide.data(), maxSize);
    wide.resize(static_cast<size_t>(std::max(0, length)));
    std::string utf8 = narrow(wide);
    size_t cut = std::min(utf8.size(), static_cast<size_t>(maxSize - 1));
    while (cut > 0 && cut < utf8.size() && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    std::memcpy(text, utf8.data(), cut);
    text[cut] = 0;
    return true;
}

bool Win32TextEdit::setText(const char* text)
{
    return edit && SetWindowTextW(edit, widen(text ? text : "").c_str()) != 0;
}

bool Win32TextEdit::updateSize()
{
    if (!edit)
        return false;
    const CRect rect = callback->platformGetSize();
    return MoveWindow(edit, static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.getWidth()),
                      static_cast<int>(rect.getHeight()), TRUE) != 0;
}

LRESULT CALLBACK Win32TextEdit::editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* box = reinterpret_cast<Win32TextEdit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!box)
        return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC previous = box->oldProc;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KILLFOCUS:
        box->callback->platformLooseFocus(false);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            box->callback->platformLooseFocus(true);
            return 0;
        }
        if (wParam == VK_TAB || wParam == VK_ESCAPE) {
            VstKeyCode key;
            key.virt = wParam == VK_TAB ? VKEY_TAB : VKEY_ESCAPE;
            key.modifier = GetKeyState(VK_SHIFT) < 0 ? MODIFIER_SHIFT : 0;
            if (box->callback->platformOnKeyDown(key))
                return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == '\r' || wParam == '\t' || wParam == 27)
            return 0;  // handled as keys; no beep
        break;
    default:
        break;
    }
    return CallWindowProcW(previous, window, message, wParam, lParam);
}
