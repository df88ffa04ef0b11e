// The user's settings that the code under test reads and writes: an in-memory fake, or on Windows
// the real registry, whose product key is cleared for the test and put back as it was after.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/registry.h"

#ifndef _WIN32
#include "fake_registry.h"
#endif

class ProductSettings {
public:
    ProductSettings();
    ~ProductSettings();
    ProductSettings(const ProductSettings&) = delete;
    ProductSettings& operator=(const ProductSettings&) = delete;

    platform::Registry& registry();
    // A value of any registry type, planted as given (REG_SZ: UTF-16 bytes on Windows).
    void plant(const char* name, uint32_t type, const std::vector<uint8_t>& bytes);

private:
#ifdef _WIN32
    struct SavedKey;
    std::unique_ptr<SavedKey> saved;
#else
    FakeRegistry fake;
#endif
};
