// Diagnostic lines on the standard error stream.
#pragma once

#include <string_view>

namespace platform {

class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void write(std::string_view text) = 0;
};

}  // namespace platform
