// The host's window that the Win32 tests put their frames in: a plain top-level window of a class
// of the tests' own, shown at once and destroyed at the end with whatever it still holds. pump()
// runs what the queued messages ask for, as a host's loop would between two events.
#pragma once

#include <windows.h>

class Win32HostWindow {
public:
    static constexpr const wchar_t* kClassName = L"ZeqTestHost";

    Win32HostWindow(int width, int height) : handle(create(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, width, height))
    {
        ShowWindow(handle, SW_SHOW);
    }
    ~Win32HostWindow()
    {
        DestroyWindow(handle);
        pump();
    }
    Win32HostWindow(const Win32HostWindow&) = delete;
    Win32HostWindow& operator=(const Win32HostWindow&) = delete;

    // A top-level window of the tests' class, not shown.
    static HWND create(DWORD style, int width, int height)
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        // A second registration fails and leaves the first in place.
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, kClassName, L"host", style, 0, 0, width, height, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }
    static void pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    const HWND handle;
};
