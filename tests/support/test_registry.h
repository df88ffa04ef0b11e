// The settings store a test reads and writes: an in-memory fake, or on Windows the user's real
// registry, where one key is cleared for the test and put back as it was after.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry.h"

#ifdef _WIN32
// Removes a key under the current user with everything in it, then each parent left empty by that
// (the product's, the maker's), never the top-level key.
void removeKeyAndEmptyParents(const std::wstring& path);
#else
#include "fake_registry.h"
#endif

class TestRegistry {
public:
    // keyPath: the key under the current user that the test owns.
    explicit TestRegistry(std::string keyPath);
    ~TestRegistry();
    TestRegistry(const TestRegistry&) = delete;
    TestRegistry& operator=(const TestRegistry&) = delete;

    platform::Registry& registry();
    // A value of any registry type under the test's key, planted as given (REG_SZ: UTF-16 bytes on
    // Windows).
    void plant(const char* name, uint32_t type, const std::vector<uint8_t>& bytes);

private:
    std::string key;
#ifdef _WIN32
    struct SavedKey;
    // The key's values and subkeys as they were before the test, when it existed.
    std::unique_ptr<SavedKey> saved;
#else
    FakeRegistry fake;
#endif
};
