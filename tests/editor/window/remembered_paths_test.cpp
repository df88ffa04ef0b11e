// The folders the product remembers: the bank and preset dialogs start in the working folder of
// every run (their last folder and names are written at the end but never read back), while the
// MIDI-settings dialogs' folder comes back from the user's settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_window_fixture.h"
#include "fake_registry.h"
#include "model/product_registry_key.h"
#include "persistence/registry_values.h"
#include "platform/file_system.h"
#include "platform/registry_value.h"

namespace {

using platform::RegistryValue;

RegistryValue text(const std::string& value)
{
    return {platform::kRegistryString, std::vector<uint8_t>(value.begin(), value.end())};
}

class RememberedPaths : public ::testing::Test, protected EditorWindowFixture {
protected:
    // The effect ends while the profile it started with is still the store, as in a host.
    ~RememberedPaths() override { destroy(); }

    void plant(const char* name, const std::string& value)
    {
        profile.plant(kProductRegistryKey, name, platform::kRegistryString,
                      std::vector<uint8_t>(value.begin(), value.end()));
    }
    std::optional<RegistryValue> stored(const char* name) const { return profile.value(kProductRegistryKey, name); }
    // Opens the window and lets a bank dialog ask for its first folder and offered name, cancelled.
    const FileSelectorRequest& firstSaveBankDialog()
    {
        EXPECT_TRUE(openWindow());
        productEditor().saveBankFile();
        return windows.lastFileRequest();
    }

    FakeRegistry profile;
    platform::ScopedServices useProfile{{&profile, nullptr, nullptr, nullptr, nullptr, nullptr}};
    const std::string workingFolder = platform::currentDirectory();
};

TEST_F(RememberedPaths, AFreshProfilesFirstDialogStartsInTheWorkingFolder)
{
    build();
    const FileSelectorRequest& request = firstSaveBankDialog();
    EXPECT_EQ(windows.fileDialogCount(), 1);
    EXPECT_EQ(request.initialDirectory, workingFolder);
    EXPECT_EQ(request.defaultSaveName, "");
}

TEST_F(RememberedPaths, AnEarlierRunsFoldersAreWrittenOverNotReadBack)
{
    plant(persistence::kCurrDirValue, "D:\\Presets\\");
    plant(persistence::kCurrBankValue, "x.zqb");
    plant(persistence::kCurrPresetValue, "y.zqp");
    build();
    const FileSelectorRequest& request = firstSaveBankDialog();
    EXPECT_EQ(request.initialDirectory, workingFolder);
    EXPECT_EQ(request.defaultSaveName, "");

    destroy();
    EXPECT_EQ(stored(persistence::kCurrDirValue), text(workingFolder));
    EXPECT_EQ(stored(persistence::kCurrBankValue), text(""));
    EXPECT_EQ(stored(persistence::kCurrPresetValue), text(""));
}

TEST_F(RememberedPaths, AnEffectNeverOpenedWritesTheWorkingFolderAndEmptyNamesAsTexts)
{
    build();
    destroy();
    EXPECT_EQ(stored(persistence::kCurrDirValue), text(workingFolder));
    EXPECT_EQ(stored(persistence::kCurrBankValue), text(""));
    EXPECT_EQ(stored(persistence::kCurrPresetValue), text(""));
    // The MIDI-settings folder is written only when its dialogs choose a file.
    EXPECT_EQ(stored("CurrDirMIDISet"), std::nullopt);
}

TEST_F(RememberedPaths, TheMidiSettingsFolderComesBackFromTheProfile)
{
    build();
    EXPECT_EQ(productEditor().getMidiSettingsFolder(), "");
    destroy();

    plant("CurrDirMIDISet", "D:\\Midi\\");
    build();
    EXPECT_EQ(productEditor().getMidiSettingsFolder(), "D:\\Midi\\");
    const int writesBefore = profile.writeCount();
    productEditor().saveCurrentPaths();
    EXPECT_EQ(profile.writeCount(), writesBefore + 1);
    EXPECT_EQ(stored("CurrDirMIDISet"), text("D:\\Midi\\"));
}

}  // namespace
