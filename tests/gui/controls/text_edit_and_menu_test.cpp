// The text edit, option menu, file selector and timer through the headless stand-ins of the
// native box, pop-up, dialogs and window timers.
#include "gui/controls/coption_menu.h"
#include "gui/controls/ctext_edit.h"
#include "gui/core/cnew_file_selector.h"
#include "gui/core/cvstgui_timer.h"
#include "gui/platform/headless/headless_text_edit.h"
#include "kit_fixture.h"

using ::testing::ElementsAre;

namespace {

// Two stacked text edits share the fixture's listener: the first, tag 429, covers y 10 to 25 and
// the second, tag 7, covers y 40 to 55, so presses at y 15 and y 45 each land in one field. The
// log is cleared so nothing from construction reaches the expectations.
class TextEditTest : public KitTest {
protected:
    TextEditTest()
    {
        field = new CTextEdit(CRect(10, 10, 110, 25), &listener, 429, "Init");
        frame->addView(field);
        other = new CTextEdit(CRect(10, 40, 110, 55), &listener, 7, "Other");
        frame->addView(other);
        log.clear();
    }
    // Returns the headless native box that is open now, or null when no edit runs. The tests read
    // it again after each step because return closes it and a press on another field swaps it.
    HeadlessTextEdit* box() { return window().activeTextEdit(); }

    CTextEdit* field;
    CTextEdit* other;
};

TEST_F(TextEditTest, ReturnTakesTheTypedTextAndReportsOnce)
{
    // A left press inside the first field opens the box, preloaded with the field's text and
    // covering the field's view rect exactly.
    window().mouseDown(CPoint(20, 15), kLButton);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text(), "Init");
    EXPECT_EQ(box()->boxRect(), field->getViewSize());
    box()->type("Renamed");
    box()->pressReturn();
    // Return closes the box, so box() reads null from here on.
    EXPECT_EQ(box(), nullptr);
    EXPECT_STREQ(field->getText(), "Renamed");
    EXPECT_TRUE(field->wasReturnPressed());
    // Each step appears once: the bracket open reaches the listener and then the frame, the value
    // report carries the control value 0 and not the text, then the close goes out in the same
    // order.
    EXPECT_THAT(log.lines, ElementsAre("begin 429", "frame begin 429", "value 429 0.00", "end 429", "frame end 429"));
}

TEST_F(TextEditTest, AnUnchangedTextReportsNothing)
{
    window().mouseDown(CPoint(20, 15), kLButton);
    // Losing the keyboard without typing ends the edit and drops the focus, yet nothing is logged
    // because the text did not change.
    box()->loseKeyboard();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(frame->getFocusView(), nullptr);
}

TEST_F(TextEditTest, EscapeRestoresTheTextFromBeforeTheEdit)
{
    window().mouseDown(CPoint(20, 15), kLButton);
    box()->type("Scratch");
    // Escape goes through the window's key path, not the box, and puts back the text from before
    // typing.
    window().keyDown(VKEY_ESCAPE);
    EXPECT_STREQ(field->getText(), "Init");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TextEditTest, ClickingElsewhereEndsTheEditBeforeThePressActs)
{
    window().mouseDown(CPoint(20, 15), kLButton);
    box()->type("Typed");
    // The press at y 45 lands in the second field. The first edit is committed before that field
    // takes focus and opens a fresh box with its own text.
    window().mouseDown(CPoint(20, 45), kLButton);
    EXPECT_STREQ(field->getText(), "Typed");
    EXPECT_EQ(frame->getFocusView(), other);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text(), "Other");
    // Only the first entry is checked: the first field's bracket must open before anything from
    // the second press.
    EXPECT_EQ(log.lines.front(), "begin 429");
}

TEST_F(TextEditTest, TabMovesTheFocusToTheNextField)
{
    window().mouseDown(CPoint(20, 15), kLButton);
    box()->type("Tabbed");
    // pressTab(false) returns true when the tab is taken; the typed text is kept and the focus
    // moves to the second field.
    EXPECT_TRUE(box()->pressTab(false));
    EXPECT_STREQ(field->getText(), "Tabbed");
    EXPECT_EQ(frame->getFocusView(), other);
}

TEST_F(TextEditTest, TextIsCutTo255BytesOnACharacterBoundary)
{
    // 254 ASCII bytes plus a two-byte UTF-8 sequence make 256 bytes. A cut at 255 would split the
    // sequence, so the whole character is dropped and 254 bytes remain.
    std::string longText(254, 'a');
    longText += "\xC3\xA9";  // a two-byte character across the limit
    field->setText(longText.c_str());
    EXPECT_EQ(std::string(field->getText()), std::string(254, 'a'));
}

class OptionMenuTest : public KitTest {
protected:
    OptionMenuTest()
    {
        // The small rect, 378 to 390 by 10 to 24, holds the press point (380, 12) used below; no
        // bitmaps are given.
        menu = new COptionMenu(CRect(378, 10, 390, 24), &listener, 444, nullptr, nullptr, kPopupStyle | kCheckStyle);
        frame->addView(menu);
        log.clear();
    }
    COptionMenu* menu;
};

TEST_F(OptionMenuTest, ADashBecomesASeparatorThatCurrentPositionsSkip)
{
    menu->addEntry("First");
    // A one-dash title added as a string becomes a separator entry.
    menu->addEntry("-");
    menu->addEntry("Second");
    EXPECT_TRUE(menu->getEntry(1)->isSeparator());
    // Index 1 with false skips the separator and picks Second; getCurrentIndex(true) then counts
    // the separator too and reports 2, getCurrentIndex(false) reports 1.
    EXPECT_TRUE(menu->setCurrent(1, false));
    EXPECT_STREQ(menu->getCurrent()->getTitle(), "Second");
    EXPECT_EQ(menu->getCurrentIndex(true), 2);
    EXPECT_EQ(menu->getCurrentIndex(false), 1);
    // Only two entries are not separators, so a second index of 2 does not exist and setCurrent
    // fails.
    EXPECT_FALSE(menu->setCurrent(2, false));
}

TEST_F(OptionMenuTest, AnItemAddedAsMadeKeepsADashTitleAsAnEntry)
{
    menu->addEntry(new CMenuItem("First"));
    // An item built by hand keeps its dash as a title and stays an ordinary entry.
    menu->addEntry(new CMenuItem("-"));
    // Inserting at 1 pushes the dash item to index 2.
    menu->addEntry(new CMenuItem("Between"), 1);
    EXPECT_FALSE(menu->getEntry(2)->isSeparator());
    EXPECT_TRUE(menu->setCurrent(2, false));
    EXPECT_STREQ(menu->getCurrent()->getTitle(), "-");
    EXPECT_STREQ(menu->getEntry(1)->getTitle(), "Between");
    // Three entries give a maximum of 2.
    EXPECT_EQ(menu->getMax(), 2.0f);
    // A null item is refused and null comes back.
    EXPECT_EQ(menu->addEntry(static_cast<CMenuItem*>(nullptr)), nullptr);
}

TEST_F(OptionMenuTest, AChoiceBecomesTheValueAndIsReportedInsideABracket)
{
    for (const char* title : {"A", "B", "C"})
        menu->addEntry(title);
    // The per-column count is passed to the pop-up unchanged, as its record shows below.
    menu->setNbItemsPerColumn(37);
    menu->setCurrent(1);
    // The headless window answers the next pop-up with index 2 without any user input.
    window().setNextMenuChoice(2);
    window().mouseDown(CPoint(380, 12), kLButton);
    EXPECT_EQ(menu->getValue(), 2.0f);
    EXPECT_THAT(log.lines, ElementsAre("begin 444", "frame begin 444", "value 444 2.00", "end 444", "frame end 444"));
    const HeadlessPopupRecord& shown = window().lastPopup();
    EXPECT_EQ(shown.where, CPoint(378, 10)) << "the pop-up style opens at the control's corner";
    // The entry made current just before the press, index 1, is the one checked in the pop-up.
    EXPECT_EQ(shown.checkedIndex, 1);
    EXPECT_EQ(shown.itemsPerColumn, 37);
    EXPECT_THAT(shown.titles, ElementsAre("A", "B", "C"));
}

TEST_F(OptionMenuTest, ADismissedPopupChangesNothing)
{
    menu->addEntry("A");
    menu->addEntry("B");
    window().mouseDown(CPoint(380, 12), kLButton);
    EXPECT_EQ(menu->getValue(), 0.0f);
    // With no queued choice the pop-up is dismissed: the bracket still opens and closes around the
    // press, but no value report appears and the value stays 0.
    EXPECT_THAT(log.lines, ElementsAre("begin 444", "frame begin 444", "end 444", "frame end 444"));
}

TEST_F(KitTest, FileSelectorPassesTheRequestAndReturnsTheChoice)
{
    CNewFileSelector* selector = CNewFileSelector::create(frame, CNewFileSelector::kSelectSaveFile);
    selector->setTitle("Save bank");
    selector->addFileExtension(CFileExtension("Bank", "zqb"));
    selector->setDefaultExtension(CFileExtension("Bank", "zqb"));
    selector->setDefaultSaveName("Bank.zqb");
    // Two paths are queued, yet only the first is kept because choosing several was not allowed.
    factory.setNextFileSelection(true, {"/tmp/a.zqb", "/tmp/b.zqb"});
    EXPECT_TRUE(selector->runModal());
    EXPECT_EQ(selector->getNumSelectedFiles(), 1) << "one file unless several are allowed";
    EXPECT_STREQ(selector->getSelectedFile(0), "/tmp/a.zqb");
    // An index past the selection returns null.
    EXPECT_EQ(selector->getSelectedFile(1), nullptr);
    const FileSelectorRequest& request = factory.lastFileRequest();
    EXPECT_EQ(request.style, FileSelectorRequest::kSelectSaveFile);
    EXPECT_EQ(request.title, "Save bank");
    ASSERT_EQ(request.extensions.size(), 1u);
    // The default extension is given as an index into the request's extension list, here the only
    // one added.
    EXPECT_EQ(request.defaultExtension, 0);
    // Only one selection was queued, so this second run is cancelled and the earlier selection is
    // cleared.
    EXPECT_FALSE(selector->runModal()) << "the next dialog is cancelled";
    EXPECT_EQ(selector->getNumSelectedFiles(), 0);
    // Drops the reference that create returned.
    selector->forget();
}

// Counts timer notifications and stops the sending timer from inside the notification when the
// count reaches stopAfter; a stopAfter of zero never stops it.
class TimerTarget : public CBaseObject {
public:
    CMessageResult notify(CBaseObject* sender, const char* message) override
    {
        // The message pointer is compared with the timer's constant, not its characters.
        if (message == CVSTGUITimer::kMsgTimer) {
            ++fired;
            if (stopAfter && fired == stopAfter)
                static_cast<CVSTGUITimer*>(sender)->stop();
        }
        return kMessageNotified;
    }
    int fired = 0;
    int stopAfter = 0;
};

TEST_F(KitTest, TimerRepeatsUntilStoppedFromItsOwnNotification)
{
    TimerTarget target;
    target.stopAfter = 3;
    // A 100 ms period; no separate start call follows before the clock is advanced.
    auto* timer = new CVSTGUITimer(&target, 100, true);
    // 1000 ms is ten periods at 100 ms, but the stop from the third notification holds the count
    // at 3.
    timers().advance(1000);
    EXPECT_EQ(target.fired, 3);
    EXPECT_FALSE(timer->isRunning());
    timer->forget();
    // After forget no timer remains running in the headless timers.
    EXPECT_EQ(timers().runningTimers(), 0);
}

}  // namespace
