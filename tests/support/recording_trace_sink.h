// Keeps the exact bytes written to the trace, in order.
#pragma once

#include <string>

#include "platform/trace_sink.h"

class RecordingTraceSink final : public platform::TraceSink {
public:
    void write(std::string_view text) override { written.append(text); }

    const std::string& text() const { return written; }
    void clear() { written.clear(); }

private:
    std::string written;
};
