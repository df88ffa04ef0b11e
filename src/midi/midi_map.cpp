/*
 * Keeps the table that maps MIDI controllers to parameter tags. Each entry is a byte accessed
 * through atomic_ref, so reads and writes from different threads never tear. assign leaves a
 * parameter on at most one learnt controller. The learnt range is loaded from and saved to the
 * registry, one value per controller.
 */
#include "midi_map.h"

#include <atomic>
#include <cstdio>

#include "platform/registry.h"

namespace {

struct TagRange {
    int32_t first;
    int32_t last;
};

// Inclusive ranges; a tag is learnable when it falls inside any of them.
constexpr TagRange kLearnable[] = {
    {kOnOff, kCurrentNote},
    {kSyncMod, kDepthFilter7},
    {kActiveFilter0, kOnOffTap7},
    {kModeFB, kModeFB},
    {kSelectFB, kPanLFB},
    {kTypeFilterFB, kVARiationRev},
    {kTapPad, kTapPad},
    {kGainTap0Display, kDryWetRev7Display},
    {kCurrentNoteDown, kDelayTimeTap7Up},
};

}  // namespace

bool isLearnableControl(int32_t tag)
{
    for (const TagRange& range : kLearnable) {
        if (tag >= range.first && tag <= range.last)
            return true;
    }
    return false;
}

void midiControllerValueName(int controller, char (&name)[16])
{
    // Controller 7 gives "MIDI CC - 007".
    std::snprintf(name, sizeof name, "MIDI CC - %03d", controller);
}

uint8_t MidiMap::entry(int controller) const
{
    if (controller < 0 || controller >= kEntryCount)
        return kNone;
    // The const_cast is needed because atomic_ref needs a non-const object. The load is relaxed,
    // so it orders no other memory.
    return std::atomic_ref<uint8_t>(const_cast<uint8_t&>(map[controller])).load(std::memory_order_relaxed);
}

void MidiMap::setEntry(int controller, uint8_t parameter)
{
    if (controller >= 0 && controller < kEntryCount)
        std::atomic_ref<uint8_t>(map[controller]).store(parameter, std::memory_order_relaxed);
}

int32_t MidiMap::drivenParameter(int controller) const
{
    // Only controllers below kDrivingControllers drive anything, and only with a drivable entry;
    // anything else gives kNone.
    if (controller < 0 || controller >= kDrivingControllers)
        return kNone;
    const int32_t parameter = entry(controller);
    return isDrivable(parameter) ? parameter : kNone;
}

void MidiMap::assign(int32_t learntController, int32_t parameter)
{
    // One pass clears each learnt controller that held the parameter and then sets the chosen one.
    // Because the clear comes first, a controller that already held the parameter keeps it. A
    // parameter that is not drivable only gets cleared.
    for (int c = kFirstLearnt; c <= kLastLearnt; ++c) {
        if (entry(c) == parameter)
            setEntry(c, kNone);
        if (c == learntController && isDrivable(parameter))
            setEntry(c, static_cast<uint8_t>(parameter));
    }
}

int32_t MidiMap::controllerFor(int32_t parameter) const
{
    // Returns the lowest learnt controller that holds the parameter.
    for (int c = kFirstLearnt; c <= kLastLearnt; ++c) {
        if (entry(c) == parameter)
            return c;
    }
    return kNoController;
}

void MidiMap::reset()
{
    for (int c = 0; c < kEntryCount; ++c)
        setEntry(c, kNone);
}

void MidiMap::loadFromRegistry(platform::Registry& registry)
{
    // A newly created key gets the current entries written into it as defaults. An existing key is
    // read instead.
    const platform::KeyDisposition disposition = registry.createKey(kMidiMapRegistryKey);
    if (disposition == platform::KeyDisposition::Failed)
        return;
    char name[16];
    for (int c = kFirstLearnt; c <= kLastLearnt; ++c) {
        midiControllerValueName(c, name);
        if (disposition == platform::KeyDisposition::Created) {
            registry.writeDword(kMidiMapRegistryKey, name, entry(c));
            continue;
        }
        if (const std::optional<uint32_t> stored = registry.readDword(kMidiMapRegistryKey, name)) {
            // Only the low byte counts: a stored 0x105 gives 5, which is kept if it is drivable
            // and becomes kNone otherwise. Missing values leave the entry as it is.
            const uint8_t low = static_cast<uint8_t>(*stored & 0xFF);
            setEntry(c, isDrivable(low) ? low : kNone);
        }
    }
}

void MidiMap::saveToRegistry(platform::Registry& registry) const
{
    // Writes only into a key that exists; loadFromRegistry is what creates it.
    if (!registry.keyExists(kMidiMapRegistryKey))
        return;
    char name[16];
    for (int c = kFirstLearnt; c <= kLastLearnt; ++c) {
        midiControllerValueName(c, name);
        registry.writeDword(kMidiMapRegistryKey, name, entry(c));
    }
}
