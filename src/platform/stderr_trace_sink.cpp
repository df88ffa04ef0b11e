#include <cstdio>

#include "platform/system_services.h"

namespace platform {
namespace {

// stderr is unbuffered, so each write reaches the stream whole and at once.
class StderrTraceSink final : public TraceSink {
public:
    void write(std::string_view text) override {
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
};

}  // namespace

TraceSink& systemTraceSink() {
    static StderrTraceSink sink;
    return sink;
}

}  // namespace platform
