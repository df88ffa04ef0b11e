// The product's editor window in a real host window under wine: a click takes the keyboard from
// the host's other windows before it reaches a control, and a host window that is none opens
// nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include "editor/window/product_editor.h"
#include "gui/core/cframe.h"
#include "platform/win32_host_window.h"
#include "product_fixture.h"

namespace {

class Win32EditorWindow : public ::testing::Test, protected ProductFixture {
protected:
    Win32EditorWindow()
    {
        // A window of the host's own that holds the keyboard, as a host's track list would.
        hostField = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 880, 10, 100, 20, hostWindow.handle,
                                    nullptr, GetModuleHandleW(nullptr), nullptr);
        build();
        pump();
    }
    ~Win32EditorWindow() override { destroy(); }
    static void pump() { Win32HostWindow::pump(); }

    Win32HostWindow hostWindow{1000, 700};
    HWND hostField = nullptr;
};

TEST_F(Win32EditorWindow, AClickMovesTheKeyboardToTheEditorsWindow)
{
    ASSERT_EQ(dispatch(effEditOpen, 0, 0, hostWindow.handle), 1);
    auto* editor = static_cast<ZeqNimbarEditor*>(effect->getEditor());
    const auto frameWindow = static_cast<HWND>(editor->getFrame()->getSystemWindow());
    ASSERT_NE(frameWindow, nullptr);
    EXPECT_EQ(GetParent(frameWindow), hostWindow.handle);
    SetFocus(hostField);
    pump();
    ASSERT_EQ(GetFocus(), hostField);

    SendMessageW(frameWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    SendMessageW(frameWindow, WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
    pump();
    EXPECT_EQ(GetFocus(), frameWindow);
    dispatch(effEditClose, 0, 0, nullptr);
    EXPECT_EQ(editor->getFrame(), nullptr);
}

TEST_F(Win32EditorWindow, AHostWindowThatIsNoneOpensNothing)
{
    HWND gone = Win32HostWindow::create(WS_OVERLAPPEDWINDOW, 10, 10);
    DestroyWindow(gone);
    EXPECT_EQ(dispatch(effEditOpen, 0, 0, gone), 0);
    EXPECT_EQ(effect->getEditor() ? static_cast<ZeqNimbarEditor*>(effect->getEditor())->getFrame() : nullptr,
              nullptr);
}

}  // namespace
