// MIDI events handed to the plug-in by effProcessEvents.
#pragma once

#include <cstdint>

enum VstEventTypes : int32_t {
    kVstMidiType = 1,
    kVstSysExType = 6,
};

struct VstEvent {
    int32_t type;
    int32_t byteSize;  // size of the event after this field and type
    int32_t deltaFrames;
    int32_t flags;
    char data[16];
};

struct VstMidiEvent {
    int32_t type;
    int32_t byteSize;
    int32_t deltaFrames;
    int32_t flags;
    int32_t noteLength;
    int32_t noteOffset;
    char midiData[4];  // status, data 1, data 2, 0; read as unsigned bytes
    char detune;
    char noteOffVelocity;
    char reserved1;
    char reserved2;
};

// A three-byte MIDI message as a host hands it over, at the block's first frame.
inline VstMidiEvent makeMidiEvent(uint8_t status, uint8_t data1, uint8_t data2)
{
    VstMidiEvent event{};
    event.type = kVstMidiType;
    event.byteSize = sizeof(VstMidiEvent);
    event.midiData[0] = static_cast<char>(status);
    event.midiData[1] = static_cast<char>(data1);
    event.midiData[2] = static_cast<char>(data2);
    return event;
}

struct VstEvents {
    int32_t numEvents;
    intptr_t reserved;
    VstEvent* events[2];  // numEvents pointers in practice
};
