// The store as blobs in the machine's byte order: the whole bank, or the current preset alone.
#pragma once

#include <cstdint>
#include <vector>

#include "preset_store_access.h"

namespace persistence {

// 1,833,761 bytes with every parameter saved; empty when there is no store.
std::vector<uint8_t> writeBankBlob(PresetStoreAccess& store);
// 7,121 bytes with every parameter saved; every preset index in it is 0.
std::vector<uint8_t> writePresetBlob(PresetStoreAccess& store);

}  // namespace persistence
