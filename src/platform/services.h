// The one seam through which the plug-in reaches the system's services.
// The defaults are the real ones; tests swap in fakes with ScopedServices.
#pragma once

#include "clock.h"
#include "message_sink.h"
#include "registry.h"
#include "shell_opener.h"
#include "sleeper.h"
#include "trace_sink.h"

namespace platform {

struct Services {
    Registry* registry;
    Clock* clock;
    Sleeper* sleeper;
    MessageSink* messages;
    ShellOpener* shell;
    TraceSink* trace;
};

// The services in force. Never null members.
Services& services();

// Replaces some services for its lifetime (null members keep the current ones).
class ScopedServices {
public:
    explicit ScopedServices(const Services& replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services saved;
};

}  // namespace platform
