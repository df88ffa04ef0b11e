// The MIDI-settings file: which parameter each of the controllers 0..119 drives, so a set of
// controller assignments moves between projects and machines. 125 bytes: the product's unique
// ID (little-endian), the kind byte 11, then one map entry per controller.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace persistence {

inline constexpr uint8_t kMidiSettingsKind = 11;
inline constexpr size_t kMidiSettingsEntries = 120;
inline constexpr size_t kMidiSettingsFileSize = 5 + kMidiSettingsEntries;

using MidiSettingsBytes = std::array<uint8_t, kMidiSettingsFileSize>;

// The file for the map's first 120 entries, taken as they are.
MidiSettingsBytes writeMidiSettings(std::span<const uint8_t, kMidiSettingsEntries> entries);

enum class MidiSettingsRead {
    Loaded,
    // Four bytes or fewer: not even a header; refused without a word.
    TooShort,
    WrongIdentifier,
    WrongKind,
};

struct MidiSettingsContents {
    MidiSettingsRead result = MidiSettingsRead::TooShort;
    // The entries the file holds (at most 120), in controller order; only for Loaded.
    std::span<const uint8_t> entries;
};

// Checks the header; the entries are views into file.
MidiSettingsContents readMidiSettings(std::span<const uint8_t> file);

}  // namespace persistence
