#include "midi_map.h"

#include <atomic>
#include <cstdio>

#include "platform/registry.h"

namespace {

struct FoldRange {
    int32_t first;
    int32_t last;
    int32_t parameter;  // of the first tag
    int32_t step;       // 1: one parameter per tag; 0: all tags stand for one parameter
};

// Editor controls that stand for another tag's parameter.
constexpr FoldRange kFolds[] = {
    {kNumMod, kDenomMod, kFreqMod, 0},  // the LFO ratio sets the rate
    {kGainTap0Display, kGainTap7Display, kGainTap0, 1},
    {kAmtTap0Display, kAmtTap7Display, kAmtTap0, 1},
    {kWidthTap0Display, kPanTap7Display, kWidthTap0, 1},
    {kCutFilter0Display, kDepthFilter7Display, kCutFilter0, 1},
    {kSaturationDrv0Display, kSaturationDrv7Display, kSaturationDrv0, 1},
    {kDryWetRev0Display, kDryWetRev7Display, kDryWetRev0, 1},
    {kCurrentNoteDown, kCurrentNoteUp, kCurrentNote, 0},
    {kCurrentTempoUp, kCurrentTempoDown, kCurrentTempo, 0},
    {kDelayTimeTap0Down, kDelayTimeTap7Down, kDelayTimeTap0, 1},
    {kDelayTimeTap0Up, kDelayTimeTap7Up, kDelayTimeTap0, 1},
};

struct TagRange {
    int32_t first;
    int32_t last;
};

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

// The bars of neighbouring families lie in the same order as their parameters.
static_assert(kPanTap7Display - kWidthTap0Display == kPanTap7 - kWidthTap0);
static_assert(kDepthFilter7Display - kCutFilter0Display == kDepthFilter7 - kCutFilter0);

}  // namespace

int32_t foldControlTag(int32_t tag)
{
    for (const FoldRange& fold : kFolds) {
        if (tag >= fold.first && tag <= fold.last)
            return fold.parameter + fold.step * (tag - fold.first);
    }
    return tag;
}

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
    std::snprintf(name, sizeof name, "MIDI CC - %03d", controller);
}

uint8_t MidiMap::entry(int controller) const
{
    if (controller < 0 || controller >= kEntryCount)
        return kNone;
    return std::atomic_ref<uint8_t>(const_cast<uint8_t&>(map[controller])).load(std::memory_order_relaxed);
}

void MidiMap::setEntry(int controller, uint8_t parameter)
{
    if (controller >= 0 && controller < kEntryCount)
        std::atomic_ref<uint8_t>(map[controller]).store(parameter, std::memory_order_relaxed);
}

int32_t MidiMap::drivenParameter(int controller) const
{
    if (controller < 0 || controller >= kDrivingControllers)
        return kNone;
    const int32_t parameter = entry(controller);
    return isDrivable(parameter) ? parameter : kNone;
}

void MidiMap::assign(int32_t learntController, int32_t parameter)
{
    for (int c = kFirstLearnt; c <= kLastLearnt; ++c) {
        if (entry(c) == parameter)
            setEntry(c, kNone);
        if (c == learntController && isDrivable(parameter))
            setEntry(c, static_cast<uint8_t>(parameter));
    }
}

int32_t MidiMap::controllerFor(int32_t parameter) const
{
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
            const uint8_t low = static_cast<uint8_t>(*stored & 0xFF);
            setEntry(c, isDrivable(low) ? low : kNone);
        }
    }
}

void MidiMap::saveToRegistry(platform::Registry& registry) const
{
    if (!registry.keyExists(kMidiMapRegistryKey))
        return;
    char name[16];
    for (int c = kFirstLearnt; c <= kLastLearnt; ++c) {
        midiControllerValueName(c, name);
        registry.writeDword(kMidiMapRegistryKey, name, entry(c));
    }
}
