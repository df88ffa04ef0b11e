// The values under the product's key: the default bank and preset and the two memos (blobs, as
// in the files), and the dialogs' last folder and file names (texts). Every failure is silent
// and leaves the store as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "preset_blob_codec.h"

namespace persistence {

inline constexpr const char* kDefaultBankValue = "DefaultBank";
inline constexpr const char* kDefaultPresetValue = "DefaultPreset";
inline constexpr const char* kMemoAValue = "MemoA";
inline constexpr const char* kMemoBValue = "MemoB";
inline constexpr const char* kDefaultMidiValue = "DefaultMidi";
inline constexpr const char* kCurrDirValue = "CurrDir";
inline constexpr const char* kCurrBankValue = "CurrBank";
inline constexpr const char* kCurrPresetValue = "CurrPreset";

// A binary value holding a bank ('8' or '7'), read in whichever byte order its ID shows.
void loadBankValue(platform::Registry& registry, const char* valueName, PresetBlobCodec& codec, int32_t uniqueId);
// A binary value holding a preset ('"' or '!') into the current preset.
void loadPresetValue(platform::Registry& registry, const char* valueName, PresetBlobCodec& codec,
                     int32_t uniqueId);
// Creates the key when missing; an empty blob (no store) writes nothing.
void storeBlobValue(platform::Registry& registry, const char* valueName, const std::vector<uint8_t>& blob);
void deleteStoredValue(platform::Registry& registry, const char* valueName);

struct RememberedPaths {
    std::string folder;  // with its trailing separator once a dialog chose a file
    std::string bankFile;
    std::string presetFile;
};

void saveRememberedPaths(platform::Registry& registry, const RememberedPaths& paths);
// A value that cannot be read gives an empty text.
RememberedPaths loadRememberedPaths(platform::Registry& registry);

}  // namespace persistence
