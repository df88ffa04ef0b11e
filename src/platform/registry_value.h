// One typed value as the settings store keeps it; the type codes are those of the Windows registry,
// so stores and fakes agree on what "another type" means.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

enum RegistryType : uint32_t {
    kRegistryString = 1,  // REG_SZ
    kRegistryExpandString = 2,  // REG_EXPAND_SZ
    kRegistryBinary = 3,  // REG_BINARY
    kRegistryDword = 4,  // REG_DWORD (little-endian)
};

struct RegistryValue {
    uint32_t type = kRegistryBinary;
    std::vector<uint8_t> bytes;

    bool operator==(const RegistryValue&) const = default;
};

}  // namespace platform
