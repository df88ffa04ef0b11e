#include "win32_text_edit.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "gui/core/cview.h"
#include "gui/image/cfont_desc.h"
#include "gui/image/coffscreen_context.h"
#include "gui/image/module_instance.h"
#include "vst/vst_key_code.h"
#include "win32_key_code.h"
#include "wide_text.h"
#include "win32_bitmap.h"

namespace {

// Window properties of a frame window while a box subclasses it.
const wchar_t* const kPreviousProcProperty = L"ZeqSystemBox.previousProc";
const wchar_t* const kBoxProperty = L"ZeqSystemBox.box";

// Whole pixels of a coordinate, truncated; NaN gives 0 and far values stay inside int.
int pixels(double coordinate)
{
    if (std::isnan(coordinate))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(coordinate), -1.0e6, 1.0e6));
}

// A font size the box can be laid out with: not a number, infinite or negative gives 0.
double usableFontSize(const CFontDesc& desc)
{
    const double size = desc.getSize();
    return size >= 0 && std::isfinite(size) ? size : 0.0;
}

}  // namespace

ZeqSystemBoxWin32* ZeqSystemBoxWin32::create(HWND parentWindow, IPlatformTextEditCallback* textEdit)
{
    if (!parentWindow || !textEdit)
        return nullptr;
    auto* box = new ZeqSystemBoxWin32(parentWindow, textEdit);
    if (!box->editWindow) {
        box->forget();
        return nullptr;
    }
    return box;
}

ZeqSystemBoxWin32::ZeqSystemBoxWin32(HWND parent, IPlatformTextEditCallback* callback)
    : textEdit(callback), parentWindow(parent)
{
    createEditWindow();
    if (!editWindow)
        return;
    SetWindowLongPtrW(editWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(editWindow, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SendMessageW(editWindow, EM_SETSEL, 0, -1);
    SendMessageW(editWindow, EM_LIMITTEXT, 255, 0);
    SetFocus(editWindow);
    oldEditProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(editWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ZeqSystemBoxWin32::editProc)));
    paintBackgroundBrush();
    subclassParent();
}

void ZeqSystemBoxWin32::createEditWindow()
{
    const CFontDesc& desc = *textEdit->platformGetFont();
    const double size = usableFontSize(desc);
    const CRect field = textEdit->platformGetSize();
    const double middle = std::trunc((field.top + field.bottom) * 0.5);
    boxRect = CRect(field.left, middle - size * 0.5 - 1, field.right, middle + size * 0.5 + 2);

    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (textEdit->platformGetHoriTxtAlign() == kCenterText)
        style |= ES_CENTER;
    else if (textEdit->platformGetHoriTxtAlign() == kRightText)
        style |= ES_RIGHT;
    const std::wstring text = widen(textEdit->platformGetText());
    editWindow = CreateWindowExW(0, L"EDIT", text.c_str(), style, pixels(boxRect.left), pixels(boxRect.top),
                                 pixels(boxRect.right - boxRect.left), pixels(boxRect.bottom - boxRect.top),
                                 parentWindow, nullptr, kitModule(), nullptr);
    if (!editWindow)
        return;

    LOGFONTW logFont{};
    logFont.lfHeight = -pixels(size);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = ANSI_CHARSET;
    logFont.lfOutPrecision = OUT_STRING_PRECIS;
    logFont.lfClipPrecision = CLIP_STROKE_PRECIS;
    logFont.lfQuality = DEFAULT_QUALITY;
    logFont.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::wcsncpy(logFont.lfFaceName, widen(desc.getName()).c_str(), LF_FACESIZE - 1);
    font = CreateFontIndirectW(&logFont);
    SendMessageW(editWindow, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void ZeqSystemBoxWin32::paintBackgroundBrush()
{
    auto* view = dynamic_cast<CView*>(textEdit);
    if (!view)
        return;
    COffscreenContext* offscreen = COffscreenContext::create(view->getFrame(), pixels(boxRect.right - boxRect.left),
                                                             pixels(boxRect.bottom - boxRect.top));
    if (!offscreen)
        return;
    // The control draws itself (only its background while edited) with the box's top-left
    // corner at the offscreen's origin, where the brush starts.
    CPoint corner(pixels(boxRect.left), pixels(boxRect.top));
    view->frameToLocal(corner);
    const CRect shown = view->getViewSize();
    CRect moved = shown;
    moved.offset(-pixels(corner.x), -pixels(corner.y));
    view->setViewSize(moved, false);
    view->draw(offscreen);
    view->setViewSize(shown, false);
    backgroundBitmap = createHBitmap(*offscreen->getBitmap());
    if (backgroundBitmap)
        backgroundBrush = CreatePatternBrush(backgroundBitmap);
    offscreen->forget();
}

void ZeqSystemBoxWin32::subclassParent()
{
    // Never twice on one window: the previous procedure would become this one, calling itself.
    // The box already there colours every box of the window.
    if (GetPropW(parentWindow, kPreviousProcProperty))
        return;
    oldParentProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(parentWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ZeqSystemBoxWin32::parentProc)));
    SetPropW(parentWindow, kPreviousProcProperty, reinterpret_cast<HANDLE>(oldParentProc));
    SetPropW(parentWindow, kBoxProperty, reinterpret_cast<HANDLE>(this));
}

ZeqSystemBoxWin32::~ZeqSystemBoxWin32()
{
    if (parentWindow && oldParentProc) {
        SetWindowLongPtrW(parentWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldParentProc));
        RemovePropW(parentWindow, kPreviousProcProperty);
        RemovePropW(parentWindow, kBoxProperty);
    }
    if (editWindow) {
        // Restored first, so the messages of its destruction (the lost keyboard among them)
        // never come back into this box.
        if (oldEditProc)
            SetWindowLongPtrW(editWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldEditProc));
        DestroyWindow(editWindow);
    }
    if (font)
        DeleteObject(font);
    if (backgroundBrush)
        DeleteObject(backgroundBrush);
    if (backgroundBitmap)
        DeleteObject(backgroundBitmap);
}

bool ZeqSystemBoxWin32::getText(char* text, int32_t maxSize)
{
    if (!editWindow || !text || maxSize <= 0)
        return false;
    std::wstring wide(static_cast<size_t>(maxSize), L'\0');
    const int length = GetWindowTextW(editWindow, wide.data(), maxSize);
    wide.resize(static_cast<size_t>(std::max(0, length)));
    // A pair of UTF-16 units cut in half is dropped whole.
    if (!wide.empty() && wide.back() >= 0xD800 && wide.back() <= 0xDBFF)
        wide.pop_back();
    const std::string utf8 = narrow(wide);
    size_t cut = std::min(utf8.size(), static_cast<size_t>(maxSize - 1));
    while (cut > 0 && cut < utf8.size() && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    std::copy_n(utf8.data(), cut, text);
    text[cut] = 0;
    return true;
}

bool ZeqSystemBoxWin32::setText(const char* text)
{
    return editWindow && SetWindowTextW(editWindow, widen(text ? text : "").c_str()) != 0;
}

bool ZeqSystemBoxWin32::typeCharacter(char character)
{
    if (!editWindow)
        return false;
    // As the keyboard would: the box's own handling places it at the caret.
    SendMessageW(editWindow, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(character)), 1);
    return true;
}

bool ZeqSystemBoxWin32::pressEditingKey(uint8_t virtualKey)
{
    const WPARAM key = virtualKeyOf(virtualKey);
    if (!editWindow || key == 0)
        return false;
    // As the keyboard would: the key, and for Backspace the character the key makes, which is
    // what the box erases on.
    SendMessageW(editWindow, WM_KEYDOWN, key, 1);
    if (key == VK_BACK)
        SendMessageW(editWindow, WM_CHAR, VK_BACK, 1);
    return true;
}

ZeqSystemBoxWin32* ZeqSystemBoxWin32::boxOf(HWND window)
{
    const auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    if (procedure != &ZeqSystemBoxWin32::editProc)
        return nullptr;
    return reinterpret_cast<ZeqSystemBoxWin32*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK ZeqSystemBoxWin32::editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* box = reinterpret_cast<ZeqSystemBoxWin32*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!box)
        return DefWindowProcW(window, message, wParam, lParam);
    // The handlers below may end the edit, which releases the box and destroys this window;
    // they answer at once and touch neither afterwards.
    const WNDPROC previous = box->oldEditProc;
    IPlatformTextEditCallback* edit = box->textEdit;
    switch (message) {
    case WM_KILLFOCUS:
        edit->platformLooseFocus(false);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            edit->platformLooseFocus(true);
            return 0;
        }
        if (wParam == VK_TAB) {
            VstKeyCode key;
            key.virt = VKEY_TAB;
            key.modifier = GetKeyState(VK_SHIFT) < 0 ? MODIFIER_SHIFT : 0;
            if (edit->platformOnKeyDown(key))
                return 0;
        }
        break;
    default:
        break;
    }
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

LRESULT CALLBACK ZeqSystemBoxWin32::parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, kPreviousProcProperty));
    switch (message) {
    case WM_CTLCOLOREDIT:
        if (ZeqSystemBoxWin32* box = boxOf(reinterpret_cast<HWND>(lParam))) {
            if (!box->backgroundBrush)
                break;
            const auto dc = reinterpret_cast<HDC>(wParam);
            const CColor text = box->textEdit->platformGetFontColor();
            const CColor back = box->textEdit->platformGetBackColor();
            SetTextColor(dc, RGB(text.red, text.green, text.blue));
            SetBkColor(dc, RGB(back.red, back.green, back.blue));
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(box->backgroundBrush);
        }
        break;
    case WM_DESTROY:
        // The window goes while a box is open: the edit ends now, which also gives the window
        // its own procedure back.
        if (auto* box = static_cast<ZeqSystemBoxWin32*>(GetPropW(window, kBoxProperty)))
            box->textEdit->platformLooseFocus(false);
        break;
    default:
        break;
    }
    return previous ? CallWindowProcW(previous, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}
