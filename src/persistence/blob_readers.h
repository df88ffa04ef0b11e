// Blobs back into the store. Each reader writes the records directly and ends by selecting a
// preset, which pushes its values into the engine. Nothing past the bytes handed over is read:
// a bank's record walk ends where its records stop fitting, a damaged preset blob and an old
// blob too short for what its counts announce are ignored.
#pragma once

#include <cstdint>
#include <span>

#include "blob_format.h"
#include "preset_store_access.h"

namespace persistence {

// A negative record count changes nothing. Ends on the header's current preset (0 when it is
// outside 0..258).
void readBankBlob(PresetStoreAccess& store, std::span<const uint8_t> records, const BlobHeader& header,
                  bool swapped);
// data from the old bank's byte 5 on. Ends on preset 0.
void readOldBankBlob(PresetStoreAccess& store, std::span<const uint8_t> data, bool swapped, int32_t presetCount,
                     int32_t valuesPerPreset);
// Into the current preset, which stays selected. A blob whose records do not all lie whole in
// the bytes (a negative count included) changes nothing.
void readPresetBlob(PresetStoreAccess& store, std::span<const uint8_t> records, const BlobHeader& header,
                    bool swapped);
// data from the old preset's byte 5 on, name first.
void readOldPresetBlob(PresetStoreAccess& store, std::span<const uint8_t> data, bool swapped, int32_t valueCount);

}  // namespace persistence
