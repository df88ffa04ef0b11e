/*
 * Gives an editor a real, shown top-level window to open into, runs that thread's message queue on
 * demand, and reads back what a child window shows on screen. The window's class uses the default
 * window procedure, so the host window itself handles nothing: messages sent to the editor's child
 * go to the child's own procedure, and pump only drains the queue. screenshot reads straight from
 * the child's device context, so the child must have painted first.
 */
#include "editor_window_win32.h"

#include <stdexcept>
#include <vector>

namespace zeqhost {

namespace {

const wchar_t* const kHostClass = L"ZeqHostEditorWindow";

void registerHostClass()
{
    // Set only when RegisterClassExW succeeds, so a failed registration is tried again when the
    // next window is made.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kHostClass;
    registered = RegisterClassExW(&windowClass) != 0;
}

}  // namespace

EditorWindow::EditorWindow(int width, int height, const wchar_t* title)
{
    registerHostClass();
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    RECT frame{0, 0, width, height};
    // Grows the rectangle by the caption and borders, so that the client area, where the editor
    // sits, is exactly width by height.
    AdjustWindowRect(&frame, style, FALSE);
    window = CreateWindowExW(0, kHostClass, title, style, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                             nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw std::runtime_error("cannot create the editor window");
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    pump();
}

EditorWindow::~EditorWindow()
{
    DestroyWindow(window);
    pump();
}

void EditorWindow::pump()
{
    MSG message;
    // A null window takes messages for every window of this thread, the plug-in's child included;
    // the loop returns as soon as the queue is empty and never waits.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

PixelImage EditorWindow::screenshot(HWND child)
{
    RECT client;
    GetClientRect(child, &client);
    const int width = client.right, height = client.bottom;
    PixelImage image(width, height);
    HDC source = GetDC(child);
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so that row y starts at y * width * 4 bytes, as
    // the loop below reads it.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // Lets the copy finish before the pixels are read through bits.
    GdiFlush();
    const auto* bgra = static_cast<const uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = bgra + (static_cast<size_t>(y) * width + x) * 4;
            uint8_t* q = image.at(x, y);
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
            q[3] = 255;
        }
    }
    // The earlier bitmap goes back into the DC first, because a bitmap still selected into a DC
    // cannot be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(child, source);
    return image;
}

}  // namespace zeqhost
