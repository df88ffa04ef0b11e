// The preset-name field with its native EDIT box in real windows under wine: the box's place,
// style and font, the brush painted from the field's picture, the ways an edit ends, and frame
// windows that close during an edit or edit side by side.
#include <windows.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "controls/kick_buttons.h"
#include "controls/preset_name_field.h"
#include "controls_fixture.h"
#include "gui/image/cfont_desc.h"
#include "model/param_tag.h"
#include "platform/win32_host_window.h"

using Lines = std::vector<std::string>;

namespace {

// (300, 575) lies inside the field, which spans x 213 to 377 and y 567.5 to 582.5.
const CRect kFieldRect(213, 567.5, 377, 582.5);
constexpr int kFieldX = 300;
constexpr int kFieldY = 575;

// Built from the tag, so a second window whose field has a different tag can be checked against
// its own lines.
Lines bracketed(int32_t tag)
{
    const std::string t = std::to_string(tag);
    return {"begin " + t, "frame begin " + t, "value " + t + " 0.00", "end " + t, "frame end " + t};
}

void pump()
{
    Win32HostWindow::pump();
}

// No procedure stands in front of the one the window's class gave it.
bool runsItsClassProcedure(HWND window)
{
    // Both values are read as unsigned so the procedure addresses compare equal. Used both ways
    // below: false while a box is open, true once every edit has ended or the window is dying.
    return static_cast<ULONG_PTR>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == GetClassLongPtrW(window, GCLP_WNDPROC);
}

// One editor window: the host's window, the frame in it with the window picture, the strip's
// name field and a memo button that takes the focus on Tab.
class EditorWindow {
public:
    // frame is built from host.handle. This works only because host is declared above frame and so
    // is constructed first; moving the members would pass a handle not yet made.
    explicit EditorWindow(int32_t fieldTag = kPresetName)
        : frame(new CFrame(CRect(0, 0, 870, 583), host.handle, &editor))
    {
        editor.setFrame(frame);
        CBitmap* picture = loadStrip(12100);
        frame->setBackground(picture);
        field = makePresetNameField(&listener, fieldTag, kFieldRect, picture);
        field->setText("Dub Echo");
        frame->addView(field);
        picture->forget();
        CBitmap* strip = loadStrip(243);
        frame->addView(new CNewKickButton(CRect(481, 567, 493, 581), &listener, kRecallMemoA, 33, strip, CPoint()));
        strip->forget();
        frameWindow = static_cast<HWND>(frame->getSystemWindow());
        // The creation messages are handled before the log is cleared, so none of them reach a
        // test.
        pump();
        log.clear();
    }
    ~EditorWindow() { closeEditor(); }
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // Setting frame to null makes a second call do nothing, so a test that closes the editor
    // itself is not closed again by the destructor.
    void closeEditor()
    {
        if (!frame)
            return;
        frame->close();
        frame = nullptr;
    }
    // SendMessageW runs the frame's procedure at once. pump() then handles whatever that procedure
    // posted, for example the box's creation and focus messages.
    void press(int x, int y)
    {
        SendMessageW(frameWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(frameWindow, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        pump();
    }
    // The first EDIT child of the frame window, or null when no box is open.
    HWND editBox() const { return FindWindowExW(frameWindow, nullptr, L"EDIT", nullptr); }
    // May return null; callers assert on the result. The log is cleared after the press so the
    // opening does not count.
    HWND open()
    {
        press(kFieldX, kFieldY);
        log.clear();
        return editBox();
    }

    EventLog log;
    RecordingEditor editor{log};
    ProductListener listener{log};
    Win32HostWindow host{900, 640};
    CFrame* frame;
    CZeqTextEdit* field = nullptr;
    HWND frameWindow = nullptr;
};

std::wstring textOf(HWND window)
{
    // GetWindowTextW cuts at 299 characters and always terminates, so the buffer needs no further
    // checks.
    wchar_t text[300] = {};
    GetWindowTextW(window, text, 300);
    return text;
}

RECT rectInParent(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    // Maps both corners, left-top and right-bottom, from screen into the parent's client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// box is the expected rectangle of the box in the frame window's coordinates. alignStyle is the
// ES_ alignment flag, 0 for left, and faceShown is the face the native font must carry.
struct LayoutCase {
    const char* name;
    const char* face;
    double size;
    CHoriTxtAlign align;
    bool useArialFont;
    RECT box;
    DWORD alignStyle;
    const wchar_t* faceShown;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class BoxLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BoxLayoutTest, TheBoxOpensOverTheFieldsMiddleRowWithItsStyleAndFont)
{
    const LayoutCase& c = GetParam();
    EditorWindow window;
    auto* face = new CFontDesc(c.face, c.size);
    CZeqTextEdit* field = window.field;
    if (c.useArialFont) {
        field = new CZeqTextEdit(CRect(213, 400, 377, 415), &window.listener, kPresetName, "", nullptr, 0, true);
        window.frame->addView(field);
    }
    field->setFont(face);
    face->forget();
    field->setHoriAlign(c.align);
    field->setText("Dub Echo");
    // The press lands 7 below the field's top, which is truncated to an integer. The strip field's
    // 567.5 gives 574; the extra field's 400 gives 407.
    window.press(300, static_cast<int>(field->getViewSize().top) + 7);
    HWND edit = window.editBox();
    ASSERT_NE(edit, nullptr);
    const RECT box = rectInParent(edit);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.right, c.box.right);
    EXPECT_EQ(box.bottom, c.box.bottom);
    const DWORD style = GetWindowLongW(edit, GWL_STYLE);
    // Only these bits are compared, so other styles the box may carry do not matter. Left
    // alignment adds neither ES_CENTER nor ES_RIGHT.
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_CENTER | ES_RIGHT),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | c.alignStyle));
    EXPECT_EQ(GetWindowLongW(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);

    LOGFONTW font{};
    ASSERT_EQ(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), sizeof font, &font),
              static_cast<int>(sizeof font));
    // A negative LOGFONT height asks for character height. The size is truncated, so 12.75 gives
    // -12 and 11 gives -11, while a NaN size leaves 0.
    EXPECT_EQ(font.lfHeight, std::isnan(c.size) ? 0 : -static_cast<LONG>(std::trunc(c.size)));
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_FALSE(font.lfItalic);
    EXPECT_FALSE(font.lfUnderline);
    EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(font.lfOutPrecision, OUT_STRING_PRECIS);
    EXPECT_EQ(font.lfClipPrecision, CLIP_STROKE_PRECIS);
    EXPECT_EQ(font.lfQuality, DEFAULT_QUALITY);
    EXPECT_EQ(font.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
    EXPECT_STREQ(font.lfFaceName, c.faceShown);

    EXPECT_EQ(textOf(edit), L"Dub Echo");
    // Start and end begin in an order the box never returns, so a reply that does not fill them
    // fails the checks below.
    DWORD start = 1, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u) << "the whole name is selected, so typing replaces it";
    EXPECT_EQ(end, 8u);
    // Return values are compared as they come back: a text limit of 255 and margins of zero on
    // both sides.
    EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 255);
    EXPECT_EQ(SendMessageW(edit, EM_GETMARGINS, 0, 0), 0);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_TRUE(field->isEditing());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BoxLayoutTest,
    ::testing::Values(
        // The strip's field: "Arial" 11, centred; the middle row 575.
        LayoutCase{"TheStripsField", "Arial", 11, kCenterText, false, {213, 568, 377, 582}, ES_CENTER, L"Arial"},
        LayoutCase{"Size12LeftAligned", "DejaVu Sans", 12, kLeftText, false, {213, 568, 377, 583}, 0,
                   L"DejaVu Sans"},
        LayoutCase{"RightAligned", "Arial", 11, kRightText, false, {213, 568, 377, 582}, ES_RIGHT, L"Arial"},
        // The middle row 407; the face asked for replaces the field's.
        LayoutCase{"ArialWhenAskedFor", "DejaVu Sans", 12.75, kCenterText, true, {213, 399, 377, 414}, ES_CENTER,
                   L"Arial"},
        LayoutCase{"ASizeThatIsNotANumber", "Arial", kNaN, kCenterText, false, {213, 574, 377, 577}, ES_CENTER,
                   L"Arial"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameFieldBoxTest, TheBoxIsPaintedWithTheFieldsPictureAndTextColour)
{
    EditorWindow window;
    HWND edit = window.open();
    ASSERT_NE(edit, nullptr);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 164;
    // The negative height makes the bitmap top-down, so row 0 of bits is the box's top row. The
    // 164 by 14 size matches the box, 213 to 377 by 568 to 582.
    info.bmiHeader.biHeight = -14;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, target);

    // The frame window answers the colour request for its own box with the brush it paints the box
    // with, and sets up the DC on the way.
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(window.frameWindow, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(GetTextColor(dc), RGB(36, 36, 32));
    EXPECT_EQ(GetBkColor(dc), RGB(209, 227, 238));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    RECT all{0, 0, 164, 14};
    FillRect(dc, &all, brush);
    // GDI may batch drawing, so it is flushed before the bitmap's bits are read directly.
    GdiFlush();

    // The brush holds the window picture from the box's top-left corner (213, 568).
    CBitmap* picture = loadStrip(12100);
    const auto* painted = static_cast<const uint8_t*>(bits);
    int differing = 0;
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 164; ++x) {
            // A 32-bit BI_RGB pixel is stored blue, green, red, unused, hence bytes 2, 1 and 0 for
            // red, green and blue.
            const uint8_t* shown = painted + (y * 164 + x) * 4;
            // Picture coordinates are offset by the box's top-left corner, so bitmap pixel (0, 0)
            // is picture pixel (213, 568).
            const CColor expected = picture->pixels().pixel(213 + x, 568 + y);
            if (shown[2] != expected.red || shown[1] != expected.green || shown[0] != expected.blue)
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    picture->forget();
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
}

struct EndCase {
    const char* name;
    std::function<void(EditorWindow&, HWND edit)> end;
    bool returnPressed;
};

struct EndParam {
    EndCase end;
    bool typed;
};

void PrintTo(const EndParam& p, std::ostream* out)
{
    *out << p.end.name << (p.typed ? " changed" : " unchanged");
}

class EndingTheBoxTest : public ::testing::TestWithParam<EndParam> {};

TEST_P(EndingTheBoxTest, AChangedNameIsReportedOnceAndAnUnchangedOneNotAtAll)
{
    const EndParam& p = GetParam();
    EditorWindow window;
    HWND edit = window.open();
    ASSERT_NE(edit, nullptr);
    if (p.typed)
        SetWindowTextW(edit, L"Tape Loop 7");
    p.end.end(window, edit);
    // Posted messages, such as the box's teardown, are handled before anything is checked.
    pump();
    EXPECT_EQ(window.editBox(), nullptr) << "the box is gone";
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_FALSE(window.field->isEditing());
    EXPECT_STREQ(window.field->getText(), p.typed ? "Tape Loop 7" : "Dub Echo");
    EXPECT_EQ(window.field->wasReturnPressed(), p.end.returnPressed);
    // Only the lines that mention the field's tag are kept, leaving out what the memo button
    // reports when it is pressed.
    Lines fieldLines;
    for (const std::string& line : window.log.lines)
        if (line.find("429") != std::string::npos)
            fieldLines.push_back(line);
    EXPECT_EQ(fieldLines, p.typed ? bracketed(kPresetName) : Lines{});
    // Once the edit has ended, no procedure stays in front of the frame window's own.
    EXPECT_TRUE(runsItsClassProcedure(window.frameWindow));
}

// Return is the only ending that sets wasReturnPressed. Moving the keyboard to the frame, Tab, and
// a press on the memo button all end the edit without it.
const EndCase kEnds[] = {
    {"Return", [](EditorWindow&, HWND edit) { SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0); }, true},
    {"KeyboardToTheFrame", [](EditorWindow& w, HWND) { SetFocus(w.frameWindow); }, false},
    {"Tab", [](EditorWindow&, HWND edit) { SendMessageW(edit, WM_KEYDOWN, VK_TAB, 0); }, false},
    {"PressOnTheMemoButton", [](EditorWindow& w, HWND) { w.press(487, 574); }, false},
};

std::vector<EndParam> endParams()
{
    std::vector<EndParam> params;
    for (const EndCase& end : kEnds)
        for (const bool typed : {true, false})
            params.push_back({end, typed});
    return params;
}

INSTANTIATE_TEST_SUITE_P(Ends, EndingTheBoxTest, ::testing::ValuesIn(endParams()), [](const auto& info) {
    return std::string(info.param.end.name) + (info.param.typed ? "Changed" : "Unchanged");
});

TEST(NameFieldBoxTest, EscapeTypedIntoTheBoxIsTheEditWindowsOwn)
{
    EditorWindow window;
    HWND edit = window.open();
    SetWindowTextW(edit, L"Scratch");
    SendMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    // Escape is sent as both key and character. Neither may end the edit, unlike Escape from the
    // host in the headless frame.
    SendMessageW(edit, WM_CHAR, VK_ESCAPE, 0);
    pump();
    EXPECT_EQ(window.editBox(), edit) << "the edit goes on";
    EXPECT_TRUE(window.field->isEditing());
    EXPECT_TRUE(window.log.lines.empty());
}

// Watches a window's last message and notes whether it still runs another procedure then.
class DestructionWatch {
public:
    // The shared flags are reset here so a previous watch's results never carry over. The hook
    // sees every message sent to a window of this thread before its procedure runs.
    explicit DestructionWatch(HWND watched)
    {
        window = watched;
        seen = false;
        ownProcedure = false;
        hook = SetWindowsHookExW(WH_CALLWNDPROC, &DestructionWatch::onMessage, nullptr, GetCurrentThreadId());
    }
    ~DestructionWatch() { UnhookWindowsHookEx(hook); }
    DestructionWatch(const DestructionWatch&) = delete;
    DestructionWatch& operator=(const DestructionWatch&) = delete;

    // Static because the hook callback has no pointer to its watch object; only one watch can be
    // in use at a time.
    static inline HWND window = nullptr;
    static inline bool seen = false;
    static inline bool ownProcedure = false;

private:
    static LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        // WM_NCDESTROY is the last message a window receives. The procedure in place at that
        // moment shows whether the frame's subclass was removed before the window died.
        if (code == HC_ACTION && message->hwnd == window && message->message == WM_NCDESTROY) {
            seen = true;
            ownProcedure = runsItsClassProcedure(window);
        }
        // Every message is passed on to any other hooks, so watching changes nothing.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK hook;
};

struct CloseCase {
    const char* name;
    std::function<void(EditorWindow&)> close;
    // The host's window is disabled, so the box never gets the keyboard and never loses it.
    bool boxWithoutKeyboard = false;
};

void PrintTo(const CloseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClosingDuringAnEditTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosingDuringAnEditTest, TheFrameWindowDiesWithItsOwnProcedureAndTheEditEndsFirst)
{
    EditorWindow window;
    if (GetParam().boxWithoutKeyboard)
        EnableWindow(window.host.handle, FALSE);
    HWND edit = window.open();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(GetFocus() == edit, !GetParam().boxWithoutKeyboard);
    ASSERT_FALSE(runsItsClassProcedure(window.frameWindow)) << "subclassed while the box is open";
    SetWindowTextW(edit, L"Tape Loop 7");
    // window.field is still read after its frame has closed, below.
    const SharedPointerScope<CZeqTextEdit> keep(window.field);
    {
        // Scoped so the hook is removed before the remaining checks and before the fixture closes
        // anything else.
        const DestructionWatch watch(window.frameWindow);
        GetParam().close(window);
        pump();
        EXPECT_TRUE(DestructionWatch::seen);
        EXPECT_TRUE(DestructionWatch::ownProcedure);
    }
    EXPECT_FALSE(IsWindow(edit));
    // Closing keeps the typed name without checking what was reported.
    EXPECT_STREQ(window.field->getText(), "Tape Loop 7") << "the typed name is kept";
    EXPECT_FALSE(window.field->isEditing());
}

INSTANTIATE_TEST_SUITE_P(Closes, ClosingDuringAnEditTest,
                         ::testing::Values(CloseCase{"TheEditorCloses", [](EditorWindow& w) { w.closeEditor(); }},
                                           CloseCase{"TheHostDestroysItsWindow",
                                                     [](EditorWindow& w) { DestroyWindow(w.host.handle); }},
                                           CloseCase{"TheHostDestroysItsWindowWhileTheBoxHasNoKeyboard",
                                                     [](EditorWindow& w) { DestroyWindow(w.host.handle); }, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NameFieldBoxTest, ASecondWindowStillEditsAfterTheFirstClosedDuringAnEdit)
{
    auto first = std::make_unique<EditorWindow>(kPresetName);
    // The second field's tag is 1000 higher, so each window's log lines can be told apart.
    EditorWindow second(kPresetName + 1000);
    HWND edit = first->open();
    ASSERT_NE(edit, nullptr);
    SetWindowTextW(edit, L"First");
    // Destroying the first window closes its frame while its box is still open.
    first.reset();

    edit = second.open();
    ASSERT_NE(edit, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    // A nonzero brush shows the second frame still paints its box after the first window's
    // teardown during an edit.
    EXPECT_NE(SendMessageW(second.frameWindow, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                           reinterpret_cast<LPARAM>(edit)),
              0);
    EXPECT_EQ(GetTextColor(dc), RGB(36, 36, 32));
    DeleteDC(dc);
    SetWindowTextW(edit, L"Second");
    SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    pump();
    EXPECT_STREQ(second.field->getText(), "Second");
    // Each window has its own log, so the second shows exactly one reported change.
    EXPECT_EQ(second.log.lines, bracketed(kPresetName + 1000));
    EXPECT_TRUE(runsItsClassProcedure(second.frameWindow));
}

TEST(NameFieldBoxTest, TheBoxOfASecondWindowEndsTheEditOfTheFirst)
{
    EditorWindow first(kPresetName);
    EditorWindow second(kPresetName + 1000);
    HWND firstEdit = first.open();
    ASSERT_NE(firstEdit, nullptr);
    SetWindowTextW(firstEdit, L"First");
    // Opening the second window's box takes the keyboard from the first. That ends the first edit,
    // which keeps and reports "First" once and leaves the first frame with no procedure in front
    // of its own.
    ASSERT_NE(second.open(), nullptr) << "the second window's box takes the keyboard";
    EXPECT_EQ(first.editBox(), nullptr);
    EXPECT_STREQ(first.field->getText(), "First");
    EXPECT_EQ(first.log.lines, bracketed(kPresetName));
    EXPECT_TRUE(runsItsClassProcedure(first.frameWindow));
}

}  // namespace
