// The Win32 back end with real windows under wine: the frame's child window, mouse and key
// messages, the native EDIT box of the text edit, and window timers.
#include <windows.h>

#include "gui/controls/ctext_edit.h"
#include "gui/core/cvstgui_timer.h"
#include "gui/image/cbitmap.h"
#include "gui/image/coffscreen_context.h"
#include "gui/platform/win32/win32_bitmap.h"
#include "kit_fixture.h"
#include "platform/win32_host_window.h"

using ::testing::ElementsAre;

namespace {

class Win32BackendTest : public ::testing::Test {
protected:
    // The frame is created inside the host window, and its native handle is kept for sending
    // messages. The queue is pumped so that creation messages are handled before a test starts.
    Win32BackendTest()
    {
        frame = new CFrame(CRect(0, 0, 200, 100), host.handle, &editor);
        editor.setFrame(frame);
        frameWindow = static_cast<HWND>(frame->getSystemWindow());
        pump();
    }
    // The frame is closed in the destructor's body, before the members go, so the host window
    // still exists while the frame is torn down.
    ~Win32BackendTest() override { frame->close(); }
    static void pump() { Win32HostWindow::pump(); }
    void click(int x, int y, WPARAM keys = MK_LBUTTON, UINT down = WM_LBUTTONDOWN)
    {
        // Sends the press and the release straight to the frame's window, then runs any messages
        // they queued. The release carries no key flags.
        SendMessageW(frameWindow, down, keys, MAKELPARAM(x, y));
        SendMessageW(frameWindow, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        pump();
    }

    EventLog log;
    RecordingEditor editor{log};
    RecordingListener listener{log};
    Win32HostWindow host{300, 200};
    CFrame* frame = nullptr;
    HWND frameWindow = nullptr;
};

TEST_F(Win32BackendTest, TheFrameIsAChildWindowOfTheHostsWindow)
{
    ASSERT_NE(frameWindow, nullptr);
    EXPECT_EQ(GetParent(frameWindow), host.handle);
    RECT client;
    GetClientRect(frameWindow, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
}

TEST_F(Win32BackendTest, MouseMessagesCarryButtonsModifiersAndDoubleClicks)
{
    auto* control = new CControl(CRect(10, 10, 50, 50), &listener, 7);
    frame->addView(control);
    click(20, 20, MK_LBUTTON | MK_CONTROL);
    click(20, 20, MK_LBUTTON | MK_SHIFT, WM_LBUTTONDBLCLK);
    // Each of the two presses reaches controlModifierClicked and is logged with the button state
    // the kit built from the message's flags.
    EXPECT_THAT(log.lines, ElementsAre("modifier 7 34", "modifier 7 274"));
}

TEST_F(Win32BackendTest, TheNativeEditBoxEditsTheFieldAndReturnEndsIt)
{
    auto* field = new CTextEdit(CRect(10, 10, 110, 25), &listener, 429, "Init");
    field->setHoriAlign(kCenterText);
    frame->addView(field);
    // The click inside the field opens a native EDIT child that holds the field's text in centred
    // style.
    click(20, 15);
    HWND edit = FindWindowExW(frameWindow, nullptr, L"EDIT", nullptr);
    ASSERT_NE(edit, nullptr);
    wchar_t text[64] = {};
    GetWindowTextW(edit, text, 64);
    EXPECT_STREQ(text, L"Init");
    EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & ES_CENTER);
    // Sets é as UTF-16 and sends Return straight to the box. The field then holds it as the two
    // UTF-8 bytes C3 A9.
    SetWindowTextW(edit, L"Caf\u00e9");
    SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    pump();
    EXPECT_STREQ(field->getText(), "Caf\xC3\xA9");
    // Begin edit reaches the listener before the editor. The value follows, then end edit in the
    // same order.
    EXPECT_THAT(log.lines, ElementsAre("begin 429", "frame begin 429", "value 429 0.00", "end 429", "frame end 429"));
    EXPECT_EQ(FindWindowExW(frameWindow, nullptr, L"EDIT", nullptr), nullptr) << "the box is gone";
}

TEST(Win32BitmapTest, AnOffscreenBecomesAPatternBrushSizedBitmap)
{
    COffscreenContext* offscreen = COffscreenContext::create(nullptr, 12, 5);
    offscreen->setFillColor(CColor{200, 100, 50, 255});
    offscreen->drawRect(CRect(0, 0, 12, 5), kDrawFilled);
    // Converts the bitmap of the offscreen, which is filled with (200,100,50).
    HBITMAP handle = createHBitmap(*offscreen->getBitmap());
    ASSERT_NE(handle, nullptr);
    DIBSECTION section{};
    // The returned size equals the whole DIBSECTION only for a DIB section, and only then are its
    // pixel bits readable.
    ASSERT_EQ(GetObjectW(handle, sizeof section, &section), static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBm.bmWidth, 12);
    EXPECT_EQ(section.dsBm.bmHeight, 5);
    const auto* first = static_cast<const uint8_t*>(section.dsBm.bmBits);
    // Bytes are stored blue first, so 50 comes before 200.
    EXPECT_EQ(first[0], 50);
    EXPECT_EQ(first[2], 200);
    HBRUSH brush = CreatePatternBrush(handle);
    EXPECT_NE(brush, nullptr);
    DeleteObject(brush);
    DeleteObject(handle);
    offscreen->forget();
}

class Ticks : public CBaseObject {
public:
    CMessageResult notify(CBaseObject* sender, const char* message) override
    {
        // The message is compared with kMsgTimer by pointer, not by text. Stopping the timer on
        // its first tick means the count can reach 1 and no more.
        if (message == CVSTGUITimer::kMsgTimer) {
            ++count;
            static_cast<CVSTGUITimer*>(sender)->stop();
        }
        return kMessageNotified;
    }
    int count = 0;
};

TEST_F(Win32BackendTest, WindowTimersNotifyOnTheGuiThread)
{
    Ticks ticks;
    auto* timer = new CVSTGUITimer(&ticks, 10, true);
    const DWORD start = GetTickCount();
    // Waits at most 5 seconds, sleeping up to 50 ms for input each round and then pumping, so that
    // queued timer messages get dispatched.
    while (ticks.count == 0 && GetTickCount() - start < 5000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        pump();
    }
    EXPECT_EQ(ticks.count, 1);
    // It was stopped from within notify.
    EXPECT_FALSE(timer->isRunning());
    timer->forget();
}

}  // namespace
