/*
 * Turns --midi text into frame-stamped three-byte MIDI messages and hands them to a hosted plug-in
 * through effProcessEvents. parseMidiEvents splits a value on commas, or reads each line of an
 * @FILE cut at '#'. Each event is split on colons into a decimal frame and three hex bytes.
 * MidiFeed gathers every --midi value and sorts them stably by frame. It then walks the list with
 * the cursor next_: deliver picks the events that end before the block does, and send builds a
 * VstEvents record whose deltaFrames are offsets from the block start. Blocks must be delivered in
 * rising order, because next_ only moves forward.
 */
#include "midi_feed.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include "hosted_plugin.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

std::string_view trimmed(std::string_view text)
{
    // All-whitespace text gives an empty view; otherwise the result runs from the first to the
    // last non-whitespace character, so " 0:b0:07:40 " becomes "0:b0:07:40".
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

uint8_t parseByte(std::string_view text, std::string_view event)
{
    unsigned value = 0;
    // Base-16 from_chars takes "b0" or "B0" but stops at an "0x" prefix or a minus sign. The end
    // check then rejects such text, and trailing junk such as "7g". The 0xFF check rejects "100".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xFF)
        throw UsageError("--midi: not a hex byte '" + std::string(text) + "' in '" + std::string(event) + "'");
    return static_cast<uint8_t>(value);
}

TimedMidi parseEvent(std::string_view event)
{
    std::vector<std::string_view> fields;
    size_t from = 0;
    // Splits at every colon, so an empty field as in "0::07:40" is kept and then fails parseByte,
    // and extra colons give more than four fields.
    for (size_t colon = event.find(':'); colon != std::string_view::npos; colon = event.find(':', from)) {
        fields.push_back(event.substr(from, colon - from));
        from = colon + 1;
    }
    fields.push_back(event.substr(from));
    if (fields.size() != 4)
        throw UsageError("--midi expects FRAME:STATUS:DATA1:DATA2, got '" + std::string(event) + "'");
    // The frame is parsed in decimal by the shared integer parser; negatives are refused because
    // deliver compares frames with block starts counted from 0.
    const int frame = parseInteger("--midi frame", fields[0]);
    if (frame < 0)
        throw UsageError("--midi: the frame must not be negative in '" + std::string(event) + "'");
    return TimedMidi{frame, {parseByte(fields[1], event), parseByte(fields[2], event), parseByte(fields[3], event)}};
}

void parseList(std::string_view list, std::vector<TimedMidi>& events)
{
    size_t from = 0;
    // The loop runs while from is at most size, so the last piece is seen. Empty pieces, from a
    // trailing comma or from ",,", are skipped. When no comma is left, min turns npos into size,
    // and from then moves past size to end the loop.
    while (from <= list.size()) {
        const size_t comma = std::min(list.find(',', from), list.size());
        const std::string_view event = trimmed(list.substr(from, comma - from));
        if (!event.empty())
            events.push_back(parseEvent(event));
        from = comma + 1;
    }
}

}  // namespace

std::vector<TimedMidi> parseMidiEvents(std::string_view text)
{
    std::vector<TimedMidi> events;
    // Text without a leading '@' is itself a list; empty text yields no events.
    if (text.empty() || text.front() != '@') {
        parseList(text, events);
        return events;
    }
    const std::string path(text.substr(1));
    std::ifstream file(path);
    if (!file)
        throw UsageError("--midi: cannot read '" + path + "'");
    std::string line;
    while (std::getline(file, line)) {
        // Cuts at the first '#', so "0:b0:07:40 # volume" keeps only the event; with no '#', find
        // gives npos and the whole line stays. A line may hold several comma-separated events.
        const std::string_view content = std::string_view(line).substr(0, line.find('#'));
        parseList(content, events);
    }
    return events;
}

void sendControlChange(HostedPlugin& plugin, uint8_t controller, uint8_t value)
{
    // 0xB0 is the control-change status with the channel bits zero.
    constexpr uint8_t kControlChangeChannel1 = 0xB0;
    VstMidiEvent event = makeMidiEvent(kControlChangeChannel1, controller, value);
    // The event and the zeroed record live in this stack frame and are used only during the
    // dispatch below; the record's own events array holds the one pointer.
    VstEvents record{};
    record.numEvents = 1;
    record.events[0] = reinterpret_cast<VstEvent*>(&event);
    plugin.dispatch(effProcessEvents, 0, 0, &record);
}

MidiFeed::MidiFeed(const CommandLine& line)
{
    for (const std::string& value : line.values(kMidiOption.name)) {
        const std::vector<TimedMidi> parsed = parseMidiEvents(value);
        events_.insert(events_.end(), parsed.begin(), parsed.end());
    }
    // stable_sort keeps events of one frame in the order given, so a note-off listed after a
    // note-on at the same frame still follows it.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const TimedMidi& a, const TimedMidi& b) { return a.frame < b.frame; });
}

void MidiFeed::deliver(HostedPlugin& plugin, int64_t start, int32_t frames)
{
    // Because events_ is sorted, the scan from the cursor stops at the first event of a later
    // block. For example, with a block at start 512 and 512 frames, frames 100, 700 and 1100, and
    // next_ at 1, end becomes 2.
    size_t end = next_;
    while (end < events_.size() && events_[end].frame < start + frames)
        ++end;
    send(plugin, end, start);
}

void MidiFeed::deliverRest(HostedPlugin& plugin)
{
    // A start of int64 max makes frame - start negative for every event, so each gets deltaFrames
    // 0; frames are non-negative, so the subtraction cannot overflow.
    send(plugin, events_.size(), std::numeric_limits<int64_t>::max());
}

void MidiFeed::send(HostedPlugin& plugin, size_t end, int64_t start)
{
    // When no new event is in range, the plug-in gets no effProcessEvents call for the block.
    if (end <= next_)
        return;
    // batch_ is refilled each call, so the events, and the pointers into them, belong to this
    // dispatch only.
    batch_.clear();
    for (size_t i = next_; i < end; ++i) {
        const auto& bytes = events_[i].bytes;
        VstMidiEvent event = makeMidiEvent(bytes[0], bytes[1], bytes[2]);
        // Offset within the block: frame 700 in a block starting at 512 gives 188; events earlier
        // than start are clamped to 0.
        event.deltaFrames = static_cast<int32_t>(std::max<int64_t>(events_[i].frame - start, 0));
        batch_.push_back(event);
    }
    next_ = end;

    // The record ends in as many event pointers as it carries.
    pointers_.clear();
    // Pointers are taken only once batch_ is complete, since push_back may reallocate and move the
    // events.
    for (VstMidiEvent& event : batch_)
        pointers_.push_back(reinterpret_cast<VstEvent*>(&event));
    const size_t pointerBytes = pointers_.size() * sizeof(VstEvent*);
    // The buffer is the header plus the larger of the pointer bytes and the declared events array.
    // Five pointers get room for five, and one pointer still covers the whole struct. assign also
    // zero-fills the header.
    record_.assign(offsetof(VstEvents, events) + std::max(pointerBytes, sizeof(VstEvents::events)), 0);
    auto* record = reinterpret_cast<VstEvents*>(record_.data());
    record->numEvents = static_cast<int32_t>(batch_.size());
    // The pointer list is copied over the trailing array, so the record ends in numEvents
    // pointers.
    std::memcpy(record_.data() + offsetof(VstEvents, events), pointers_.data(), pointerBytes);
    plugin.dispatch(effProcessEvents, 0, 0, record);
}

}  // namespace zeqhost
