// The store as blobs in the machine's byte order: the whole bank, or the current preset alone.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "preset_store_access.h"

namespace persistence {

// 1,833,761 bytes with every parameter saved; empty when there is no store.
std::vector<uint8_t> writeBankBlob(PresetStoreAccess& store);
// 7,121 bytes with every parameter saved; every preset index in it is 0.
std::vector<uint8_t> writePresetBlob(PresetStoreAccess& store);
// The MIDI blob: per saved parameter i the effect's value of tag 216 + i and its MIDI channel
// (tag 441), each kept inside 0..1 (1.0 in place of what is not). 6,953 bytes with every
// parameter saved. Nothing in the product reads it back.
std::vector<uint8_t> writeMidiBlob(PresetStoreAccess& store, const std::function<float(int32_t tag)>& parameterOf);

}  // namespace persistence
