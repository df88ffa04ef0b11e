/*
 * Hosts a kit frame in a child window of its own class. create registers the class once and makes
 * the window with the frame as its creation parameter, and windowProc routes each message to that
 * frame's handle. Painting draws the dirty area into an RGBA back buffer through the kit callback,
 * then copies that area to the device as BGRA. Mouse, wheel and key messages are turned into kit
 * button states and key codes and forwarded to the same callback.
 */
#include "win32_frame.h"

#include <windowsx.h>

#include <vector>

#include "gui/image/cdraw_context.h"
#include "gui/image/module_instance.h"
#include "win32_key_code.h"
#include "win32_option_menu.h"
#include "win32_text_edit.h"

namespace {

const wchar_t* const kWindowClass = L"ZeqGuiFrame";

ATOM registerClass(WNDPROC procedure)
{
    // The atom is cached for the process; a failed registration leaves it at 0, so the next call
    // tries again.
    static ATOM atom = 0;
    if (atom)
        return atom;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // CS_DBLCLKS makes the window receive the double-click messages that handle() turns into
    // kDoubleClick.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = kitModule();
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kWindowClass;
    atom = RegisterClassExW(&windowClass);
    return atom;
}

}  // namespace

Win32Frame* Win32Frame::create(IPlatformFrameCallback* callback, const CRect& size, HWND parent)
{
    // Without a parent window, no frame is made.
    if (!parent || !registerClass(&Win32Frame::windowProc))
        return nullptr;
    // The frame pointer goes in as lpCreateParams, so windowProc can bind the window to this
    // frame.
    auto* frame = new Win32Frame(callback, size);
    frame->window = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                    static_cast<int>(size.left), static_cast<int>(size.top),
                                    static_cast<int>(size.getWidth()), static_cast<int>(size.getHeight()), parent,
                                    nullptr, kitModule(), frame);
    // The window member is set only after CreateWindowExW returns, so messages sent during
    // creation go to DefWindowProcW.
    if (!frame->window) {
        // If the window could not be made, the frame is released with forget and the caller gets
        // null.
        frame->forget();
        return nullptr;
    }
    return frame;
}

Win32Frame::Win32Frame(IPlatformFrameCallback* owner, const CRect& size)
    : callback(owner), backBuffer(static_cast<int32_t>(size.getWidth()), static_cast<int32_t>(size.getHeight()))
{
}

Win32Frame::~Win32Frame()
{
    if (window) {
        // Clearing the user data first sends the messages that arrive during DestroyWindow to
        // DefWindowProcW instead of to a frame being torn down.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
}

void Win32Frame::invalidRect(const CRect& rect)
{
    // Right and bottom are rounded up so a fractional edge is still repainted: 10.2 becomes 11,
    // while an exact 10 stays 10. Left and top truncate.
    const RECT area{static_cast<LONG>(rect.left), static_cast<LONG>(rect.top), static_cast<LONG>(rect.right + 0.999),
                    static_cast<LONG>(rect.bottom + 0.999)};
    // FALSE asks for no background erase.
    InvalidateRect(window, &area, FALSE);
}

void Win32Frame::takeKeyboardFocus()
{
    if (window)
        SetFocus(window);
}

bool Win32Frame::getCurrentMousePosition(CPoint& where) const
{
    POINT point;
    // The cursor position is converted to client coordinates, which are the frame's own; if either
    // call fails, the answer is false.
    if (!GetCursorPos(&point) || !ScreenToClient(window, &point))
        return false;
    where = CPoint(point.x, point.y);
    return true;
}

bool Win32Frame::getCurrentMouseButtons(CButtonState& buttons) const
{
    // With swapped buttons the physical right button is the primary one, so the keys are read
    // crosswise to map them onto kLButton and kRButton.
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    int32_t bits = 0;
    // A negative value means the high bit is set, that is, the button or key is down now.
    if (GetAsyncKeyState(swapped ? VK_RBUTTON : VK_LBUTTON) < 0)
        bits |= kLButton;
    if (GetAsyncKeyState(swapped ? VK_LBUTTON : VK_RBUTTON) < 0)
        bits |= kRButton;
    if (GetAsyncKeyState(VK_MBUTTON) < 0)
        bits |= kMButton;
    if (GetAsyncKeyState(VK_SHIFT) < 0)
        bits |= kShift;
    if (GetAsyncKeyState(VK_CONTROL) < 0)
        bits |= kControl;
    if (GetAsyncKeyState(VK_MENU) < 0)
        bits |= kAlt;
    buttons = CButtonState(bits);
    return true;
}

IPlatformTextEdit* Win32Frame::createPlatformTextEdit(IPlatformTextEditCallback* textEdit)
{
    return ZeqSystemBoxWin32::create(window, textEdit);
}

IPlatformOptionMenu* Win32Frame::createPlatformOptionMenu()
{
    return new Win32OptionMenu(window);
}

// The button, Shift and Control bits come from the message's wParam. Alt is not included there, so
// it is read from the key state at the time of the message.
CButtonState Win32Frame::buttonsOf(WPARAM wParam, bool doubleClick) const
{
    int32_t bits = 0;
    if (wParam & MK_LBUTTON)
        bits |= kLButton;
    if (wParam & MK_RBUTTON)
        bits |= kRButton;
    if (wParam & MK_MBUTTON)
        bits |= kMButton;
    if (wParam & MK_SHIFT)
        bits |= kShift;
    if (wParam & MK_CONTROL)
        bits |= kControl;
    if (GetKeyState(VK_MENU) < 0)
        bits |= kAlt;
    if (doubleClick)
        bits |= kDoubleClick;
    return CButtonState(bits);
}

void Win32Frame::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    const RECT& area = ps.rcPaint;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width > 0 && height > 0) {
        // The callback draws into the full-size back buffer, and only the dirty area is converted
        // and sent to the device.
        CDrawContext context(backBuffer, CRect(0, 0, backBuffer.width, backBuffer.height));
        callback->platformDrawRect(&context, CRect(area.left, area.top, area.right, area.bottom));
        // The device takes bottom-up BGR(A) rows; convert just the painted area.
        std::vector<uint8_t> bgra(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int sx = area.left + x, sy = area.top + y;
                // Pixels outside the back buffer stay zero in the copy.
                if (!backBuffer.contains(sx, sy))
                    continue;
                const uint8_t* p = backBuffer.at(sx, sy);
                uint8_t* q = &bgra[(static_cast<size_t>(y) * width + x) * 4];
                q[0] = p[2];
                q[1] = p[1];
                q[2] = p[0];
                // Alpha is set to 255, so every pixel in the device copy is opaque.
                q[3] = 255;
            }
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height makes the rows top-down, matching how the bgra rows were filled.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        // The source starts at 0,0 and covers all rows, because the bgra buffer holds just the
        // painted area, placed at its left and top.
        SetDIBitsToDevice(dc, area.left, area.top, width, height, 0, 0, 0, height, bgra.data(), &info,
                          DIB_RGB_COLORS);
    }
    // EndPaint runs even for an empty area, ending the paint cycle that BeginPaint opened.
    EndPaint(window, &ps);
}

LRESULT CALLBACK Win32Frame::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE carries the creation parameter; storing it here binds the window to its frame
    // for the messages that follow.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* frame = reinterpret_cast<Win32Frame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before create stores the window, or after the destructor clears the
    // user data, get the default handling.
    if (!frame || !frame->window)
        return DefWindowProcW(window, message, wParam, lParam);
    return frame->handle(message, wParam, lParam);
}

LRESULT Win32Frame::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    const SharedPointerScope<Win32Frame> keep(this);
    // Mouse messages carry client coordinates; wheel messages carry screen coordinates and convert
    // their own.
    CPoint where(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        // Answering 1 skips the default background erase, since paint covers the area itself.
        return 1;
    case WM_GETDLGCODE:
        // DLGC_WANTALLKEYS makes the frame receive every key, including Tab, Return and the
        // arrows, even inside a dialog.
        return DLGC_WANTALLKEYS;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
        const bool doubleClick =
            message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
        // Capture keeps the moves and the release coming to this window while a button is held
        // outside it.
        SetCapture(window);
        callback->platformOnMouseDown(where, buttonsOf(wParam, doubleClick));
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        // An up message's wParam no longer includes the released button, so capture ends only when
        // no button is still held.
        if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
            ReleaseCapture();
        callback->platformOnMouseUp(where, buttonsOf(wParam, false));
        return 0;
    case WM_MOUSEMOVE:
        // TME_LEAVE asks for one WM_MOUSELEAVE; tracking is set up again on the first move after
        // each leave.
        if (!trackingLeave) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
            trackingLeave = TrackMouseEvent(&track) != 0;
        }
        callback->platformOnMouseMoved(where, buttonsOf(wParam, false));
        return 0;
    case WM_MOUSELEAVE:
        trackingLeave = false;
        callback->platformOnMouseExited(where, CButtonState());
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(window, &point);
        // One notch (WHEEL_DELTA) gives 1.0, and a finer wheel reports fractions of a notch.
        const float distance = static_cast<float>(GET_WHEEL_DELTA_WPARAM(wParam)) / WHEEL_DELTA;
        const CMouseWheelAxis axis = message == WM_MOUSEHWHEEL ? kMouseWheelAxisX : kMouseWheelAxisY;
        // Only the modifier bits go with the wheel, taken from the key-state word of wParam.
        const CButtonState modifiers(buttonsOf(GET_KEYSTATE_WPARAM(wParam), false).getModifierState());
        // A wheel event the kit does not take falls through to DefWindowProcW.
        if (callback->platformOnMouseWheel(CPoint(point.x, point.y), axis, distance, modifiers))
            return 0;
        break;
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
        VstKeyCode key = keyCodeOf(wParam);
        // Keys that keyCodeOf cannot map are left to the default handling.
        if (key.virt == 0 && key.character == 0)
            break;
        const bool taken = message == WM_KEYDOWN ? callback->platformOnKeyDown(key) : callback->platformOnKeyUp(key);
        if (taken)
            return 0;
        break;
    }
    default:
        break;
    }
    // Messages the frame does not take, or does not handle at all, get the default window
    // handling.
    return DefWindowProcW(window, message, wParam, lParam);
}
