// A plug-in instance built the way a host builds it, with every service faked:
// host calls, trace lines and pauses all land in one ordered log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "recording_host.h"
#include "plugin/host_links.h"
#include "plugin/product_effect.h"

// Trace lines and pauses are marked in the host's log so tests can order them against host calls.
constexpr int32_t kMarkTrace = 1;
constexpr int32_t kMarkSleep = 2;

class MarkingTraceSink : public platform::TraceSink {
public:
    explicit MarkingTraceSink(RecordingHost& host) : host(host) {}
    void write(std::string_view text) override
    {
        lines.emplace_back(text);
        host.mark(kMarkTrace);
    }
    std::vector<std::string> lines;

private:
    RecordingHost& host;
};

class MarkingSleeper : public platform::Sleeper {
public:
    explicit MarkingSleeper(RecordingHost& host) : host(host) {}
    void sleepMs(uint32_t milliseconds) override
    {
        pauses.push_back(milliseconds);
        host.mark(kMarkSleep);
    }
    std::vector<uint32_t> pauses;

private:
    RecordingHost& host;
};

struct EffectFixture {
    RecordingHost host;
    MarkingTraceSink trace{host};
    MarkingSleeper sleeper{host};
    platform::ScopedServices services{{nullptr, nullptr, &sleeper, nullptr, nullptr, &trace}};

    // Loads the plug-in as a host does; null when refused.
    AEffect* load() { return pluginMain(host.callback()); }
    static ZeqNimbar* effectOf(AEffect* record) { return static_cast<ZeqNimbar*>(record->object); }
    static intptr_t dispatch(AEffect* record, int32_t opcode, int32_t index = 0, intptr_t value = 0,
                             void* ptr = nullptr, float opt = 0.0f)
    {
        return record->dispatcher(record, opcode, index, value, ptr, opt);
    }
};
