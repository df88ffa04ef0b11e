// The editor object as the handling of a control's report reaches it: its frame, its own refresh
// of a tag and the MIDI-settings dialogs. The editor object, in the room above, implements it.
#pragma once

#include <cstdint>

class NewFrame;

class ControlEventEditor {
public:
    // The window's frame while it is open.
    virtual NewFrame* getEditFrame() const = 0;
    // Brings the window's controls of tag up to date with value.
    virtual void setParameter(int32_t tag, float value) = 0;
    virtual void loadMidiSettingsFile() = 0;
    virtual void saveMidiSettingsFile() = 0;

protected:
    ~ControlEventEditor() = default;
};
