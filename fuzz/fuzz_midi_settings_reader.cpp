// A MIDI-settings file as a user may pick any file: the header check and the entries it hands out
// must stay inside the bytes.
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "persistence/midi_settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const persistence::MidiSettingsContents contents = persistence::readMidiSettings({data, size});
    // Touch every entry handed out, so a view past the input shows under the sanitizers.
    volatile unsigned sum = std::accumulate(contents.entries.begin(), contents.entries.end(), 0u);
    (void)sum;
    return 0;
}
