/*
 * Keeps the one set of services the plug-in uses, built from the system instances on the first
 * call to services(). ScopedServices overwrites members of that shared set and puts back the whole
 * set it saw when it began, so scopes must end in reverse order of creation.
 */
#include "platform/services.h"

#include "platform/system_services.h"

namespace platform {

Services& services() {
    static Services current{&systemRegistry(), &systemClock(),      &systemSleeper(),
                            &systemMessageSink(), &systemShellOpener(), &systemTraceSink()};
    return current;
}

ScopedServices::ScopedServices(const Services& replacement) : saved(services()) {
    Services& current = services();
    // Null members of the replacement leave the current service in place.
    if (replacement.registry) current.registry = replacement.registry;
    if (replacement.clock) current.clock = replacement.clock;
    if (replacement.sleeper) current.sleeper = replacement.sleeper;
    if (replacement.messages) current.messages = replacement.messages;
    if (replacement.shell) current.shell = replacement.shell;
    if (replacement.trace) current.trace = replacement.trace;
}

ScopedServices::~ScopedServices() {
    services() = saved;
}

}  // namespace platform
