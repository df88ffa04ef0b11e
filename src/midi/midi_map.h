// Which parameter each MIDI controller drives, and the map's home in the user's settings between
// runs.
//
// The audio thread reads entries while the GUI thread learns, resets or loads them; every entry
// is accessed as a relaxed atomic byte. Whoever writes through entries() does the same
// (std::atomic_ref<uint8_t>), so a controller sees either the old or the new entry.
#pragma once

#include <cstdint>

#include "model/param_tag.h"

namespace platform {
class Registry;
}

inline constexpr const char* kMidiMapRegistryKey = "SOFTWARE\\Zeq-works\\Zeq Nimbar Polyrepeat\\MIDI";

class MidiMap {
public:
    static constexpr int kEntryCount = 127;
    // Controllers 1..119 are learnt and stored; 0..119 drive parameters; 120..126 never do.
    static constexpr int kFirstLearnt = 1;
    static constexpr int kLastLearnt = 119;
    static constexpr int kDrivingControllers = 120;
    static constexpr uint8_t kNone = kEndMIDIparameters;
    static constexpr int32_t kNoController = 128;

    MidiMap() { reset(); }

    // The raw entries, as the MIDI-settings files read and write them.
    uint8_t* entries() { return map; }
    uint8_t entry(int controller) const;
    void setEntry(int controller, uint8_t parameter);

    // What controller c drives: a host parameter 0..215 or kTapPad; kNone for every other entry
    // (a stored 216 or 219..255 means none) and for controllers 120 and above.
    int32_t drivenParameter(int controller) const;

    // Frees the parameter's controllers 1..119, then maps the learnt controller to it. Only a
    // controller 1..119 and a parameter that can be driven are mapped.
    void assign(int32_t learntController, int32_t parameter);
    // The lowest controller 1..119 driving the parameter, kNoController when none.
    int32_t controllerFor(int32_t parameter) const;
    void reset();

    // Creates the key with every controller's entry when it is new; otherwise takes the low byte
    // of each stored value, an entry outside the drivable set reading as none. Silent on failure.
    void loadFromRegistry(platform::Registry& registry);
    // Writes every controller 1..119 into the key, only when the key exists.
    void saveToRegistry(platform::Registry& registry) const;

    static bool isDrivable(int32_t parameter)
    {
        return (parameter >= 0 && parameter < kNumParams) || parameter == kTapPad;
    }

private:
    alignas(16) uint8_t map[kEntryCount];
};

// Whether learning may map a control: not the zoom range, the phase, link and feedback switches,
// the meters, the MIDI and view buttons, panic, the row resets, the logo or any tag that stands
// for no parameter (kNumParams among them).
bool isLearnableControl(int32_t tag);
// The value name under the key of controller c: "MIDI CC - 001" .. "MIDI CC - 119".
void midiControllerValueName(int controller, char (&name)[16]);
