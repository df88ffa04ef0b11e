// The preset strip as the window's open builds it over the product's controls, and what its
// controls do to the preset store, the files, the registry and the shell.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "controls/hint_label.h"
#include "controls/hints_button.h"
#include "controls/preset_name_field.h"
#include "controls/preset_rocker.h"
#include "controls/save_load_button.h"
#include "controls/strip_kick_button.h"
#include "gui/controls/coption_menu.h"
#include "gui/image/cbitmap.h"
#include "model/product_registry_key.h"
#include "persistence/registry_values.h"
#include "platform/shell_opener.h"
#include "preset_strip_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Tests that write this into a record check that the name field, the menu title and the store
// itself keep all 24 characters, read by the field's size rather than up to a terminator.
const char* const kFullName = "ABCDEFGHIJKLMNOPQRSTUVWX";  // 24 bytes, no room for a terminator

// The first check that matches wins, so a view is named by the earliest listed class it converts
// to, and any other view reads as "?"; the expected strings in the placement test depend on this
// order.
std::string className(const CView* view)
{
    if (dynamic_cast<const CZeqTextEdit*>(view))
        return "CZeqTextEdit";
    if (dynamic_cast<const COptionMenu*>(view))
        return "COptionMenu";
    if (dynamic_cast<const CZqRockerSwitch*>(view))
        return "CZqRockerSwitch";
    if (dynamic_cast<const CSaveLoadButton*>(view))
        return "CSaveLoadButton";
    if (dynamic_cast<const CZqKickButton*>(view))
        return "CZqKickButton";
    if (dynamic_cast<const CZeqHitHintLabel2*>(view))
        return "CZeqHitHintLabel2";
    if (dynamic_cast<const CZqOnOffButton*>(view))
        return "CZqOnOffButton";
    return "?";
}

// The height of one image in the control's picture strip: the rocker and kick-button classes
// report it themselves, while for the on/off button it is a third of the background's height, so
// the expected 16 means a 48-pixel picture; any other view gives 0.
int frameHeightOf(const CView* view)
{
    if (const auto* rocker = dynamic_cast<const CZqRockerSwitch*>(view))
        return static_cast<int>(rocker->getHeightOfOneImage());
    if (const auto* button = dynamic_cast<const CKickButton*>(view))
        return static_cast<int>(button->getHeightOfOneImage());
    if (dynamic_cast<const CZqOnOffButton*>(view))
        return static_cast<int>(view->getBackground()->getHeight()) / 3;
    return 0;
}

// %g drops trailing zeros, so whole-pixel edges print as "(78,567,90,581)" and the name field's
// half-pixel edges print as 567.5; 80 characters leaves ample room for four such numbers.
std::string rectText(const CRect& r)
{
    char text[80];
    std::snprintf(text, sizeof text, "(%g,%g,%g,%g)", r.left, r.top, r.right, r.bottom);
    return text;
}

// One control as placed: class, tag, rectangle, picture id (0: none) and the height of one image.
std::string placed(const CView* view)
{
    // A view that is not a control gets the tag -1 in the line built below.
    const auto* control = dynamic_cast<const CControl*>(view);
    const CBitmap* picture = view->getBackground();
    // The line is "class tag rect pictureId imageHeight", for example "CSaveLoadButton 431
    // (78,567,90,581) 19991 14".
    return className(view) + " " + std::to_string(control ? control->getTag() : -1) + " " +
           rectText(view->getViewSize()) + " " + std::to_string(picture ? picture->getResourceDescription().id : 0) +
           " " + std::to_string(frameHeightOf(view));
}

// The order checked is the frame's view order, not tag order, which is why 444 follows 429 and 445
// follows 432 in the expected list.
TEST_F(PresetStripWindow, OpenPlacesTheSixteenControlsInOrderOverTheWindow)
{
    effect->selectPreset(258);
    ASSERT_TRUE(openWindow());
    std::vector<std::string> strip;
    // The product's own controls share the frame; the strip's tags come after all of theirs.
    for (int32_t i = 0; i < frame()->getNbViews(); ++i) {
        const auto* control = dynamic_cast<const CControl*>(frame()->getView(i));
        // Only views that are controls with a tag at or after the name field's tag are kept, so
        // the product's own controls and any non-control views are left out.
        if (control && control->getTag() >= kPresetName)
            strip.push_back(placed(frame()->getView(i)));
    }
    // ElementsAreArray needs exactly these sixteen lines in this order, so adding, moving or
    // re-picturing any strip control changes this list.
    EXPECT_THAT(strip, ElementsAreArray({
                           "CZeqTextEdit 429 (213,567.5,377,582.5) 12100 0",
                           "COptionMenu 444 (378,567,390,581) 12100 0",
                           "CZqRockerSwitch 430 (398,567,429,581) 19997 14",
                           "CSaveLoadButton 431 (78,567,90,581) 19991 14",
                           "CSaveLoadButton 432 (28,567,40,581) 19995 14",
                           "CZqKickButton 445 (39,569,76,579) 19990 10",
                           "CSaveLoadButton 433 (176,567,188,581) 19991 14",
                           "CSaveLoadButton 434 (113,567,125,581) 19995 14",
                           "CZqKickButton 446 (125,569,175,579) 19988 10",
                           "CZqKickButton 449 (481,567,493,581) 19991 14",
                           "CZqKickButton 447 (455,567,467,581) 19995 14",
                           "CZqKickButton 450 (533,567,545,581) 19991 14",
                           "CZqKickButton 448 (507,567,519,581) 19995 14",
                           "CZqKickButton 451 (849,567,865,581) 19989 14",
                           "CZeqHitHintLabel2 453 (5,549,850,565) 0 0",
                           "CZqOnOffButton 454 (850,549,865,565) 19979 16",
                       }));
    // The two rows on the window picture draw the slice under them.
    EXPECT_EQ(static_cast<CZeqTextEdit*>(stripControl(kPresetName))->getBackOffset(), CPoint(213, 567.5));
    // Each control's back offset equals its own top-left corner, so the slice of the window
    // picture drawn behind it is the one under its rectangle.
    auto* menu = static_cast<COptionMenu*>(stripControl(kPresetMenu));
    EXPECT_EQ(menu->getBackOffset(), CPoint(378, 567));
    EXPECT_EQ(menu->getStyle(), 0x1E00);
    auto* hints = static_cast<CZeqHitHintLabel2*>(stripControl(kHintDisplay));
    // The label's click area is 130 by 18 inside its 845-wide view; the link test below reaches it
    // through report rather than by clicking.
    EXPECT_EQ(hints->getHitRect(), CRect(363, 549, 493, 567));
    EXPECT_STREQ(hints->getText(), "www.zeq-works.example");
    // A freshly built editor starts with hints switched on.
    EXPECT_EQ(stripControl(kHintsOnOff)->getValue(), 1.0f);
}

TEST_F(PresetStripWindow, TheMenuListsEveryPresetInSevenColumnsWithTheCurrentChecked)
{
    // Record 258 is the last one, so its full unterminated name is also the final menu entry.
    nameRecord(258, kFullName);
    nameRecord(5, "-");
    effect->selectPreset(258);
    ASSERT_TRUE(openWindow());
    EXPECT_STREQ(static_cast<CZeqTextEdit*>(stripControl(kPresetName))->getText(), kFullName);

    // With -1 as the next choice the headless popup selects nothing, so the menu is only shown and
    // recorded.
    window().setNextMenuChoice(-1);
    // The point (384,574) lies inside the menu's rectangle, x 378 to 390 and y 567 to 581.
    window().mouseDown(CPoint(384, 574), kLButton);
    const HeadlessPopupRecord& shown = window().lastPopup();
    EXPECT_EQ(shown.where, CPoint(378, 567));
    // One title per preset index, from 0 to 258.
    ASSERT_EQ(shown.titles.size(), 259u);
    EXPECT_EQ(shown.itemsPerColumn, 37);
    // Rounded-up division gives (259 + 36) / 37 = 7 columns, and since 7 × 37 = 259 every column
    // is full.
    EXPECT_EQ((shown.titles.size() + 36) / 37, 7u);
    EXPECT_EQ(shown.checkedIndex, 258);
    EXPECT_EQ(shown.titles[258], kFullName);
    // A preset named "-" stays an entry, so positions stay preset indices.
    EXPECT_EQ(shown.titles[5], "-");
    // Record 6 is left as built, so its title is simply whatever name the store holds.
    EXPECT_EQ(shown.titles[6], recordName(6));
}

// from is the preset selected before the rocker reports value; to is the preset expected
// afterwards, and selections is how many selection requests the fixture should count.
struct RockerCase {
    const char* what;
    int32_t from;
    float value;
    int32_t to;
    size_t selections;
};

class RockerSteps : public PresetStripWindow, public ::testing::WithParamInterface<RockerCase> {};

TEST_P(RockerSteps, StepWithinTheStoreAndShowTheName)
{
    const RockerCase& c = GetParam();
    effect->selectPreset(c.from);
    ASSERT_TRUE(openWindow());
    const size_t before = selections();
    const size_t displaysBefore = host.count(audioMasterUpdateDisplay);
    report(kPresetPrevNext, c.value);
    // At either end a step still makes one request although the preset stays put, for example from
    // 258 with +1.
    EXPECT_EQ(selections() - before, c.selections);
    EXPECT_EQ(effect->getCurrentPreset(), c.to);
    // A rocker back at rest, value 0, selects nothing and does not ask the host to update its
    // display.
    if (c.selections == 0) {
        EXPECT_EQ(host.count(audioMasterUpdateDisplay), displaysBefore);
    }
    // The menu's checked index and the name field follow the resulting preset in every case,
    // including the cases where it stays put.
    EXPECT_EQ(static_cast<COptionMenu*>(stripControl(kPresetMenu))->getCurrentIndex(), c.to);
    EXPECT_EQ(static_cast<CZeqTextEdit*>(stripControl(kPresetName))->getText(), recordName(c.to));
}

// The lambda names each instance after its what field.
INSTANTIATE_TEST_SUITE_P(Rocker, RockerSteps,
                         ::testing::Values(RockerCase{"NextAtTheEndStays", 258, 1.0f, 258, 1},
                                           RockerCase{"PreviousAtTheStartStays", 0, -1.0f, 0, 1},
                                           RockerCase{"Next", 10, 1.0f, 11, 1},
                                           RockerCase{"Previous", 10, -1.0f, 9, 1},
                                           RockerCase{"BackAtRestDoesNothing", 10, 0.0f, 10, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PresetStripWindow, BrowsingKeepsAFullTwentyFourCharacterName)
{
    nameRecord(11, kFullName);
    effect->selectPreset(10);
    ASSERT_TRUE(openWindow());
    // The rocker steps from 10 to 11, and then the menu selects 11 again; neither selection may
    // shorten the stored name.
    report(kPresetPrevNext, 1.0f);
    EXPECT_EQ(recordName(11), kFullName);
    report(kPresetMenu, 11.0f);
    EXPECT_EQ(recordName(11), kFullName);
}

TEST_F(PresetStripWindow, AMenuChoiceRoundsToTheNearestPresetAndShowsItsTitle)
{
    ASSERT_TRUE(openWindow());
    // 257.6 rounds up to 258, so plain truncation to 257 would fail this check.
    report(kPresetMenu, 257.6f);
    EXPECT_EQ(effect->getCurrentPreset(), 258);
    EXPECT_EQ(static_cast<CZeqTextEdit*>(stripControl(kPresetName))->getText(), recordName(258));
}

TEST_F(PresetStripWindow, AMenuChoiceFromTheWindowSelectsThatPreset)
{
    ASSERT_TRUE(openWindow());
    // The headless popup answers the click with index 42 as if the user had chosen it.
    window().setNextMenuChoice(42);
    window().mouseDown(CPoint(384, 574), kLButton);
    EXPECT_EQ(effect->getCurrentPreset(), 42);
    EXPECT_EQ(static_cast<CZeqTextEdit*>(stripControl(kPresetName))->getText(), recordName(42));
}

TEST_F(PresetStripWindow, AHostRenameAndAChunkLoadShowOnTheNextIdle)
{
    effect->selectPreset(4);
    ASSERT_TRUE(openWindow());
    char renamed[] = "From the host";
    // effSetProgramName renames the current preset, which is 4.
    dispatch(effSetProgramName, 0, 0, renamed);
    nameRecord(7, "Loaded seven");
    // Record 7 is written straight into the store, so the strip is marked stale and the next idle
    // refreshes both the name field and the menu titles.
    productEditor().markPresetStripStale();
    productEditor().idle();
    EXPECT_STREQ(static_cast<CZeqTextEdit*>(stripControl(kPresetName))->getText(), "From the host");
    auto* menu = static_cast<COptionMenu*>(stripControl(kPresetMenu));
    EXPECT_STREQ(menu->getEntry(4)->getTitle(), "From the host");
    EXPECT_STREQ(menu->getEntry(7)->getTitle(), "Loaded seven");
}

// After whatever brought a new name into the strip, the user clicks the name field, types a name
// as the host passes the keys on, lets the host idle a while and presses Return.
TEST_F(PresetStripWindow, ANameTypedAfterALoadOrARenameIsKept)
{
    struct Case {
        const char* what;
        std::function<void()> load;
    };
    // Each case brings in a new name by a different route before the same typing sequence is run.
    const std::vector<Case> cases = {
        {"host rename",
         [&] {
             char renamed[] = "From the host";
             dispatch(effSetProgramName, 0, 0, renamed);
         }},
        {"host chunk",
         [&] {
             void* data = nullptr;
             // effGetChunk returns the size and points data at the bytes; they are copied so that
             // effSetChunk reads from a buffer the test owns.
             const auto size = static_cast<int32_t>(dispatch(effGetChunk, 0, 0, &data));
             std::vector<uint8_t> chunk(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
             dispatch(effSetChunk, 0, size, chunk.data());
         }},
        {"memo recall",
         [&] {
             // Presses, in turn, the kick buttons placed at x 455 to 467 and x 481 to 493, each
             // with a full down and up.
             for (const CPoint button : {CPoint(461, 574), CPoint(487, 574)}) {
                 window().mouseDown(button, kLButton);
                 window().mouseUp(button, 0);
             }
         }},
    };
    // Preset 6 stays current throughout, so every case renames record 6.
    effect->selectPreset(6);
    ASSERT_TRUE(openWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.load();
        productEditor().idle();
        // (295,575) falls inside the name field, which spans x 213 to 377 and y 567.5 to 582.5.
        window().mouseDown(CPoint(295, 575), kLButton);
        window().mouseUp(CPoint(295, 575), 0);
        for (const char character : std::string("Typed Name")) {
            dispatch(effEditKeyDown, character, 0, nullptr);
            dispatch(effEditKeyUp, character, 0, nullptr);
        }
        // Three idles, 50 ms apart on the fake clock, 150 ms in all, run while the edit is still
        // open; the typed text must survive these refreshes.
        for (int pass = 0; pass < 3; ++pass) {
            clock.advance(50);
            productEditor().idle();
        }
        // Return travels as a virtual key in the value argument, with index 0.
        dispatch(effEditKeyDown, 0, VKEY_RETURN, nullptr);
        dispatch(effEditKeyUp, 0, VKEY_RETURN, nullptr);
        // Return commits the text to record 6 before any further idle.
        EXPECT_EQ(recordName(6), "Typed Name");
        productEditor().idle();
        EXPECT_STREQ(static_cast<CZeqTextEdit*>(stripControl(kPresetName))->getText(), "Typed Name");
        // Record 6 gets a different name again so that the next case cannot pass on the previous
        // case's result.
        nameRecord(6, "Before");
    }
}

TEST_F(PresetStripWindow, LoadBankAsksForTheOtherByteOrderOnAPlainRightClick)
{
    ASSERT_TRUE(openWindow());
    // A plain right button asks for the reversed byte order, and the left button asks for the
    // ordinary load.
    for (const auto& [buttons, title] : {std::pair{kRButton, "Load bank (endian-reversed)"},
                                         std::pair{kLButton, "Load bank"}}) {
        // The dialog is cancelled, so nothing is loaded and only the request's title is recorded.
        windows.setNextFileSelection(false);
        // (84,574) falls inside the button tagged 431, which spans x 78 to 90.
        window().mouseDown(CPoint(84, 574), buttons);
        window().mouseUp(CPoint(84, 574), 0);
        EXPECT_EQ(windows.lastFileRequest().title, title);
    }
    // Exactly one dialog opens per click.
    EXPECT_EQ(windows.fileDialogCount(), 2);
}

TEST_F(PresetStripWindow, DefaultPresetDoubleClickStoresItAndWithControlDeletesIt)
{
    ASSERT_TRUE(openWindow());
    // (150,574) falls inside the kick button tagged 446, which spans x 125 to 175.
    const CPoint button(150, 574);
    window().mouseDown(button, kLButton | kDoubleClick);
    window().mouseUp(button, 0);
    // The stored value must equal the blob the editor writes for the current preset right now.
    EXPECT_EQ(settings.registry().readBinary(kProductRegistryKey, persistence::kDefaultPresetValue),
              editor().writePresetBlob());
    window().mouseDown(button, kLButton | kDoubleClick | kControl);
    window().mouseUp(button, 0);
    EXPECT_FALSE(settings.registry().readBinary(kProductRegistryKey, persistence::kDefaultPresetValue));
}

TEST_F(PresetStripWindow, DefaultBankDoubleClickStoresTheBankAndWithControlDeletesIt)
{
    ASSERT_TRUE(openWindow());
    // (50,574) falls inside the kick button tagged 445, which spans x 39 to 76.
    const CPoint button(50, 574);
    window().mouseDown(button, kLButton | kDoubleClick);
    window().mouseUp(button, 0);
    EXPECT_EQ(settings.registry().readBinary(kProductRegistryKey, persistence::kDefaultBankValue),
              editor().writeBankBlob());
    window().mouseDown(button, kLButton | kDoubleClick | kControl);
    window().mouseUp(button, 0);
    EXPECT_FALSE(settings.registry().readBinary(kProductRegistryKey, persistence::kDefaultBankValue));
}

// shellAnswer is what the recording opener returns; messages are the boxes expected, with their
// owner filled in by the test.
struct ManualCase {
    const char* what;
    int32_t shellAnswer;
    std::vector<RecordingMessageSink::Message> messages;
};

class ManualButton : public PresetStripWindow, public ::testing::WithParamInterface<ManualCase> {};

TEST_P(ManualButton, OpensTheStoredPathAndExplainsARefusal)
{
    settings.registry().writeString(kProductRegistryKey, "ManualPath", "C:\\Docs\\manual.pdf");
    ASSERT_TRUE(openWindow());
    shell.answer = GetParam().shellAnswer;
    // Only a press is sent, inside the button tagged 451 at x 849 to 865.
    window().mouseDown(CPoint(855, 574), kLButton);
    void* owner = frame()->getSystemWindow();
    EXPECT_THAT(shell.requests(), ElementsAre(RecordingShellOpener::Request{owner, "C:\\Docs\\manual.pdf"}));
    std::vector<RecordingMessageSink::Message> expected = GetParam().messages;
    // The owner is known only once the window is open, so it is copied into each expected box
    // here.
    for (auto& message : expected)
        message.owner = owner;
    EXPECT_EQ(messages.messages(), expected);
    // The release never came while the shell or the box held the mouse.
    EXPECT_FALSE(static_cast<CZqKickButton*>(stripControl(kManual))->pressed);
}

// Each of the two refusal answers shows its own box, and any other answer, here 33, shows none.
INSTANTIATE_TEST_SUITE_P(
    Shell, ManualButton,
    ::testing::Values(ManualCase{"NoProgramForPdf", platform::kShellNoAssociation,
                                 {{nullptr, "Make sure Acrobat Reader is installed", "Could not open manual file",
                                   platform::MessageIcon::None}}},
                      ManualCase{"FileNotFound", platform::kShellFileNotFound,
                                 {{nullptr, "Could not open user manual", "", platform::MessageIcon::None}}},
                      ManualCase{"Opened", 33, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PresetStripWindow, WithoutAManualPathTheShellIsAskedForNothing)
{
    ASSERT_TRUE(openWindow());
    shell.answer = platform::kShellFileNotFound;
    // With no stored path the shell is still asked, with an empty target, and its not-found answer
    // produces the one box.
    report(kManual, 1.0f);
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].target, "");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Could not open user manual");
}

TEST_F(PresetStripWindow, TheHintLinesLinkOpensTheMakersPage)
{
    ASSERT_TRUE(openWindow());
    // Reporting the label opens the link; with the opener's default answer, no box follows.
    report(kHintDisplay, 1.0f);
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].target, "https://www.zeq-works.example/");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PresetStripWindow, HintsSwitchedOffStayOffAcrossReopeningForThisEditorOnly)
{
    ASSERT_TRUE(openWindow());
    // (857,557) lies on the hints on/off button, which spans x 850 to 865 and y 549 to 565; the
    // click switches hints off.
    window().mouseDown(CPoint(857, 557), kLButton);
    closeWindow();
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(stripControl(kHintsOnOff)->getValue(), 0.0f);
    closeWindow();
    // A newly built editor starts with hints on again, so the off state lasts only as long as the
    // editor object.
    destroy();
    build();
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(stripControl(kHintsOnOff)->getValue(), 1.0f);
}

}  // namespace
