// The MIDI-settings file's bytes: written from the map, read back with its header checked.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "persistence/midi_settings_file.h"

namespace {

using namespace persistence;

std::vector<uint8_t> header(std::vector<uint8_t> id, uint8_t kind)
{
    // `id` is taken by value, so the caller's identifier stays unchanged.
    id.push_back(kind);
    return id;
}

// The identifier's bytes in the order they appear in the file.
const std::vector<uint8_t> kOurId{'M', '7', 'v', 'K'};

TEST(MidiSettingsFile, StartsWithTheIdentifierLittleEndianAndTheKindThenTheEntries)
{
    uint8_t entries[kMidiSettingsEntries];
    // Entries count up from 3, each one different, so a dropped or shifted byte shows in the
    // comparison.
    std::iota(entries, entries + kMidiSettingsEntries, uint8_t{3});
    const MidiSettingsBytes file = writeMidiSettings(entries);

    // The first five bytes are the identifier and kind 11; everything after them is the entries as
    // given.
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 5), header(kOurId, 11));
    EXPECT_TRUE(std::equal(file.begin() + 5, file.end(), entries));

    const MidiSettingsContents back = readMidiSettings(file);
    ASSERT_EQ(back.result, MidiSettingsRead::Loaded);
    EXPECT_TRUE(std::equal(back.entries.begin(), back.entries.end(), entries, entries + kMidiSettingsEntries));
}

TEST(MidiSettingsFile, HeaderAndLengthDecideWhatIsRead)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        MidiSettingsRead result;
        size_t entries;
    };
    auto withEntries = [](std::vector<uint8_t> bytes, size_t count) {
        // Appends `count` entry bytes of value 7 after the header.
        bytes.resize(bytes.size() + count, 7);
        return bytes;
    };
    // Under five bytes a file is too short; with a correct header it loads as many entries as
    // follow, at most 120. A wrong identifier or kind loads none.
    const Case cases[] = {
        {"empty", {}, MidiSettingsRead::TooShort, 0},
        {"the identifier alone", kOurId, MidiSettingsRead::TooShort, 0},
        {"a header without entries", header(kOurId, 11), MidiSettingsRead::Loaded, 0},
        {"five entries", withEntries(header(kOurId, 11), 5), MidiSettingsRead::Loaded, 5},
        {"a whole file", withEntries(header(kOurId, 11), 120), MidiSettingsRead::Loaded, 120},
        {"bytes past the 120 entries", withEntries(header(kOurId, 11), 300), MidiSettingsRead::Loaded, 120},
        {"the identifier byte-swapped", withEntries(header({'K', 'v', '7', 'M'}, 11), 120),
         MidiSettingsRead::WrongIdentifier, 0},
        {"another product", withEntries(header({'M', '7', 'v', 'X'}, 11), 120), MidiSettingsRead::WrongIdentifier, 0},
        {"a bank file's kind", withEntries(header(kOurId, '8'), 120), MidiSettingsRead::WrongKind, 0},
        {"a preset file's kind", withEntries(header(kOurId, '"'), 120), MidiSettingsRead::WrongKind, 0},
    };
    for (const Case& c : cases) {
        const MidiSettingsContents read = readMidiSettings(c.bytes);
        EXPECT_EQ(read.result, c.result) << c.what;
        EXPECT_EQ(read.entries.size(), c.entries) << c.what;
    }
}

}  // namespace
