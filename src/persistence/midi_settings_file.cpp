/*
 * Builds and checks the MIDI-settings file: the effect's unique ID as four bytes, low byte first,
 * then the kind byte, then the controller map. writeMidiSettings fills a fixed 125-byte array.
 * readMidiSettings checks the size, the ID and the kind in that order, and answers a view into the
 * caller's bytes, so those bytes must outlive the entries.
 */
#include "midi_settings_file.h"

#include <algorithm>

#include "model/effect_identity.h"

namespace persistence {

namespace {

std::array<uint8_t, 4> identifierBytes()
{
    // The byte order is fixed rather than the machine's, so a file reads the same on any machine;
    // 0x12345678 is written 78 56 34 12.
    const auto id = static_cast<uint32_t>(kUniqueID);
    return {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id >> 16),
            static_cast<uint8_t>(id >> 24)};
}

}  // namespace

MidiSettingsBytes writeMidiSettings(std::span<const uint8_t, kMidiSettingsEntries> entries)
{
    MidiSettingsBytes file{};
    const auto id = identifierBytes();
    std::copy(id.begin(), id.end(), file.begin());
    file[4] = kMidiSettingsKind;
    std::copy(entries.begin(), entries.end(), file.begin() + 5);
    return file;
}

MidiSettingsContents readMidiSettings(std::span<const uint8_t> file)
{
    if (file.size() < 5)
        return {MidiSettingsRead::TooShort, {}};
    const auto id = identifierBytes();
    if (!std::equal(id.begin(), id.end(), file.begin()))
        return {MidiSettingsRead::WrongIdentifier, {}};
    if (file[4] != kMidiSettingsKind)
        return {MidiSettingsRead::WrongKind, {}};
    // A short file yields fewer entries and a long one is cut at 120: 20 bytes give 15 entries,
    // 130 bytes give 120.
    const size_t count = std::min(file.size() - 5, kMidiSettingsEntries);
    return {MidiSettingsRead::Loaded, file.subspan(5, count)};
}

}  // namespace persistence
