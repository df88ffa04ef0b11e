// Bank and preset files through the strip's buttons and the file dialogs (answered by the
// headless kit's scripted selector), in real files of a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "blob_bytes.h"
#include "gui/core/cframe.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "persistence/file_functions.h"
#include "preset_effect_fixture.h"
#include "model/param_tag.h"
#include "file_bytes.h"
#include "temp_folder.h"

namespace {

using namespace persistence;

class PresetFiles : public ::testing::Test, protected PresetEffectFixture {
protected:
    // The headless factory answers the file dialogs. The editor is attached to an 870 by 583
    // frame, and the store is filled from seed 1. The selection log is cleared so each test sees
    // only its own selections.
    PresetFiles()
    {
        setPlatformFactory(&dialogs);
        frame = new CFrame(CRect(0, 0, 870, 583), nullptr, &editor());
        editor().attachFrame(frame);
        fillDistinct(store(), 1);
        effect->selections.clear();
    }
    ~PresetFiles() override
    {
        // The editor is detached before the frame closes.
        editor().attachFrame(nullptr);
        frame->close();
        setPlatformFactory(nullptr);
    }

    // Presses a strip button with the next dialog answering with this path.
    void press(int32_t tag, const std::string& path, float value = 1.0f)
    {
        // Queues exactly one dialog answer per press. The action must report itself handled even
        // when no dialog opens.
        dialogs.setNextFileSelection(true, {path});
        EXPECT_TRUE(editor().runPresetStoreAction(tag, value, false));
    }
    std::string inFolder(const std::string& name) const { return folder.utf8(name); }
    // The remembered folder is kept with a trailing separator, which is the form compared against
    // below.
    std::string folderWithSeparator() const { return folder.utf8() + "/"; }

    HeadlessPlatformFactory dialogs;
    TempFolder folder;
    CFrame* frame = nullptr;
};

TEST_F(PresetFiles, ASavedBankLoadsBackAndEndsOnPresetZero)
{
    effect->selectPreset(5);
    const std::vector<PresetRecord> saved = copyOf(store());
    press(kSaveBank, inFolder("a.zqb"));
    EXPECT_EQ(dialogs.lastFileRequest().style, FileSelectorRequest::kSelectSaveFile);
    EXPECT_EQ(dialogs.lastFileRequest().title, "Save bank");
    ASSERT_EQ(dialogs.lastFileRequest().extensions.size(), 1u);
    EXPECT_STREQ(dialogs.lastFileRequest().extensions[0].getDescription(), "Zeq Bank");
    EXPECT_STREQ(dialogs.lastFileRequest().extensions[0].getExtension(), "zqb");
    // A bank file of the whole store is 1833761 bytes.
    EXPECT_EQ(fileBytes(folder.path() / "a.zqb").size(), 1833761u);

    // The store is refilled from seed 2, so a load that did nothing would fail sameStore.
    fillDistinct(store(), 2);
    effect->selectPreset(9);
    effect->selections.clear();
    // The stale flag is taken here, so the true read at the end can only come from the load.
    editor().takePresetStripStale();
    press(kLoadBank, inFolder("a.zqb"));

    EXPECT_EQ(dialogs.lastFileRequest().style, FileSelectorRequest::kSelectFile);
    EXPECT_EQ(dialogs.lastFileRequest().title, "Load bank");
    EXPECT_FALSE(dialogs.lastFileRequest().allowMultiFileSelection);
    EXPECT_TRUE(sameStore(saved, store()));
    // The bank's own current preset first, then preset 0 as after every bank file.
    EXPECT_EQ(effect->selections, (std::vector<int32_t>{5, 0}));
    EXPECT_TRUE(editor().takePresetStripStale());
}

TEST_F(PresetFiles, ASavedPresetLoadsIntoTheCurrentPreset)
{
    effect->selectPreset(7);
    const PresetRecord saved = store()[7];
    press(kSavePreset, inFolder("p.zqp"));
    // A single-preset file is 7121 bytes.
    EXPECT_EQ(fileBytes(folder.path() / "p.zqp").size(), 7121u);

    effect->selectPreset(12);
    effect->selections.clear();
    press(kLoadPreset, inFolder("p.zqp"));
    EXPECT_EQ(dialogs.lastFileRequest().title, "Load preset");
    EXPECT_STREQ(dialogs.lastFileRequest().extensions[0].getDescription(), "Zeq Preset");
    EXPECT_EQ(std::memcmp(store()[12].values, saved.values, sizeof saved.values), 0);
    EXPECT_EQ(nameOf(store()[12]), nameOf(saved));
    // Loading a preset selects only the current preset, once, unlike a bank load's 5 then 0.
    EXPECT_EQ(effect->selections, std::vector<int32_t>{12});
}

TEST_F(PresetFiles, TheNextDialogOpensInTheChosenFolderAndProposesTheLastName)
{
    press(kSaveBank, inFolder("x.zqb"));
    press(kSavePreset, inFolder("y.zqp"));
    // The folder is remembered once, while the bank and preset file names are remembered
    // separately.
    EXPECT_EQ(editor().rememberedPaths().folder, folderWithSeparator());
    EXPECT_EQ(editor().rememberedPaths().bankFile, "x.zqb");
    EXPECT_EQ(editor().rememberedPaths().presetFile, "y.zqp");

    // The dialogs are cancelled, yet the request is still recorded, so its initial folder and
    // proposed name can be checked.
    dialogs.setNextFileSelection(false);
    editor().saveBankFile();
    EXPECT_EQ(dialogs.lastFileRequest().initialDirectory, folderWithSeparator());
    EXPECT_EQ(dialogs.lastFileRequest().defaultSaveName, "x.zqb");
    dialogs.setNextFileSelection(false);
    editor().savePresetFile();
    EXPECT_EQ(dialogs.lastFileRequest().defaultSaveName, "y.zqp");
}

struct UnloadableFile {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t tag;
    // Value 0.5 asks for a byte-reversed read, as the final dialog title shows.
    float value;
    // The selections the attempt must log, in order.
    std::vector<int32_t> selections;
};

TEST_F(PresetFiles, FilesThatAreNotOursOrNotWhatWasAskedForChangeNothing)
{
    effect->selectPreset(20);
    const std::vector<uint8_t> preset = editor().writePresetBlob();
    // A bank with preset 3 named and current, built with the default ID.
    const std::vector<uint8_t> bank = BlobBuilder(kBlobBank).name(3, "Three").currentPreset(3).bytes();
    // The same kind of blob under another ID.
    const std::vector<uint8_t> foreign = BlobBuilder(kBlobBank, 0x12345678).name(3, "Three").bytes();
    const std::vector<uint8_t> fourBytes(bank.begin(), bank.begin() + 4);
    const std::vector<uint8_t> fiveBytes(bank.begin(), bank.begin() + 5);
    const std::vector<uint8_t> savedBank = editor().writeBankBlob();
    const UnloadableFile cases[] = {
        {"4 bytes as a bank", fourBytes, kLoadBank, 1.0f, {}},
        {"4 bytes as a preset", fourBytes, kLoadPreset, 1.0f, {}},
        {"a foreign bank", foreign, kLoadBank, 1.0f, {}},
        {"a foreign bank as a preset", foreign, kLoadPreset, 1.0f, {}},
        {"an empty file", {}, kLoadBank, 1.0f, {}},
        {"ID and kind alone", fiveBytes, kLoadBank, 1.0f, {0, 0}},
        {"a preset as a bank", preset, kLoadBank, 1.0f, {0}},
        {"a bank as a preset", bank, kLoadPreset, 1.0f, {}},
        // Its record count read backwards is negative: nothing loads, preset 0 is selected.
        {"a native bank read reversed", savedBank, kLoadBank, 0.5f, {0}},
    };
    // For each case the store must stay as it was, and only the listed selections may happen.
    for (const UnloadableFile& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(folder.path() / "f.bin", c.bytes);
        const std::vector<PresetRecord> before = copyOf(store());
        effect->selections.clear();
        press(c.tag, inFolder("f.bin"), c.value);
        EXPECT_TRUE(sameStore(before, store()));
        EXPECT_EQ(effect->selections, c.selections);
    }
    // The last case ran with value 0.5, which titles the dialog as reversed.
    EXPECT_EQ(dialogs.lastFileRequest().title, "Load bank (endian-reversed)");
}

TEST_F(PresetFiles, ABankFromABigEndianMachineLoadsUnlessReadReversed)
{
    effect->selectPreset(30);
    const std::vector<PresetRecord> saved = copyOf(store());
    // The file holds every byte of a native bank in reverse order.
    writeBytes(folder.path() / "big.zqb", byteReversedBlob(editor().writeBankBlob()));
    fillDistinct(store(), 2);
    const std::vector<PresetRecord> changed = copyOf(store());

    // A reversed read of the reversed file changes nothing. A plain read, at 982, restores the
    // saved store.
    press(kLoadBank, inFolder("big.zqb"), 0.5f);
    EXPECT_TRUE(sameStore(changed, store()));
    press(kLoadBank, inFolder("big.zqb"));
    EXPECT_TRUE(sameStore(saved, store()));
}

TEST_F(PresetFiles, AFailedSaveLeavesTheOldFileAsItWas)
{
    press(kSaveBank, inFolder("keep.zqb"));
    const std::vector<uint8_t> first = fileBytes(folder.path() / "keep.zqb");
    fillDistinct(store(), 2);
    // The temporary file cannot be made: something else already has its name.
    std::filesystem::create_directory(folder.path() / "keep.zqb.saving");
    press(kSaveBank, inFolder("keep.zqb"));
    EXPECT_EQ(fileBytes(folder.path() / "keep.zqb"), first);

    std::filesystem::remove(folder.path() / "keep.zqb.saving");
    press(kSaveBank, inFolder("keep.zqb"));
    EXPECT_NE(fileBytes(folder.path() / "keep.zqb"), first);
    // A successful save replaces the file and leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "keep.zqb.saving"));

    // A save into a folder that does not exist creates no such folder.
    press(kSaveBank, inFolder("no such folder/b.zqb"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "no such folder"));
}

TEST_F(PresetFiles, PathsSplitAtEitherSeparatorAndAPathWithoutOneOpensNothing)
{
    struct Case {
        std::string path;
        bool splits;
        std::string name;
        std::string folder;
    };
    // The path splits at its last separator of either kind, and the folder keeps that separator. A
    // bare name returns false and leaves both outputs as they were.
    for (const Case& c : {Case{"C:\\presets\\a.zqb", true, "a.zqb", "C:\\presets\\"},
                          Case{"/home/u/presets/a.zqb", true, "a.zqb", "/home/u/presets/"},
                          Case{"C:\\mixed/dir\\b.zqp", true, "b.zqp", "C:\\mixed/dir\\"},
                          Case{"/a.zqb", true, "a.zqb", "/"}, Case{"a.zqb", false, "kept", "kept\\"}}) {
        std::string name = "kept";
        std::string path = "kept\\";
        EXPECT_EQ(splitPath(c.path, name, path), c.splits) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(path, c.folder) << c.path;
    }

    press(kSaveBank, inFolder("named.zqb"));
    const persistence::RememberedPaths before = editor().rememberedPaths();
    fillDistinct(store(), 2);
    const std::vector<PresetRecord> changed = copyOf(store());
    // With no separator, nothing loads, even though "named.zqb" was the last bank saved.
    press(kLoadBank, "named.zqb");  // no folder: must not fall back on the last file chosen
    EXPECT_TRUE(sameStore(changed, store()));
    // A save given a bare name must leave the remembered folder and bank file unchanged.
    press(kSaveBank, "elsewhere.zqb");
    EXPECT_EQ(editor().rememberedPaths().bankFile, before.bankFile);
    EXPECT_EQ(editor().rememberedPaths().folder, before.folder);
}

TEST_F(PresetFiles, CancelledDialogsAndAClosedWindowDoNothing)
{
    const std::vector<PresetRecord> before = copyOf(store());
    for (int32_t tag : {kLoadBank, kSaveBank, kLoadPreset, kSavePreset}) {
        dialogs.setNextFileSelection(false);
        editor().runPresetStoreAction(tag, 1.0f, false);
    }
    // Each of the four cancelled actions opened one dialog.
    EXPECT_EQ(dialogs.fileDialogCount(), 4);
    editor().attachFrame(nullptr);
    for (int32_t tag : {kLoadBank, kSaveBank, kLoadPreset, kSavePreset})
        press(tag, inFolder("z.zqb"));
    // With no frame attached, the presses open no dialog.
    EXPECT_EQ(dialogs.fileDialogCount(), 4);
    editor().attachFrame(frame);
    EXPECT_TRUE(sameStore(before, store()));
    EXPECT_TRUE(effect->selections.empty());
    // Nothing was written into the temporary folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
