// One controller message in the host's event record, rewritten in place for each send; every
// thread that sends keeps its own.
#pragma once

#include <cstdint>

#include "vst/vst_events.h"

struct ControllerMessage {
    VstMidiEvent midi{};
    struct {
        int32_t numEvents = 1;
        intptr_t reserved = 0;
        VstEvent* events[2] = {};
    } record;

    VstEvents* set(uint8_t controller, uint8_t value)
    {
        midi = makeMidiEvent(0xB0, controller, value);
        record.events[0] = reinterpret_cast<VstEvent*>(&midi);
        return reinterpret_cast<VstEvents*>(&record);
    }
};
