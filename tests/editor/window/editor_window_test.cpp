// The editor's window over the effect's life: opened and closed in any order, closed by the
// effect's destruction, and the effect's calls after a close.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "controls/on_off_buttons.h"
#include "editor_window_fixture.h"
#include "gui/controls/ckick_button.h"
#include "gui/controls/ctext_edit.h"
#include "gui/core/iplatform_file_selector.h"
#include "gui/image/cbitmap.h"
#include "gui/platform/headless/headless_text_edit.h"
#include "model/param_tag.h"
#include "model/product_registry_key.h"
#include "persistence/factory_header_export.h"
#include "persistence/registry_values.h"
#include "temp_folder.h"

namespace {

// Each test starts on the fixture's build(); the tests open the window themselves.
class EditorWindow : public ::testing::Test, protected EditorWindowFixture {
protected:
    EditorWindow() { build(); }
};

// kNumParams is the value getParameterUnderEdit gives when no parameter is under edit, both before
// any open and after a close.
TEST_F(EditorWindow, ClosingWithoutAWindowOrTwiceChangesNothing)
{
    closeWindow();
    closeWindow();
    EXPECT_EQ(productEditor().getFrame(), nullptr);
    EXPECT_EQ(productEditor().getParameterUnderEdit(), kNumParams);
    ASSERT_TRUE(openWindow());
    closeWindow();
    closeWindow();
    EXPECT_EQ(productEditor().getFrame(), nullptr);
    EXPECT_FALSE(productEditor().isOpen());
}

TEST_F(EditorWindow, EveryOpenBuildsAWholeWindowOnTheBackground)
{
    // A second round shows that a reopen builds the same full window as the first open, not a
    // partial one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(openWindow());
        ASSERT_NE(frame(), nullptr);
        EXPECT_TRUE(productEditor().isOpen());
        // The frame takes the size of its background picture, 870 by 583.
        EXPECT_EQ(frame()->getViewSize(), CRect(0, 0, 870, 583));
        CBitmap* background = frame()->getBackground();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getResourceDescription().id, ZeqNimbarEditor::kBackgroundId);
        EXPECT_EQ(background->getWidth(), 870);
        EXPECT_EQ(background->getHeight(), 583);
        EXPECT_EQ(productEditor().getKnobMode(), kLinearMode);
        closeWindow();
        EXPECT_EQ(productEditor().getFrame(), nullptr);
    }
}

// A second open while the window is open must end the pending edit and must not add the controls a
// second time.
TEST_F(EditorWindow, OpeningAgainWithoutACloseLeavesOneWindow)
{
    ASSERT_TRUE(openWindow());
    const int32_t views = frame()->getNbViews();
    frame()->beginEdit(24);
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(productEditor().getParameterUnderEdit(), kNumParams);
    // Every control once.
    EXPECT_EQ(frame()->getNbViews(), views);
}

// A product control that counts its releases.
class CountedButton : public CNewOnOffButton {
public:
    // The counter is the test's own int, passed by reference; the destructor adds one to it.
    CountedButton(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* strip, int& releases)
        : CNewOnOffButton(size, listener, tag, strip, 1), released(releases)
    {
    }
    ~CountedButton() override { ++released; }

private:
    // Refers to a counter in the test's vector, which must outlive the button.
    int& released;
};

// The host may delete the effect while the window is open; every control must still be destroyed
// exactly once, and every picture must lose exactly the holds the window had on it.
TEST_F(EditorWindow, DestroyingTheEffectWithTheWindowOpenReleasesEverythingOnce)
{
    ASSERT_TRUE(openWindow());
    std::vector<int> releases(3, 0);
    auto* strip = new CBitmap(20, 40);
    for (int i = 0; i < 3; ++i) {
        // Tags 24 to 26, on buttons 20 pixels wide at x 0, 20 and 40, each with its own counter.
        frame()->addView(new CountedButton(CRect(20 * i, 0, 20 * i + 20, 20), &productEditor(), 24 + i, strip,
                                           releases[static_cast<size_t>(i)]));
    }
    // The name's box spans 213..377 by 568..582, so the click at (220, 575) lands inside it and
    // opens a text edit.
    auto* nameField = new CTextEdit(CRect(213, 568, 377, 582), &productEditor(), kPresetName, "Init");
    frame()->addView(nameField);
    CBitmap* background = frame()->getBackground();
    // This extra hold keeps the background alive past the destroy, so its count can still be read;
    // a count of 1 afterwards means only this hold is left.
    background->remember();
    strip->remember();
    // Taken after the remember: the creation, the remember and the three buttons' holds.
    const int32_t stripHolders = strip->getNbReference();

    // The host deletes the effect without closing: with the name's box and an edit open.
    window().mouseDown(CPoint(220, 575), kLButton);
    ASSERT_NE(window().activeTextEdit(), nullptr);
    frame()->beginEdit(25);
    // Destroyed with the text edit still open and parameter 25 still under edit.
    destroy();

    EXPECT_EQ(releases, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(background->getNbReference(), 1);
    // Each of the three buttons dropped its hold once.
    EXPECT_EQ(strip->getNbReference(), stripHolders - 3);
    background->forget();
    strip->forget();
    strip->forget();
}

TEST_F(EditorWindow, AHostClosingTheEffectOverATypedNameLetsTheNameReachTheStoreFirst)
{
    ASSERT_TRUE(openWindow());
    // A click and release inside the name's box open its text edit.
    window().mouseDown(CPoint(295, 575), kLButton);
    window().mouseUp(CPoint(295, 575), 0);
    ASSERT_NE(window().activeTextEdit(), nullptr);
    // Each letter goes through the dispatcher as a key down, then a key up.
    for (const char character : std::string("Unsaved")) {
        dispatch(effEditKeyDown, character, 0, nullptr);
        dispatch(effEditKeyUp, character, 0, nullptr);
    }
    host.clear();

    // No effEditClose first: the host's close deletes the effect.
    AEffect* record = effect.release()->getAeffect();
    EXPECT_EQ(record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f), 1);
    EXPECT_GE(host.count(audioMasterUpdateDisplay), 1u) << "the typed name renamed the preset before the end";
}

// Once the window is closed, renaming a preset and setting a chunk must change the store without
// any control to update, and no window may appear.
TEST_F(EditorWindow, AfterACloseRenamesAndChunksTouchNoControl)
{
    ASSERT_TRUE(openWindow());
    closeWindow();
    char name[] = "Renamed";
    dispatch(effSetProgramName, 0, 0, name);
    EXPECT_EQ(std::string(store()[effect->getCurrentPreset()].name), "Renamed");

    void* chunk = nullptr;
    // effGetChunk points chunk at the saved bytes and returns their count.
    const intptr_t size = dispatch(effGetChunk, 0, 0, &chunk);
    ASSERT_GT(size, 0);
    // Copies the saved bytes before the store is changed.
    const std::vector<uint8_t> saved(static_cast<uint8_t*>(chunk), static_cast<uint8_t*>(chunk) + size);
    store()[3].name[0] = 'Q';
    // The chunk's size goes in the value argument; here the call returns 0.
    EXPECT_EQ(effect->dispatcher(effSetChunk, 0, size, const_cast<uint8_t*>(saved.data()), 0.0f), 0);
    EXPECT_NE(store()[3].name[0], 'Q');
    EXPECT_EQ(productEditor().getFrame(), nullptr);
}

// A file dialog during which the host closes the editor's window, then confirms a file.
class HostClosingDialogs : public HeadlessPlatformFactory {
public:
    // Runs the host's close through duringDialog, then answers as though the user had confirmed
    // chosenPath.
    class Dialog : public IPlatformFileSelector {
    public:
        explicit Dialog(HostClosingDialogs& owner) : factory(owner) {}
        bool run(const FileSelectorRequest&, std::vector<std::string>& selected) override
        {
            factory.duringDialog();
            selected = {factory.chosenPath};
            return true;
        }

    private:
        HostClosingDialogs& factory;
    };

    // Each dialog holds a reference to this factory, so the factory must outlive every dialog it
    // makes.
    IPlatformFileSelector* createFileSelector(void*) override { return new Dialog(*this); }
    std::function<void()> duringDialog;
    std::string chosenPath;
};

TEST_F(EditorWindow, ABankChosenWhileTheHostClosedTheWindowStillLoads)
{
    TempFolder folder;
    // The current bank is written to a.zqb, so loading it back restores the names as they are now.
    const std::vector<uint8_t> bank = editor().writeBankBlob();
    std::ofstream(folder.path() / "a.zqb", std::ios::binary)
        .write(reinterpret_cast<const char*>(bank.data()), static_cast<std::streamsize>(bank.size()));
    HostClosingDialogs dialogs;
    // The window closes from inside the dialog, between the click and the file's load.
    dialogs.duringDialog = [this] { closeWindow(); };
    dialogs.chosenPath = folder.utf8("a.zqb");
    // Installed before the open, so the editor's file selector comes from this factory.
    setPlatformFactory(&dialogs);
    ASSERT_TRUE(openWindow());
    auto* strip = new CBitmap(20, 40);
    // A load-bank kick button whose frames are 20 pixels high, cut from the 40-high strip.
    frame()->addView(new CKickButton(CRect(0, 0, 20, 20), &productEditor(), kLoadBank, 20, strip));
    // The button keeps its own hold on the strip, so the test lets go of its reference.
    strip->forget();
    effect->selectPreset(7);
    store()[0].name[0] = 'Q';

    // The headless frame is taken before the click, because the window closes during it.
    HeadlessFrame& shown = window();
    shown.mouseDown(CPoint(5, 5), kLButton);
    shown.mouseUp(CPoint(5, 5), 0);
    EXPECT_EQ(productEditor().getFrame(), nullptr);
    EXPECT_EQ(effect->getCurrentPreset(), 0);
    EXPECT_NE(store()[0].name[0], 'Q');
    // Only the file's name is remembered, not its folder.
    EXPECT_EQ(productEditor().rememberedPaths().bankFile, "a.zqb");
}

// Shift is read from the window as the default-bank button reports its double click.
TEST_F(EditorWindow, ShiftHeldTurnsTheDefaultBankIntoTheHeaderExport)
{
    // Shift is read from the mouse state at the moment the button reports.
    TempFolder folder;
    ASSERT_TRUE(openWindow());
    // A bank dialog remembers the folder of its file, read or not.
    windows.setNextFileSelection(true, {folder.utf8("none.zqb")});
    // The chosen none.zqb does not exist; the call only makes the editor remember the folder.
    productEditor().loadBankFile(false);
    // A plain control tagged kDefaultBank with value 1, handed straight to valueChanged, stands in
    // for the button's double-click report.
    CControl* button = new CControl(CRect(0, 0, 10, 10), &productEditor(), kDefaultBank);
    button->setValue(1.0f);
    frame()->addView(button);

    // With Shift held, the header file goes into the remembered folder and nothing is written to
    // the registry.
    window().setMouseState(CPoint(5, 5), kShift);
    productEditor().valueChanged(button);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / persistence::kFactoryPresetsHeaderName));
    EXPECT_FALSE(settings.registry().readBinary(kProductRegistryKey, persistence::kDefaultBankValue));

    // Without Shift, the current bank's blob is stored in the registry as the default bank.
    window().setMouseState(CPoint(5, 5), 0);
    productEditor().valueChanged(button);
    EXPECT_EQ(settings.registry().readBinary(kProductRegistryKey, persistence::kDefaultBankValue),
              editor().writeBankBlob());
}

#ifndef _WIN32
// No window system here: a frame cannot live inside the host's window, and the host keeps its
// own controls.
TEST_F(EditorWindow, WithoutAWindowSystemOpeningFailsCleanly)
{
    // With no platform factory, the open must fail, leave no frame and no edit, and a close after
    // it must still be harmless.
    setPlatformFactory(nullptr);
    EXPECT_FALSE(openWindow());
    EXPECT_EQ(productEditor().getFrame(), nullptr);
    EXPECT_EQ(productEditor().getParameterUnderEdit(), kNumParams);
    closeWindow();
}
#endif

}  // namespace
