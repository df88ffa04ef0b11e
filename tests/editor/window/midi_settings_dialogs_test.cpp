// The MIDI-settings files through the product editor's dialogs (answered by the headless kit's
// scripted selector), in real files of a temporary folder, on the product's own controller map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor_window_fixture.h"
#include "file_bytes.h"
#include "model/param_tag.h"
#include "recording_message_sink.h"
#include "temp_folder.h"

namespace {

// Name of the registry value, under the product's key, that holds the folder of the last
// MIDI-settings dialog.
constexpr const char* kFolderValue = "CurrDirMIDISet";

// A four-byte identifier, a kind byte, then entries copies of entry; settingsFile(11, 5, 40) is 10
// bytes long.
std::vector<uint8_t> settingsFile(uint8_t kind, size_t entries, uint8_t entry)
{
    std::vector<uint8_t> bytes{'M', '7', 'v', 'K', kind};
    bytes.resize(5 + entries, entry);
    return bytes;
}

class MidiSettingsDialogs : public ::testing::Test, protected EditorWindowFixture {
protected:
    // The window is opened here because the dialogs need it; the last test closes it again.
    MidiSettingsDialogs()
    {
        build();
        EXPECT_TRUE(openWindow());
        // All 127 controllers: 0..119 map to their own number, 120..126 to 200.
        for (int controller = 0; controller < 127; ++controller)
            map()[controller] = static_cast<uint8_t>(controller < 120 ? controller : 200);
    }
    // The effect's own map; mapCopy reads its first 127 bytes.
    uint8_t* map() { return effect->getMidiMap(); }
    std::vector<uint8_t> mapCopy() { return std::vector<uint8_t>(map(), map() + 127); }
    std::optional<std::string> storedFolder() { return settings.registry().readString(kProductRegistryKey, kFolderValue); }

    void load(const std::string& path)
    {
        // Scripts the next file dialog to confirm this path.
        windows.setNextFileSelection(true, {path});
        productEditor().loadMidiSettingsFile();
    }
    void save(const std::string& path)
    {
        windows.setNextFileSelection(true, {path});
        productEditor().saveMidiSettingsFile();
    }

    TempFolder folder;
    RecordingMessageSink messages;
    // Routes messages to the recorder for as long as the fixture lives, so each test can read the
    // error boxes.
    platform::ScopedServices showMessages{{nullptr, nullptr, nullptr, &messages, nullptr, nullptr}};
};

TEST_F(MidiSettingsDialogs, ASavedMapLoadsBackAndTheControllersBeyondTheFileHaveNone)
{
    const std::vector<uint8_t> saved = mapCopy();
    save(folder.utf8("map.zqm"));
    // 125 bytes is the 5-byte header plus 120 entries, so controllers 120..126 are not saved.
    EXPECT_EQ(fileBytes(folder.path() / "map.zqm").size(), 125u);

    // Overwrites every entry with 5, so the load must rewrite all of them.
    for (int controller = 0; controller < 127; ++controller)
        map()[controller] = 5;
    load(folder.utf8("map.zqm"));

    const std::vector<uint8_t> loaded = mapCopy();
    EXPECT_EQ(std::vector<uint8_t>(loaded.begin(), loaded.begin() + 120),
              std::vector<uint8_t>(saved.begin(), saved.begin() + 120));
    // The seven controllers past the file's 120 entries get kEndMIDIparameters, not their saved
    // 200.
    EXPECT_EQ(std::vector<uint8_t>(loaded.begin() + 120, loaded.end()), std::vector<uint8_t>(7, kEndMIDIparameters));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(windows.lastFileRequest().title, "Select midi settings to load...");
}

TEST_F(MidiSettingsDialogs, ASaveReplacesALongerFileWithExactly125Bytes)
{
    // A 4000-byte file; the save must truncate it.
    writeBytes(folder.path() / "old.zqm", std::vector<uint8_t>(4000, 9));
    save(folder.utf8("old.zqm"));
    EXPECT_EQ(fileBytes(folder.path() / "old.zqm").size(), 125u);
    EXPECT_EQ(windows.lastFileRequest().title, "Save midi settings as...");
}

TEST_F(MidiSettingsDialogs, FilesThatAreNotOursLeaveTheMapAsItWas)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::vector<RecordingMessageSink::Message> shown;
    };
    // Builds the single error box a case expects.
    const auto error = [](const char* text) {
        return std::vector<RecordingMessageSink::Message>{{nullptr, text, "Error...", platform::MessageIcon::Error}};
    };
    // A file of valid length with its first four bytes reversed.
    std::vector<uint8_t> swapped = settingsFile(11, 120, 3);
    std::reverse(swapped.begin(), swapped.begin() + 4);
    // The empty and four-byte files are refused without a message; the other two are refused with
    // an error.
    const Case cases[] = {
        {"an empty file", {}, {}},
        {"four bytes", {'M', '7', 'v', 'K'}, {}},
        {"the identifier byte-swapped", swapped, error("Invalid file format!")},
        {"a bank file", settingsFile('8', 120, 3), error("Not a midi settings file!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> before = mapCopy();
        // Only the messages added by this case are compared.
        const size_t shownBefore = messages.messages().size();
        writeBytes(folder.path() / "x.zqm", c.bytes);
        load(folder.utf8("x.zqm"));
        EXPECT_EQ(mapCopy(), before);
        EXPECT_EQ(std::vector<RecordingMessageSink::Message>(messages.messages().begin() + static_cast<long>(shownBefore),
                                                             messages.messages().end()),
                  c.shown);
    }
}

TEST_F(MidiSettingsDialogs, AShortFileFillsTheControllersItHoldsAndClearsTheRest)
{
    // Five entries of 40: controllers 0..4 get 40 and 5..126 get kEndMIDIparameters.
    writeBytes(folder.path() / "short.zqm", settingsFile(11, 5, 40));
    load(folder.utf8("short.zqm"));
    const std::vector<uint8_t> loaded = mapCopy();
    for (int controller = 0; controller < 127; ++controller)
        EXPECT_EQ(loaded[static_cast<size_t>(controller)], controller < 5 ? 40 : kEndMIDIparameters) << controller;
}

TEST_F(MidiSettingsDialogs, TheChosenFoldersAreRememberedAndCancellingKeepsThem)
{
    std::filesystem::create_directory(folder.path() / "sets");
    // Six bytes that do not form a settings file, so the load refuses it.
    writeBytes(folder.path() / "sets" / "bad.zqm", {1, 2, 3, 4, 5, 6});
    // A refused file still moves the remembered folder.
    load(folder.utf8("sets/bad.zqm"));
    // The folder is stored with a trailing slash.
    EXPECT_EQ(storedFolder(), folder.utf8("sets/"));

    // A cancelled save leaves the stored folder as it was.
    windows.setNextFileSelection(false);
    productEditor().saveMidiSettingsFile();
    EXPECT_EQ(storedFolder(), folder.utf8("sets/"));

    // The next dialog of either kind starts there.
    save(folder.utf8("elsewhere.zqm"));
    // The save's dialog starts in sets/, and the folder it chose replaces the stored one.
    EXPECT_EQ(windows.lastFileRequest().initialDirectory, folder.utf8("sets/"));
    EXPECT_EQ(storedFolder(), folder.utf8() + "/");
}

TEST_F(MidiSettingsDialogs, WithTheWindowClosedNoDialogOpens)
{
    closeWindow();
    // The dialog count before the calls; it must not grow while the window is closed.
    const int32_t dialogs = windows.fileDialogCount();
    productEditor().loadMidiSettingsFile();
    productEditor().saveMidiSettingsFile();
    EXPECT_EQ(windows.fileDialogCount(), dialogs);
}

}  // namespace
