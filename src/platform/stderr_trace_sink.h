// The trace on the standard error stream. On Linux it lands in the host's console and its plug-in
// scanner's log, so there it writes only when the user asks for it (ZEQ_NIMBAR_TRACE=1).
#pragma once

#include "platform/trace_sink.h"

namespace platform {

inline constexpr const char* kTraceSwitch = "ZEQ_NIMBAR_TRACE";

class StderrTraceSink final : public TraceSink {
public:
    explicit StderrTraceSink(bool enabled) : enabled(enabled) {}
    // Whether the switch's value asks for the trace: set, not empty and not "0".
    static bool requestedBy(const char* switchValue);

    void write(std::string_view text) override;

private:
    bool enabled;
};

}  // namespace platform
