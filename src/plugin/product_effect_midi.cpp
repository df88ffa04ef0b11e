// The effect's MIDI side: controllers driving parameters, learning, and the map's registry home.
#include <cstdint>

#include "model/control_tag_fold.h"
#include "platform/services.h"
#include "product_effect.h"

namespace {

constexpr uint8_t kStatusTypeMask = 0xF0;
constexpr uint8_t kControlChange = 0xB0;
constexpr uint8_t kDataBitMask = 0x80;
constexpr uint8_t kControllerMaximum = 127;

}  // namespace

// Walks the event list. With an editor present, every MIDI event sets kMIDIEvents and stamps the
// tick. Only control changes with 7-bit data go on to learning or driving a mapped parameter. The
// answer is always 1.
int32_t ZeqNimbar::processEvents(VstEvents* events)
{
    // Asked once per call: a controller must not fight the control the user is dragging.
    const int32_t underEdit = view ? view->getParameterUnderEdit() : kEndMIDIparameters;
    if (!events)
        return 1;
    VstEvent* const* list = events->events;
    const int32_t count = events->numEvents;
    for (int32_t i = 0; i < count; ++i) {
        const VstEvent* event = list[i];
        if (!event || event->type != kVstMidiType)
            continue;
        const auto* midi = reinterpret_cast<const VstMidiEvent*>(event);
        if (view) {
            view->setParameter(kMIDIEvents, 1.0f);
            model.setLastMidiTick(platform::services().clock->tickCountMs());
        }
        const auto status = static_cast<uint8_t>(midi->midiData[0]);
        const auto controller = static_cast<uint8_t>(midi->midiData[1]);
        const auto value = static_cast<uint8_t>(midi->midiData[2]);
        // Data bytes with the top bit set are no MIDI data: such a message is neither learnt nor obeyed.
        if ((status & kStatusTypeMask) != kControlChange || ((controller | value) & kDataBitMask) != 0)
            continue;
        // While learning, a controller only records itself as the learned one and drives nothing;
        // assignLearnedController binds it later.
        if (model.learnMode() != 0.0f) {
            model.setLearnedController(controller);
            continue;
        }
        const int32_t parameter = midiMap.drivenParameter(controller);
        if (parameter == MidiMap::kNone || parameter == underEdit)
            continue;
        // The tap pad fires only at value 127; other parameters scale 0..127 to 0..1, so 64
        // reaches the host as about 0.504 automation.
        if (parameter == kTapPad)
            setParameter(kTapPad, value == kControllerMaximum ? 1.0f : 0.0f);  // no host parameter
        else
            setParameterAutomated(parameter, static_cast<float>(value / 127.0));
        if (view)
            view->markMidiActivity();
    }
    return 1;
}

void ZeqNimbar::endLearning()
{
    model.endLearnSilently();
    notifyEditor(kMIDILearnZeqNimbar, 0.0f);
}

void ZeqNimbar::assignLearnedController(int32_t parameter)
{
    const int32_t controller = model.learnedController();
    // A controller is bound only while learning is on and only when it is below
    // kDrivingControllers; learning ends either way.
    if (model.learnMode() != 0.0f && controller < MidiMap::kDrivingControllers)
        midiMap.assign(controller, parameter);
    endLearning();
}

void ZeqNimbar::learnControl(int32_t tag)
{
    // Learnable tags are folded to the parameter they drive before assignment; any other tag just
    // cancels learning.
    if (isLearnableControl(tag))
        assignLearnedController(foldControlTag(tag));
    else
        endLearning();
}

int32_t ZeqNimbar::getControllerForParameter(int32_t parameter)
{
    return midiMap.controllerFor(parameter);
}

uint8_t* ZeqNimbar::getMidiMap()
{
    return midiMap.entries();
}

void ZeqNimbar::loadMidiMapFromRegistry()
{
    platform::Registry& registry = *platform::services().registry;
    midiKeyWrites.emplace(registry, kMidiMapRegistryKey);
    midiMap.loadFromRegistry(registry);
}

void ZeqNimbar::saveMidiMapToRegistry()
{
    midiMap.saveToRegistry(*platform::services().registry);
    // The batch is released only after the map has been written through it; the destructor makes
    // this call.
    midiKeyWrites.reset();
}

void ZeqNimbar::resetMidiMap()
{
    midiMap.reset();
}
