// The map's home between runs: created on a first start, written when the effect goes, read by the
// next one. On Windows this runs against the real registry (wine's, in the test prefix).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "midi_effect_fixture.h"
#include "midi/midi_map.h"
#include "model/param_tag.h"

namespace {

// The map byte that marks a controller as unmapped, as the tests below expect for fresh and
// rejected entries.
constexpr uint8_t kNone = 218;

// Uses the shared helper so the names match what the effect writes; for example, 1 gives "MIDI CC
// - 001".
std::string valueName(int controller)
{
    // The longest name, "MIDI CC - 119", is 13 characters plus the terminator, so it fits in 16
    // bytes.
    char name[16];
    midiControllerValueName(controller, name);
    return name;
}

class MidiRegistry : public ::testing::Test, protected MidiEffectFixture {
protected:
    std::optional<uint32_t> stored(int controller)
    {
        return registry().readDword(kMidiMapRegistryKey, valueName(controller));
    }
    void plant(int controller, uint32_t value)
    {
        ASSERT_TRUE(registry().writeDword(kMidiMapRegistryKey, valueName(controller), value));
    }
    uint8_t entry(int controller) { return effect->getMidiMap()[controller]; }
};

// Only controllers 1..119 get a stored value; 0 and 120 stay absent, while the in-memory map
// covers all kEntryCount entries.
TEST_F(MidiRegistry, AFirstStartCreatesTheKeyWithEveryLearntControllerUnmapped)
{
    ASSERT_FALSE(registry().keyExists(kMidiMapRegistryKey));
    build();
    ASSERT_TRUE(registry().keyExists(kMidiMapRegistryKey));
    EXPECT_EQ(valueName(1), "MIDI CC - 001");
    EXPECT_EQ(valueName(119), "MIDI CC - 119");
    for (int c = 1; c <= 119; ++c)
        EXPECT_EQ(stored(c), kNone) << c;
    EXPECT_EQ(stored(0), std::nullopt);
    EXPECT_EQ(stored(120), std::nullopt);
    for (int c = 0; c < MidiMap::kEntryCount; ++c)
        EXPECT_EQ(entry(c), kNone) << c;
}

// Only the low byte counts: 300 = 0x12C keeps 0x2C = 44, which is accepted. A byte below
// kNumParams, or kTapPad, is kept. kNumParams itself, 250 and 0xFFFFFFFF (low byte 255) all fall
// back to kNone.
TEST_F(MidiRegistry, StoredValuesAreReadAsTheirLowByteAndOnlyAsDrivableParameters)
{
    // Creating the key beforehand makes build() take the read path rather than the first-start
    // path, so no defaults are added (stored(6) checks this).
    ASSERT_EQ(registry().createKey(kMidiMapRegistryKey), platform::KeyDisposition::Created);
    plant(1, 0);
    plant(2, kVARiationRev);
    plant(3, kTapPad);
    plant(5, 300);  // 0x12C: its low byte 44
    plant(8, kNumParams);
    plant(9, 250);
    plant(10, 0xFFFFFFFFu);
    plant(0, kGainFB);  // controller 0 is never read
    plant(120, kGainFB);
    ASSERT_TRUE(registry().writeString(kMidiMapRegistryKey, valueName(7), "12"));  // not a number
    build();

    EXPECT_EQ(entry(1), 0);
    EXPECT_EQ(entry(2), kVARiationRev);
    EXPECT_EQ(entry(3), kTapPad);
    EXPECT_EQ(entry(5), 44);
    EXPECT_EQ(entry(6), kNone) << "a missing value leaves the entry unmapped";
    EXPECT_EQ(entry(7), kNone);
    EXPECT_EQ(entry(8), kNone);
    EXPECT_EQ(entry(9), kNone);
    EXPECT_EQ(entry(10), kNone);
    EXPECT_EQ(entry(0), kNone);
    EXPECT_EQ(entry(120), kNone);
    EXPECT_EQ(stored(6), std::nullopt) << "reading an existing key adds no values";
}

TEST_F(MidiRegistry, DestructionWritesTheWholeMapAndTheNextInstanceReadsIt)
{
    build();
    startLearning();
    MidiEventList list;
    list.add(0xB0, 30, 1);
    send(list);
    // The learnt controller is the one just sent (30); the display tag is stored as its host
    // parameter, kDryWetRev2.
    effect->learnControl(kDryWetRev2Display);
    effect->getMidiMap()[0] = kGainFB;  // controller 0 has no value and is not kept
    // destroy() writes every entry that has a value name, so controller 31 gets kNone and
    // controller 0 gets nothing.
    destroy();

    EXPECT_EQ(stored(30), kDryWetRev2);
    EXPECT_EQ(stored(31), kNone);
    EXPECT_EQ(stored(0), std::nullopt);

    build();
    EXPECT_EQ(effect->getControllerForParameter(kDryWetRev2), 30);
    EXPECT_EQ(entry(0), kNone);
}

TEST_F(MidiRegistry, WithTwoInstancesTheLastDestroyedLeavesItsMap)
{
    build();
    // The first instance stays alive while build() places a second one in effect.
    std::unique_ptr<RecordingEffect> first = std::move(effect);
    build();
    first->getMidiMap()[12] = kGainFB;
    effect->getMidiMap()[12] = kAmtRev;
    // The second instance is destroyed first, so the first one's write comes last and is the one
    // left in the registry.
    destroy();
    first.reset();
    EXPECT_EQ(stored(12), kGainFB);
}

}  // namespace
