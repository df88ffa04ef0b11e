// The fuzz targets' services: repair lines go nowhere, the registry is an in-memory one.
#include "platform/services.h"

#include "fake_registry.h"

namespace {

class DiscardingTrace final : public platform::TraceSink {
public:
    void write(std::string_view) override {}
};

}  // namespace

namespace platform {

Services& services()
{
    static FakeRegistry registry;
    static DiscardingTrace trace;
    static Services current{&registry, nullptr, nullptr, nullptr, nullptr, &trace};
    return current;
}

}  // namespace platform
