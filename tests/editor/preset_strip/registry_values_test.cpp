// The default bank and preset loaded at start, the memos, the default buttons and the remembered
// paths, in the user's settings (on Windows the real registry, wine's under wine).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blob_bytes.h"
#include "factory/factory_presets.h"
#include "gui/core/cframe.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "persistence/registry_values.h"
#include "platform/file_system.h"
#include "platform/registry_value.h"
#include "preset_effect_fixture.h"
#include "product_fixture.h"
#include "model/param_tag.h"
#include "model/product_registry_key.h"

namespace {

using namespace persistence;

// Gives the store that a start with nothing stored should leave, for the tests to compare against.
std::vector<PresetRecord> factoryStore()
{
    std::vector<PresetRecord> records(kNumPresets);
    // Every byte, padding included, is zeroed first, so anything the factory fill does not set is
    // zero.
    std::memset(records.data(), 0, sizeof(PresetRecord) * kNumPresets);
    fillFactoryPresetRecords(records.data());
    return records;
}

void storeValue(platform::Registry& registry, const char* name, const std::vector<uint8_t>& bytes)
{
    // A failed write fails the test at this point.
    ASSERT_TRUE(registry.writeBinary(kProductRegistryKey, name, bytes.data(), bytes.size()));
}

class DefaultsAtStart : public ::testing::Test, protected ProductFixture {};

TEST_F(DefaultsAtStart, WithoutStoredValuesTheFactoryPresetsStayAndPresetZeroIsCurrent)
{
    // Nothing is stored in the settings before this build.
    build();
    EXPECT_TRUE(sameStore(factoryStore(), store()));
    EXPECT_EQ(effect->getCurrentPreset(), 0);
}

TEST_F(DefaultsAtStart, TheDefaultBankLoadsThenTheDefaultPresetReplacesPresetZero)
{
    // The default preset is stored native once and byte-reversed once; both must load in the same
    // way.
    for (const bool reversedPreset : {false, true}) {
        SCOPED_TRACE(reversedPreset ? "default preset byte-reversed" : "default preset native");
        build();
        // Distinct contents make a record taken from the wrong place show up as a mismatch.
        fillDistinct(store(), 1);
        // Preset 5 is current when the bank is written, so the bank names 5 as its current preset.
        effect->selectPreset(5);
        const std::vector<uint8_t> bank = editor().writeBankBlob();
        const std::vector<PresetRecord> banked = copyOf(store());
        effect->selectPreset(9);
        const std::vector<uint8_t> preset = editor().writePresetBlob();
        storeValue(settings.registry(), kDefaultBankValue, bank);
        storeValue(settings.registry(), kDefaultPresetValue, reversedPreset ? byteReversedBlob(preset) : preset);
        // The stored values are read only when the next build starts.
        destroy();

        build();
        // The bank named 5 as current, yet preset 0 is selected and takes the default preset.
        EXPECT_EQ(effect->getCurrentPreset(), 0);
        // Only the first 23 characters of preset 9's name are expected in record 0.
        EXPECT_EQ(nameOf(store()[0]), nameOf(banked[9]).substr(0, 23));
        EXPECT_EQ(std::memcmp(store()[0].values, banked[9].values, sizeof banked[9].values), 0);
        // Every other record must match the bank exactly.
        for (int p = 1; p < kNumPresets; ++p)
            ASSERT_TRUE(sameRecord(store()[p], banked[static_cast<size_t>(p)])) << p;
        destroy();
    }
}

struct StoredValue {
    const char* what;
    const char* name;
    uint32_t type;
    std::vector<uint8_t> bytes;
};

// Each entry is a single stored value that must leave the factory presets and preset 0 in place.
std::vector<StoredValue> unusableValues()
{
    const std::vector<uint8_t> bank = BlobBuilder(kBlobBank).name(0, "Bank").currentPreset(3).bytes();
    const std::vector<uint8_t> preset = BlobBuilder(kBlobPreset).name(0, "Preset").value(0, 1, 0.5f).bytes();
    // Returns a truncated copy; the original blob stays whole for the other entries.
    auto cut = [](std::vector<uint8_t> bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    return {
        {"a 4-byte default bank", kDefaultBankValue, platform::kRegistryBinary, cut(bank, 4)},
        {"a default bank of another plug-in", kDefaultBankValue, platform::kRegistryBinary,
         BlobBuilder(kBlobBank, 0x12345678).name(0, "Other").bytes()},
        {"a 5-byte default bank", kDefaultBankValue, platform::kRegistryBinary, cut(bank, 5)},
        {"a 40-byte default bank", kDefaultBankValue, platform::kRegistryBinary, cut(bank, 40)},
        {"an old default bank of 100 bytes", kDefaultBankValue, platform::kRegistryBinary,
         oldBlob(kBlobOldBank, std::vector<uint8_t>(95, 'b'))},
        {"a 4-byte default bank held as a number", kDefaultBankValue, platform::kRegistryDword, cut(bank, 4)},
        {"a 4-byte default preset", kDefaultPresetValue, platform::kRegistryBinary, cut(preset, 4)},
        {"a 40-byte default preset", kDefaultPresetValue, platform::kRegistryBinary, cut(preset, 40)},
        {"an old default preset of 20 bytes", kDefaultPresetValue, platform::kRegistryBinary,
         oldBlob(kBlobOldPreset, std::vector<uint8_t>(15, 'p'))},
        {"a default preset of another plug-in", kDefaultPresetValue, platform::kRegistryBinary,
         BlobBuilder(kBlobPreset, 0x12345678).name(0, "Other").bytes()},
        {"a default preset of an unknown kind", kDefaultPresetValue, platform::kRegistryBinary,
         BlobBuilder('Q').name(0, "Odd").bytes()},
    };
}

TEST_F(DefaultsAtStart, UnusableValuesLeaveTheFactoryPresets)
{
    const std::vector<PresetRecord> factory = factoryStore();
    for (const StoredValue& value : unusableValues()) {
        SCOPED_TRACE(value.what);
        // Each value is planted alone with its registry type, then deleted after its build so that
        // the next case starts clean.
        settings.plant(value.name, value.type, value.bytes);
        build();
        EXPECT_TRUE(sameStore(factory, store()));
        EXPECT_EQ(effect->getCurrentPreset(), 0);
        destroy();
        settings.registry().deleteValue(kProductRegistryKey, value.name);
    }
}

// Other programs may have stored a blob under another type: its bytes are read all the same.
TEST_F(DefaultsAtStart, ADefaultPresetLoadsWhateverItsRegistryType)
{
    const std::vector<uint8_t> preset = BlobBuilder(kBlobPreset).name(0, "Typed").value(0, 1, 0.5f).bytes();
    // Type 0, both string types and binary are all read as the same preset bytes.
    for (const uint32_t type : {uint32_t{0}, uint32_t{platform::kRegistryString},
                                uint32_t{platform::kRegistryExpandString}, uint32_t{platform::kRegistryBinary}}) {
        SCOPED_TRACE(type);
        settings.plant(kDefaultPresetValue, type, preset);
        build();
        EXPECT_EQ(nameOf(store()[0]), "Typed");
        EXPECT_EQ(store()[0].values[1], 0.5f);
        destroy();
    }
}

class RegistryActions : public ::testing::Test, protected PresetEffectFixture {
protected:
    std::optional<std::vector<uint8_t>> stored(const char* name)
    {
        // The result is empty when the value is absent, which the EXPECT_FALSE checks below rely
        // on.
        return settings.registry().readBinary(kProductRegistryKey, name);
    }
};

TEST_F(RegistryActions, AMemoRecallGivesTheCurrentPresetWhatWasStored)
{
    fillDistinct(store(), 1);
    // The product key does not exist until the first save creates it.
    EXPECT_FALSE(settings.registry().keyExists(kProductRegistryKey));
    effect->selectPreset(7);
    const PresetRecord memo = store()[7];
    ASSERT_TRUE(editor().runPresetStoreAction(kSaveMemoB, 1.0f, false));
    EXPECT_TRUE(settings.registry().keyExists(kProductRegistryKey));
    // Record 7 is changed after the save, so a recall must come from the stored memo rather than
    // from the live record.
    store()[7].values[3] = 0.123f;

    effect->selectPreset(12);
    // Cleared so that only selections caused by the recalls are counted.
    effect->selections.clear();
    const std::vector<PresetRecord> before = copyOf(store());
    ASSERT_TRUE(editor().runPresetStoreAction(kRecallMemoA, 1.0f, false));  // nothing stored as A
    EXPECT_TRUE(sameStore(before, store()));
    EXPECT_TRUE(effect->selections.empty());

    // Recalling B writes into the current preset, 12, and selects it exactly once.
    ASSERT_TRUE(editor().runPresetStoreAction(kRecallMemoB, 1.0f, false));
    EXPECT_EQ(nameOf(store()[12]), nameOf(memo).substr(0, 23));
    EXPECT_EQ(std::memcmp(store()[12].values, memo.values, sizeof memo.values), 0);
    EXPECT_EQ(effect->selections, std::vector<int32_t>{12});

    ASSERT_TRUE(editor().runPresetStoreAction(kSaveMemoA, 1.0f, false));
    EXPECT_EQ(stored(kMemoAValue), editor().writePresetBlob());
}

TEST_F(RegistryActions, TheDefaultButtonsStoreOnADoubleClickAndDeleteWithControlHeld)
{
    fillDistinct(store(), 1);
    effect->selectPreset(4);
    // With value 1.0 each default button stores; further down, 0.5 deletes.
    ASSERT_TRUE(editor().runPresetStoreAction(kDefaultBank, 1.0f, false));
    ASSERT_TRUE(editor().runPresetStoreAction(kDefaultPreset, 1.0f, false));
    EXPECT_EQ(stored(kDefaultBankValue), editor().writeBankBlob());
    EXPECT_EQ(stored(kDefaultPresetValue), editor().writePresetBlob());

    // The next start loads them: the bank, preset 0, then the default preset into it.
    const std::vector<PresetRecord> saved = copyOf(store());
    rebuild();
    // The start sequence selects the bank's current preset 4, then preset 0, and selects 0 again
    // once the default preset is loaded into it.
    effect->storeTemplateAndLoadDefaults();
    EXPECT_EQ(effect->selections, (std::vector<int32_t>{4, 0, 0}));
    EXPECT_EQ(std::memcmp(store()[0].values, saved[4].values, sizeof saved[4].values), 0);
    for (int p = 1; p < kNumPresets; ++p)
        ASSERT_TRUE(sameRecord(store()[p], saved[static_cast<size_t>(p)])) << p;

    ASSERT_TRUE(editor().runPresetStoreAction(kDefaultBank, 0.5f, false));
    ASSERT_TRUE(editor().runPresetStoreAction(kDefaultPreset, 0.5f, false));
    EXPECT_FALSE(stored(kDefaultBankValue));
    EXPECT_FALSE(stored(kDefaultPresetValue));
    // Deleting what is not there is no failure.
    editor().deleteDefaultPreset();
    editor().deleteDefaultBank();
    // A tag that is not a store action returns false.
    EXPECT_FALSE(editor().runPresetStoreAction(kPresetMenu, 1.0f, false));
}

TEST_F(RegistryActions, DeletingTheDefaultMidiValueLeavesTheOthers)
{
    settings.plant(kDefaultMidiValue, platform::kRegistryDword, {1, 0, 0, 0});
    // The memo's arbitrary bytes only need to be there unchanged afterwards.
    settings.plant(kMemoAValue, platform::kRegistryBinary, {1, 2, 3, 4, 5});
    editor().deleteDefaultMidi();
    EXPECT_FALSE(stored(kDefaultMidiValue));
    EXPECT_EQ(stored(kMemoAValue), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    // Nothing to delete is no failure.
    editor().deleteDefaultMidi();
}

TEST_F(RegistryActions, TheRememberedPathsAreWrittenWhenTheEditorObjectGoes)
{
    rebuild();
    const std::string workingFolder = platform::currentDirectory();
    // Destroying the editor writes the paths: the working folder, and empty bank and preset file
    // names.
    effect.reset();
    platform::Registry& registry = settings.registry();
    EXPECT_EQ(registry.readString(kProductRegistryKey, kCurrDirValue), workingFolder);
    EXPECT_EQ(registry.readString(kProductRegistryKey, kCurrBankValue), "");
    EXPECT_EQ(registry.readString(kProductRegistryKey, kCurrPresetValue), "");

    effect = std::make_unique<TestPresetEffect>();
    HeadlessPlatformFactory dialogs;
    setPlatformFactory(&dialogs);
    // A frame sized like the window is attached so that the load can show its file dialog.
    CFrame* frame = new CFrame(CRect(0, 0, 870, 583), nullptr, &editor());
    editor().attachFrame(frame);
    // A file that cannot be read is still remembered as chosen.
    dialogs.setNextFileSelection(true, {"D:\\Presets\\x.zqb"});
    editor().loadBankFile(false);
    // The frame is detached before it is closed and the dialog factory is cleared.
    editor().attachFrame(nullptr);
    frame->close();
    setPlatformFactory(nullptr);
    effect.reset();
    // The folder keeps its trailing backslash and the file name is stored separately.
    EXPECT_EQ(registry.readString(kProductRegistryKey, kCurrDirValue), "D:\\Presets\\");
    EXPECT_EQ(registry.readString(kProductRegistryKey, kCurrBankValue), "x.zqb");

    // Read back by this class's loadCurrentPaths; a value of the wrong type reads as empty.
    settings.plant(kCurrPresetValue, platform::kRegistryBinary, {'a', 'b'});
    effect = std::make_unique<TestPresetEffect>();
    editor().loadCurrentPaths();
    EXPECT_EQ(editor().rememberedPaths().folder, "D:\\Presets\\");
    EXPECT_EQ(editor().rememberedPaths().bankFile, "x.zqb");
    EXPECT_EQ(editor().rememberedPaths().presetFile, "");
}

}  // namespace
