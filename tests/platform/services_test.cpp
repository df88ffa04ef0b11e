/*
 * Checks the process-wide service table returned by services() and how ScopedServices overrides
 * it. A scope takes a Services value in which a null member keeps the current pointer. While the
 * scope lives, services() answers the given pointers, and when it ends the previous table returns.
 * Scopes nest, so an inner scope builds on the outer one's state, and unwinding restores each
 * level in reverse order.
 */
#include <gtest/gtest.h>

#include "fake_clock.h"
#include "fake_registry.h"
#include "platform/services.h"
#include "recording_message_sink.h"
#include "recording_shell_opener.h"
#include "recording_sleeper.h"
#include "recording_trace_sink.h"

namespace {

using platform::ScopedServices;
using platform::Services;
using platform::services;

// Compares all six pointers one by one, since the tests need the identity of each service, not
// equal contents.
bool samePointers(const Services& a, const Services& b) {
    return a.registry == b.registry && a.clock == b.clock && a.sleeper == b.sleeper && a.messages == b.messages &&
           a.shell == b.shell && a.trace == b.trace;
}

TEST(Services, DefaultsAreAllPresent) {
    const Services& current = services();
    EXPECT_NE(current.registry, nullptr);
    EXPECT_NE(current.clock, nullptr);
    EXPECT_NE(current.sleeper, nullptr);
    EXPECT_NE(current.messages, nullptr);
    EXPECT_NE(current.shell, nullptr);
    EXPECT_NE(current.trace, nullptr);
}

TEST(Services, ScopedServicesReplacesOnlyWhatItIsGivenAndRestoresAll) {
    // Copied before any scope, so it keeps the defaults to compare against once the scopes are
    // gone.
    const Services defaults = services();
    FakeRegistry registry;
    FakeClock clock;
    RecordingTraceSink trace;
    {
        ScopedServices scope({.registry = &registry, .clock = &clock, .sleeper = nullptr, .messages = nullptr,
                              .shell = nullptr, .trace = &trace});
        EXPECT_EQ(services().registry, &registry);
        EXPECT_EQ(services().clock, &clock);
        EXPECT_EQ(services().trace, &trace);
        EXPECT_EQ(services().sleeper, defaults.sleeper);
        EXPECT_EQ(services().messages, defaults.messages);
        EXPECT_EQ(services().shell, defaults.shell);
    }
    EXPECT_TRUE(samePointers(services(), defaults));
}

TEST(Services, NestedScopesUnwindInOrder) {
    const Services defaults = services();
    RecordingSleeper outerSleeper;
    RecordingSleeper innerSleeper;
    RecordingMessageSink messages;
    RecordingShellOpener shell;
    {
        ScopedServices outer({.registry = nullptr, .clock = nullptr, .sleeper = &outerSleeper, .messages = &messages,
                              .shell = &shell, .trace = nullptr});
        const Services outerState = services();
        {
            ScopedServices inner({.registry = nullptr, .clock = nullptr, .sleeper = &innerSleeper,
                                  .messages = nullptr, .shell = nullptr, .trace = nullptr});
            EXPECT_EQ(services().sleeper, &innerSleeper);
            // The inner scope passed null for messages and shell, so the outer scope's
            // replacements show through.
            EXPECT_EQ(services().messages, &messages);
            EXPECT_EQ(services().shell, &shell);
        }
        EXPECT_TRUE(samePointers(services(), outerState));
        EXPECT_EQ(services().sleeper, &outerSleeper);
    }
    EXPECT_TRUE(samePointers(services(), defaults));
}

}  // namespace
