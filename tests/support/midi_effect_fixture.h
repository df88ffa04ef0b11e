// An effect built as a host builds it, with faked host, clock, pauses and trace, and the test's
// settings store; it records every parameter it is given, so the MIDI paths can be followed.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "editor/window/product_editor.h"
#include "fake_clock.h"
#include "platform/services.h"
#include "recording_host.h"
#include "recording_sleeper.h"
#include "recording_trace_sink.h"
#include "midi/midi_map.h"
#include "plugin/product_effect.h"
#include "test_registry.h"
#include "vst/opcodes.h"

struct AppliedValue {
    int32_t tag;
    float value;
    bool operator==(const AppliedValue&) const = default;
};

class RecordingEffect final : public ZeqNimbar {
public:
    using ZeqNimbar::ZeqNimbar;

    void setParameter(int32_t index, float value) override
    {
        applied.push_back({index, value});
        ZeqNimbar::setParameter(index, value);
    }

    std::vector<AppliedValue> applied;
};

// A MIDI message as the host hands it over; build the record with events().
class MidiEventList {
public:
    MidiEventList& add(uint8_t status, uint8_t data1, uint8_t data2)
    {
        midi.push_back(makeMidiEvent(status, data1, data2));
        order.push_back(static_cast<int>(midi.size()) - 1);
        return *this;
    }
    MidiEventList& addOfType(int32_t type)
    {
        add(0xB0, 1, 1);
        midi.back().type = type;
        return *this;
    }
    MidiEventList& addNull()
    {
        order.push_back(-1);
        return *this;
    }

    // The host's record; valid until the list changes.
    VstEvents* events()
    {
        const size_t pointers = order.size() < 2 ? 2 : order.size();
        storage.assign(sizeof(VstEvents) + pointers * sizeof(VstEvent*), std::byte{0});
        auto* record = reinterpret_cast<VstEvents*>(storage.data());
        record->numEvents = static_cast<int32_t>(order.size());
        VstEvent** list = record->events;
        for (size_t i = 0; i < order.size(); ++i)
            list[i] = order[i] < 0 ? nullptr : reinterpret_cast<VstEvent*>(&midi[static_cast<size_t>(order[i])]);
        return record;
    }

private:
    std::vector<VstMidiEvent> midi;
    std::vector<int> order;  // index into midi, -1 for a null pointer
    std::vector<std::byte> storage;
};

class MidiEffectFixture {
public:
    static constexpr uint32_t kStartTick = 5000;

    ~MidiEffectFixture() { effect.reset(); }

    RecordingEffect& build()
    {
        effect = std::make_unique<RecordingEffect>(host.callback());
        effect->applied.clear();
        host.clear();
        return *effect;
    }
    void destroy() { effect.reset(); }

    ZeqNimbarEditor& editor() { return *static_cast<ZeqNimbarEditor*>(effect->getEditor()); }
    int32_t send(MidiEventList& list)
    {
        return static_cast<int32_t>(effect->dispatcher(effProcessEvents, 0, 0, list.events(), 0.0f));
    }
    // Learning on, as the editor's learn button turns it on.
    void startLearning()
    {
        effect->setParameter(kMIDILearnZeqNimbar, 1.0f);
        effect->applied.clear();
    }
    std::vector<HostCall> automations() const
    {
        std::vector<HostCall> found;
        for (const HostCall& call : host.calls()) {
            if (call.opcode == audioMasterAutomate)
                found.push_back(call);
        }
        return found;
    }
    platform::Registry& registry() { return store.registry(); }

    RecordingHost host;
    FakeClock clock{kStartTick};
    RecordingSleeper sleeper{&clock};
    RecordingTraceSink trace;
    TestRegistry store{kMidiMapRegistryKey};
    platform::ScopedServices services{{&store.registry(), &clock, &sleeper, nullptr, nullptr, &trace}};
    std::unique_ptr<RecordingEffect> effect;
};
