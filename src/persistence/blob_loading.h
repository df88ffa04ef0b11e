// A whole bank or preset blob as a file or a registry value holds it: its unique ID decides the
// byte order (or that it is not ours), its kind the reader.
#pragma once

#include <cstdint>
#include <span>

#include "preset_blob_codec.h"

namespace persistence {

enum class BlobSource {
    // A header that the file cuts short reads as zeros; the record area is what the header
    // announces, at most what the file holds.
    File,
    // A new-kind value must hold its whole header; the record area is the rest of the value.
    RegistryValue,
};

enum class BlobLoad {
    NotOurs,    // fewer than 5 bytes, or another plug-in's unique ID
    Recognised  // ours: handed to the reader of its kind, when it has one
};

// Kinds '8' and '7'. reversed: read in the order opposite to what the ID shows.
BlobLoad loadBankBlob(PresetBlobCodec& codec, std::span<const uint8_t> blob, int32_t uniqueId, bool reversed,
                      BlobSource source);
// Kinds '"' and '!'.
BlobLoad loadPresetBlob(PresetBlobCodec& codec, std::span<const uint8_t> blob, int32_t uniqueId, bool reversed,
                        BlobSource source);

}  // namespace persistence
