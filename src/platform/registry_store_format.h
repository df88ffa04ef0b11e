// The file that holds one key's values in the portable settings store. Little-endian throughout:
//   "ZQR1"  u32 count  count x { u32 type, u32 nameSize, name, u32 dataSize, data }  u32 FNV-1a of all before
// The count and the trailing hash make a file cut short at a record boundary, or damaged, read as invalid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_value.h"

namespace platform {

using RegistryValues = std::map<std::string, RegistryValue>;

// Nothing when a name or value is too large for the format.
std::optional<std::vector<uint8_t>> encodeRegistryValues(const RegistryValues& values);

// Nothing unless the bytes are one complete, intact values file holding only string, binary and
// four-byte DWORD values with distinct names.
std::optional<RegistryValues> decodeRegistryValues(const uint8_t* data, size_t size);

}  // namespace platform
