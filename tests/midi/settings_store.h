// The user's settings store that an effect under test reads and writes: an in-memory fake, or on
// Windows the real registry, whose MIDI key is cleared for the test and put back as it was after.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/registry.h"

#ifndef _WIN32
#include "fake_registry.h"
#endif

class TestSettingsStore {
public:
    TestSettingsStore();
    ~TestSettingsStore();
    TestSettingsStore(const TestSettingsStore&) = delete;
    TestSettingsStore& operator=(const TestSettingsStore&) = delete;

    platform::Registry& registry();

private:
#ifdef _WIN32
    // The key's values as they were before the test, when it existed.
    std::optional<std::vector<std::optional<uint32_t>>> saved;
#else
    FakeRegistry fake;
#endif
};
