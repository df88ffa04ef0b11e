// MIDI messages a host sends a plug-in while it renders: `--midi EVENTS` lists them as
// FRAME:STATUS:DATA1:DATA2 (frame decimal, bytes hex) separated by commas; `--midi @FILE`
// reads the same events from a file, one or more a line, '#' starting a comment.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "vst/vst_events.h"

namespace zeqhost {

inline constexpr KnownOption kMidiOption{"--midi", true};

struct TimedMidi {
    int64_t frame;
    uint8_t bytes[3];
};

// Parses one --midi value; throws UsageError for a malformed event or an unreadable file.
std::vector<TimedMidi> parseMidiEvents(std::string_view text);

class HostedPlugin;

// One controller message on channel 1 through effProcessEvents at once, as a host passes on what
// arrives from a MIDI input while no audio runs.
void sendControlChange(HostedPlugin& plugin, uint8_t controller, uint8_t value);

// Hands the plug-in its events block by block, each at its offset inside the block.
class MidiFeed {
public:
    // Every --midi of the line, in frame order (events of one frame keep their order).
    explicit MidiFeed(const CommandLine& line);

    // Sends the events of frames [start, start + frames) through effProcessEvents, if any.
    void deliver(HostedPlugin& plugin, int64_t start, int32_t frames);
    // Sends every event not yet delivered, at offset 0.
    void deliverRest(HostedPlugin& plugin);

private:
    void send(HostedPlugin& plugin, size_t end, int64_t start);

    std::vector<TimedMidi> events_;
    size_t next_ = 0;
    std::vector<VstMidiEvent> batch_;
    std::vector<VstEvent*> pointers_;
    std::vector<unsigned char> record_;
};

}  // namespace zeqhost
