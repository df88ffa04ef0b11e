// The product's editor window in a real host window under wine: a click takes the keyboard from
// the host's other windows before it reaches a control, the preset menu's entries show the
// presets' names as they stand, editing keys a host passes on edit the native name box as they
// edit the headless one, and a host window that is none opens nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/window/product_editor.h"
#include "gui/controls/coption_menu.h"
#include "gui/core/cframe.h"
#include "gui/platform/win32/wide_text.h"
#include "name_box_key_cases.h"
#include "platform/win32_host_window.h"
#include "product_fixture.h"

namespace {

// The entry texts of the pop-up menu that is open, read while its modal loop runs; then it closes.
std::vector<std::wstring> openMenuTexts;

void CALLBACK readOpenMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND menuWindow = FindWindowW(L"#32768", nullptr);
    const auto menu = menuWindow ? reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0)) : nullptr;
    if (!menu)
        return;  // not open yet
    KillTimer(nullptr, timer);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        openMenuTexts.emplace_back(text);
    }
    EndMenu();
}

// What a menu entry shows of its text: "&&" is one "&", a lone "&" only marks the next letter.
std::wstring shownText(const std::wstring& text)
{
    std::wstring shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'&')
            shown += text[i];
        else if (i + 1 < text.size() && text[i + 1] == L'&')
            shown += text[++i];
    }
    return shown;
}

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

TEST_F(Win32EditorWindow, ThePresetMenuShowsEveryNameAsItStands)
{
    ASSERT_EQ(dispatch(effEditOpen, 0, 0, hostWindow.handle), 1);
    auto* editor = static_cast<ZeqNimbarEditor*>(effect->getEditor());
    const auto frameWindow = static_cast<HWND>(editor->getFrame()->getSystemWindow());
    const CPoint onTheMenu(384, 574);
    auto* menu = dynamic_cast<COptionMenu*>(editor->getFrame()->getViewAt(onTheMenu));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getNbEntries(), 259);

    openMenuTexts.clear();
    SetTimer(nullptr, 0, 20, readOpenMenu);
    SendMessageW(frameWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onTheMenu.x, onTheMenu.y));
    SendMessageW(frameWindow, WM_LBUTTONUP, 0, MAKELPARAM(onTheMenu.x, onTheMenu.y));
    pump();

    ASSERT_EQ(openMenuTexts.size(), 259u);
    EXPECT_EQ(openMenuTexts[67], L"Cold && Hectic");
    for (int32_t i = 0; i < 259; ++i)
        EXPECT_EQ(narrow(shownText(openMenuTexts[static_cast<size_t>(i)])), menu->getEntry(i)->getTitle()) << i;
    dispatch(effEditClose, 0, 0, nullptr);
}

class Win32NameBoxKeys : public Win32EditorWindow, public ::testing::WithParamInterface<NameBoxKeyCase> {};

TEST_P(Win32NameBoxKeys, EditTheNativeBoxAndAreAnsweredAsUsed)
{
    const NameBoxKeyCase& c = GetParam();
    char before[32] = {};
    std::snprintf(before, sizeof before, "%s", c.nameBefore);
    dispatch(effSetProgramName, 0, 0, before);
    ASSERT_EQ(dispatch(effEditOpen, 0, 0, hostWindow.handle), 1);
    auto* editor = static_cast<ZeqNimbarEditor*>(effect->getEditor());
    const auto frameWindow = static_cast<HWND>(editor->getFrame()->getSystemWindow());
    SendMessageW(frameWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(295, 575));
    SendMessageW(frameWindow, WM_LBUTTONUP, 0, MAKELPARAM(295, 575));
    pump();
    for (const VstKeyCode key : nameBoxKeys(c.keys)) {
        EXPECT_EQ(dispatch(effEditKeyDown, key.character, key.virt, nullptr), 1)
            << "character " << key.character << ", key " << int(key.virt);
        dispatch(effEditKeyUp, key.character, key.virt, nullptr);
        pump();
    }
    EXPECT_EQ(dispatch(effEditKeyDown, 0, VKEY_RETURN, nullptr), 1);
    pump();
    EXPECT_STREQ(store()[effect->getCurrentPreset()].name, c.nameAfter);
    dispatch(effEditClose, 0, 0, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32NameBoxKeys, ::testing::ValuesIn(kNameBoxKeyCases),
                         [](const auto& info) { return nameBoxKeyCaseName(info.param); });

TEST_F(Win32EditorWindow, AHostWindowThatIsNoneOpensNothing)
{
    HWND gone = Win32HostWindow::create(WS_OVERLAPPEDWINDOW, 10, 10);
    DestroyWindow(gone);
    EXPECT_EQ(dispatch(effEditOpen, 0, 0, gone), 0);
    EXPECT_EQ(effect->getEditor() ? static_cast<ZeqNimbarEditor*>(effect->getEditor())->getFrame() : nullptr,
              nullptr);
}

}  // namespace
