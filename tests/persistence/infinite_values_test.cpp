// +inf read from outside is repaired as NaN is, to 0.0 with the reader's line, whichever way the
// value comes in: the host chunk in both versions, bank and preset files, the registry values.
// A large finite value stays as it is.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "blob_bytes.h"
#include "gui/core/cframe.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "model/param_tag.h"
#include "persistence/registry_values.h"
#include "platform/registry_value.h"
#include "preset_effect_fixture.h"
#include "special_floats.h"
#include "temp_folder.h"

namespace {

using namespace persistence;

// A finite value far outside 0..1 sits next to the +inf one, so the check can tell that only the
// non-finite value is replaced and the large one comes through bit for bit.
constexpr float kLarge = 1e30f;
// Every reader gets +inf for this parameter and 1e30 for the next one.
constexpr int kInfinite = 5;
// Bank readers keep the preset index they read, so a bank case is checked at store()[7].
constexpr int kTarget = 7;          // the preset a bank puts them into
// The fixture selects this preset before any read, so a preset file or memo value lands here
// rather than at the blob's preset 0; the expected preset lines name it as "preset: 12".
constexpr int kCurrentPreset = 12;  // the preset a preset load goes into

// Each way is one entry point into reading; the switch in the test picks the call that feeds the
// bytes in.
enum class Way { Chunk, BankFile, PresetFile, DefaultBankValue, MemoValue };

// One row of the table: `what` names the case in messages and in the generated test name, and
// `preset` is where the read values must end up.
struct Case {
    std::string what;
    Way way;
    std::vector<uint8_t> bytes;
    int preset;
    // The exact trace text expected after the read, newline included; the old bank and old preset
    // formats expect an empty trace.
    std::string line;
};

// Names the case in failure messages instead of its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

// Copies the float's four bytes in host order to `at`; `at + 4` must not pass the end, since
// indexing is unchecked.
void putFloat(std::vector<uint8_t>& bytes, size_t at, float value)
{
    std::memcpy(&bytes[at], &value, 4);
}

std::vector<uint8_t> bankBlob()
{
    // Preset 7 gets a name, +inf for parameter 5 and 1e30 for parameter 6, and is made the blob's
    // current preset.
    return BlobBuilder(kBlobBank)
        .name(kTarget, "Seven")
        .value(kTarget, kInfinite, kInf)
        .value(kTarget, kInfinite + 1, kLarge)
        .currentPreset(kTarget)
        .bytes();
}

std::vector<uint8_t> presetBlob()
{
    // The preset blob holds its values at preset 0; the load moves them into the selected preset.
    return BlobBuilder(kBlobPreset).name(0, "Memo").value(0, kInfinite, kInf).value(0, kInfinite + 1, kLarge).bytes();
}

std::vector<uint8_t> withChunkHeader(const std::vector<uint8_t>& blob)
{
    std::vector<uint8_t> chunk;
    // Two 32-bit words go before the blob, this one and the unique ID, ahead of the unchanged blob
    // bytes.
    appendInt32(chunk, 0x02000000);
    appendInt32(chunk, kUniqueID);
    chunk.insert(chunk.end(), blob.begin(), blob.end());
    return chunk;
}

// Version 1: presets 0..kTarget in slots of 888 bytes, the bad values in slot kTarget.
std::vector<uint8_t> oldChunkBytes()
{
    std::vector<uint8_t> chunk = oldChunk(kTarget + 1, kTarget, 888);
    // The offset of slot 7's first value: 32 bytes before the slots, 7 * 888 = 6216 for the
    // earlier slots and 24 bytes of name, so 6272; parameter 5 then lies at 6272 + 20 = 6292.
    const size_t values = 32 + kTarget * 888 + 24;
    putFloat(chunk, values + 4 * kInfinite, kInf);
    putFloat(chunk, values + 4 * (kInfinite + 1), kLarge);
    return chunk;
}

// The old bank: 140 slots of 888 bytes, the bad values in slot kTarget.
std::vector<uint8_t> oldBankBytes()
{
    // All 140 slots start zeroed, so only slot 7 holds anything but zeros.
    std::vector<uint8_t> body(140 * 888, 0);
    const size_t slot = kTarget * 888;
    std::memcpy(&body[slot], "Old seven", 9);
    // Values start 24 bytes into the slot, after the name: slot 7 begins at 6216, so parameter 5
    // is at 6216 + 24 + 20 = 6260.
    putFloat(body, slot + 24 + 4 * kInfinite, kInf);
    putFloat(body, slot + 24 + 4 * (kInfinite + 1), kLarge);
    return oldBlob(kBlobOldBank, body);
}

std::vector<uint8_t> oldPresetBytes()
{
    // One slot's layout: a 24-byte name and 216 floats, 888 bytes in all, the same size as a bank
    // slot.
    std::vector<uint8_t> body(24 + 4 * 216, 0);
    std::memcpy(body.data(), "Old memo", 8);
    putFloat(body, 24 + 4 * kInfinite, kInf);
    putFloat(body, 24 + 4 * (kInfinite + 1), kLarge);
    return oldBlob(kBlobOldPreset, body);
}

std::vector<Case> cases()
{
    // Every bank reader reports the same line, naming parameter 5, the value as "inf", and preset
    // 7 with its name.
    const std::string bankLine = "Invalid parameter 5 value inf on load of bank, preset 7 Seven\n";
    const std::string presetLine = "Invalid parameter 5 value inf on load, preset: 12 Memo\n";
    return {
        {"chunk", Way::Chunk, withChunkHeader(bankBlob()), kTarget, bankLine},
        {"byte-reversed chunk", Way::Chunk, byteReversedChunk(withChunkHeader(bankBlob())), kTarget, bankLine},
        {"old chunk", Way::Chunk, oldChunkBytes(), kTarget, "Invalid parameter inf value inf on set of old chunk\n"},
        {"bank file", Way::BankFile, bankBlob(), kTarget, bankLine},
        {"byte-reversed bank file", Way::BankFile, byteReversedBlob(bankBlob()), kTarget, bankLine},
        {"old bank file", Way::BankFile, oldBankBytes(), kTarget, ""},
        {"preset file", Way::PresetFile, presetBlob(), kCurrentPreset, presetLine},
        {"old preset file", Way::PresetFile, oldPresetBytes(), kCurrentPreset, ""},
        {"default bank value", Way::DefaultBankValue, bankBlob(), kTarget, bankLine},
        {"old default bank value", Way::DefaultBankValue, oldBankBytes(), kTarget, ""},
        {"memo value", Way::MemoValue, presetBlob(), kCurrentPreset, presetLine},
        {"byte-reversed memo value", Way::MemoValue, byteReversedBlob(presetBlob()), kCurrentPreset, presetLine},
        {"old memo value", Way::MemoValue, oldPresetBytes(), kCurrentPreset, ""},
    };
}

class InfiniteValues : public ::testing::TestWithParam<Case>, protected PresetEffectFixture {
protected:
    InfiniteValues()
    {
        // The headless factory must be in place before the frame exists, so the load button's file
        // dialog answers from `dialogs`.
        setPlatformFactory(&dialogs);
        frame = new CFrame(CRect(0, 0, 870, 583), nullptr, &editor());
        editor().attachFrame(frame);
        fillDistinct(store(), 1);
        effect->selectPreset(kCurrentPreset);
        // Cleared last, after filling the store and selecting preset 12, so the comparison sees
        // only lines written by the read under test.
        trace.clear();
    }
    ~InfiniteValues() override
    {
        // Teardown runs in reverse: the editor lets go of the frame before the frame is closed,
        // and the factory is removed last.
        editor().attachFrame(nullptr);
        frame->close();
        setPlatformFactory(nullptr);
    }

    // Through the strip's load button, the dialog answering with a file holding the bytes.
    void loadFile(int32_t tag, const std::vector<uint8_t>& bytes)
    {
        // Any tag other than the bank tag gets the preset extension.
        const std::string name = tag == kLoadBank ? "in.zqb" : "in.zqp";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the dialog hands its path over.
        std::ofstream(folder.path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        dialogs.setNextFileSelection(true, {folder.utf8(name)});
        // Presses the button with value 1.0; the action must report that it handled the tag.
        EXPECT_TRUE(editor().runPresetStoreAction(tag, 1.0f, false));
    }
    void plantAndRun(const char* value, const std::vector<uint8_t>& bytes, void (CPresetSystemEditor::*load)())
    {
        // The bytes are planted as a binary registry value under the given name; the editor method
        // called next reads them from there.
        settings.plant(value, platform::kRegistryBinary, bytes);
        (editor().*load)();
    }

    HeadlessPlatformFactory dialogs;
    TempFolder folder;
    CFrame* frame = nullptr;
};

TEST_P(InfiniteValues, AreReadAsZeroWithTheLineOfANanWhileLargeValuesStay)
{
    const Case& c = GetParam();
    switch (c.way) {
    case Way::Chunk:
        // setChunk takes a non-const pointer, hence the cast; 0 is the result expected for every
        // chunk case.
        EXPECT_EQ(effect->setChunk(const_cast<uint8_t*>(c.bytes.data()), static_cast<int32_t>(c.bytes.size()), false), 0);
        break;
    case Way::BankFile:
        loadFile(kLoadBank, c.bytes);
        break;
    case Way::PresetFile:
        loadFile(kLoadPreset, c.bytes);
        break;
    case Way::DefaultBankValue:
        plantAndRun(kDefaultBankValue, c.bytes, &CPresetSystemEditor::loadDefaultBank);
        break;
    case Way::MemoValue:
        plantAndRun(kMemoAValue, c.bytes, &CPresetSystemEditor::recallMemoA);
        break;
    }
    // Read the preset where this case's values must have landed: 7 for bank readers, 12 for preset
    // readers.
    const PresetRecord& loaded = store()[c.preset];
    EXPECT_EQ(loaded.values[kInfinite], 0.0f);
    EXPECT_EQ(loaded.values[kInfinite + 1], kLarge);
    // Equality on the whole trace means exactly one line, or none, and nothing else.
    EXPECT_EQ(trace.text(), c.line);
}

// Test names may hold only letters, digits and underscores, so any other character becomes '_':
// "byte-reversed chunk" gives byte_reversed_chunk.
INSTANTIATE_TEST_SUITE_P(Readers, InfiniteValues, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name;
    for (char c : info.param.what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
