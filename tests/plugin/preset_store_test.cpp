/*
 * Checks the preset store behind the effect. The tests cover name truncation in PresetRecord, what
 * selecting, renaming and resetting a preset does, and how the store appears to a host as a single
 * program. The fixture loads the effect and then clears the host calls and pauses made during
 * loading, so each test sees only its own. It closes the effect in TearDown.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "effect_fixture.h"
#include "vst/opcodes.h"

namespace {

TEST(PresetRecordName, KeepsAtMost23CharactersAndZeroFillsTheRest)
{
    struct Case {
        std::string name;
        std::string stored;
    };
    const std::string x23(23, 'a');
    // At most 23 characters are kept, so anything longer is cut to 23, and an empty name stays
    // empty.
    const Case cases[] = {{x23, x23}, {x23 + "b", x23}, {std::string(30, 'c'), std::string(23, 'c')}, {"", ""},
                          {"short", "short"}};
    for (const Case& c : cases) {
        PresetRecord record;
        // Filling with z first shows that every byte after the kept name is zeroed, not just a
        // single terminator.
        std::memset(record.name, 'z', sizeof(record.name));
        record.setRecordName(c.name.c_str());
        EXPECT_EQ(std::string(record.name), c.stored);
        for (size_t i = c.stored.size(); i < sizeof(record.name); ++i)
            EXPECT_EQ(record.name[i], 0) << "byte " << i << " of '" << c.name << "'";
    }
}

class PresetStore : public ::testing::Test, protected EffectFixture {
protected:
    void SetUp() override
    {
        record = load();
        ASSERT_NE(record, nullptr);
        effect = effectOf(record);
        host.clear();
        sleeper.pauses.clear();
    }
    void TearDown() override { dispatch(record, effClose); }

    AEffect* record = nullptr;
    ZeqNimbar* effect = nullptr;
};

TEST_F(PresetStore, SelectionPushesEveryValueThenUpdatesPausesAndBracketsIndexZero)
{
    PresetRecord* store = effect->presetStore();
    for (int i = 0; i < kPresetValueCount; ++i)
        store[7].values[i] = static_cast<float>(i) / 1000.0f;
    for (int pass = 0; pass < 2; ++pass) {  // the same index again runs every step again
        host.clear();
        effect->selectPreset(7);
        EXPECT_EQ(effect->getCurrentPreset(), 7);
        EXPECT_FALSE(effect->isPushingPreset());
        std::vector<int32_t> sequence;
        for (const HostCall& call : host.calls())
            sequence.push_back(call.opcode == -1 ? -100 - call.index : call.opcode);
        const std::vector<int32_t> expected = {audioMasterUpdateDisplay, -100 - kMarkSleep, audioMasterUpdateDisplay,
                                               audioMasterBeginEdit, audioMasterEndEdit};
        EXPECT_EQ(sequence, expected);
        const std::vector<HostCall> calls = host.calls();
        // Both edit brackets are sent for parameter index 0.
        EXPECT_EQ(calls[3].index, 0);
        EXPECT_EQ(calls[4].index, 0);
    }
    // Each of the two selections pauses once, for 150.
    EXPECT_EQ(sleeper.pauses, (std::vector<uint32_t>{150, 150}));
    // Reading 0.215 shows that the selection loaded record 7's values.
    EXPECT_FLOAT_EQ(effect->getParameter(215), 0.215f);
}

TEST_F(PresetStore, HostSeesOneProgramNamedAfterTheCurrentPreset)
{
    PresetRecord* store = effect->presetStore();
    store[0].setRecordName("First");
    store[5].setRecordName("Fifth");
    store[258].setRecordName("Last");
    effect->selectPreset(5);
    // The host sees program 0 even though preset 5 is selected, while the value 5 passed to
    // effSetProgram does select preset 5.
    EXPECT_EQ(dispatch(record, effGetProgram), 0);
    dispatch(record, effSetProgram, 0, 5);
    EXPECT_EQ(effect->getCurrentPreset(), 5);

    char text[64];
    dispatch(record, effGetProgramName, 0, 0, text);
    EXPECT_STREQ(text, "Fifth");
    EXPECT_EQ(dispatch(record, effGetProgramNameIndexed, 0, 0, text), 1);
    EXPECT_STREQ(text, "First");
    EXPECT_EQ(dispatch(record, effGetProgramNameIndexed, 258, 0, text), 1);
    EXPECT_STREQ(text, "Last");
    std::strcpy(text, "untouched");
    // Indexed names exist only for records 0 to 258; 259 and -1 answer 0 and leave the buffer as
    // it was.
    EXPECT_EQ(dispatch(record, effGetProgramNameIndexed, 259, 0, text), 0);
    EXPECT_EQ(dispatch(record, effGetProgramNameIndexed, -1, 0, text), 0);
    EXPECT_STREQ(text, "untouched");
}

TEST_F(PresetStore, ProgramNamesReachTheHostWithinItsBuffer)
{
    // A name read from a file may fill all 24 bytes without a terminator.
    PresetRecord* store = effect->presetStore();
    std::memset(store[0].name, 'n', sizeof(store[0].name));
    char text[kVstMaxProgNameLen + 8];
    // The buffer is longer than the host's and marked with #, so any byte written past the host's
    // length would show.
    std::memset(text, '#', sizeof(text));
    dispatch(record, effGetProgramNameIndexed, 0, 0, text);
    EXPECT_EQ(std::string(text), std::string(23, 'n'));
    EXPECT_EQ(text[kVstMaxProgNameLen], '#') << "nothing written past the host's 24 bytes";
}

TEST_F(PresetStore, HostRenameKeeps23CharactersAndSendsNoDisplayUpdate)
{
    char name[] = "abcdefghijklmnopqrstuvwxyz1234";
    dispatch(record, effSetProgramName, 0, 0, name);
    EXPECT_EQ(std::string(effect->presetStore()[0].name), "abcdefghijklmnopqrstuvw");
    // A host rename changes the current preset, here record 0, without any display update.
    EXPECT_EQ(host.count(audioMasterUpdateDisplay), 0u);
}

TEST_F(PresetStore, CurrentPresetRenameUpdatesTheDisplayEvenWithoutAName)
{
    // A null name still sends one display update, and a real name raises the count to 2.
    effect->setCurrentPresetName(nullptr);
    EXPECT_EQ(host.count(audioMasterUpdateDisplay), 1u);
    effect->setCurrentPresetName("Renamed");
    EXPECT_STREQ(effect->presetStore()[0].name, "Renamed");
    EXPECT_EQ(host.count(audioMasterUpdateDisplay), 2u);
}

TEST_F(PresetStore, OutOfRangeIndicesChangeNothing)
{
    PresetRecord* store = effect->presetStore();
    const PresetRecord before = store[0];
    // Indices outside 0 to kPresetValueCount - 1 leave the record unchanged and read back as -1.
    effect->CPresetSystemEffect::setParameter(kPresetValueCount, 0.5f);
    effect->CPresetSystemEffect::setParameter(-1, 0.5f);
    EXPECT_EQ(std::memcmp(&before, &store[0], sizeof(PresetRecord)), 0);
    EXPECT_EQ(effect->CPresetSystemEffect::getParameter(kPresetValueCount), -1.0f);
    EXPECT_EQ(effect->CPresetSystemEffect::getParameter(-1), -1.0f);

    host.clear();
    // Selecting kNumPresets or -1 keeps preset 0 and makes no host call.
    effect->selectPreset(kNumPresets);
    effect->selectPreset(-1);
    EXPECT_EQ(effect->getCurrentPreset(), 0);
    EXPECT_TRUE(host.calls().empty());
    // An out-of-range reset is only called here; nothing is checked after it.
    effect->resetPreset(kNumPresets);
}

TEST_F(PresetStore, ResetCopiesTheTemplateTakenFromRecordZero)
{
    PresetRecord* store = effect->presetStore();
    store[3].setRecordName("Changed");
    store[3].values[10] = 0.75f;
    // Resetting copies the template taken from record 0, so record 3 ends byte-equal to record 0.
    effect->resetPreset(3);
    EXPECT_EQ(std::memcmp(&store[3], &store[0], sizeof(PresetRecord)), 0);
}

}  // namespace
