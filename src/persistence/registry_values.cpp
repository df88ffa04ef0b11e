/*
 * Moves the product key's values through a platform::Registry. Blob values go to the blob loaders
 * with the byte-order flag false and the registry named as the source. Blob writes skip empty
 * data. The dialogs' three paths are written under one batch and read back with empty text for
 * anything missing.
 */
#include "registry_values.h"

#include "blob_loading.h"
#include "model/product_registry_key.h"
#include "platform/registry_batch.h"

namespace persistence {

void loadBankValue(platform::Registry& registry, const char* valueName, PresetBlobCodec& codec, int32_t uniqueId)
{
    // A value that is missing or cannot be read gives no blob, so the loader is never called and
    // the store keeps its records.
    if (const auto blob = registry.readBinary(kProductRegistryKey, valueName))
        loadBankBlob(codec, *blob, uniqueId, false, BlobSource::RegistryValue);
}

void loadPresetValue(platform::Registry& registry, const char* valueName, PresetBlobCodec& codec,
                     int32_t uniqueId)
{
    if (const auto blob = registry.readBinary(kProductRegistryKey, valueName))
        loadPresetBlob(codec, *blob, uniqueId, false, BlobSource::RegistryValue);
}

void storeBlobValue(platform::Registry& registry, const char* valueName, const std::vector<uint8_t>& blob)
{
    // An empty blob means there is no store, so nothing is written and any value already stored
    // stays.
    if (!blob.empty())
        registry.writeBinary(kProductRegistryKey, valueName, blob.data(), blob.size());
}

void deleteStoredValue(platform::Registry& registry, const char* valueName)
{
    registry.deleteValue(kProductRegistryKey, valueName);
}

void saveRememberedPaths(platform::Registry& registry, const RememberedPaths& paths)
{
    // When the key cannot be made, none of the three paths is written.
    if (registry.createKey(kProductRegistryKey) == platform::KeyDisposition::Failed)
        return;
    platform::RegistryBatch batch(registry, kProductRegistryKey);
    registry.writeString(kProductRegistryKey, kCurrDirValue, paths.folder);
    registry.writeString(kProductRegistryKey, kCurrBankValue, paths.bankFile);
    registry.writeString(kProductRegistryKey, kCurrPresetValue, paths.presetFile);
}

RememberedPaths loadRememberedPaths(platform::Registry& registry)
{
    RememberedPaths paths;
    // value_or turns a missing or unreadable value into empty text, so a key with no paths yet
    // gives three empty ones.
    paths.folder = registry.readString(kProductRegistryKey, kCurrDirValue).value_or(std::string());
    paths.bankFile = registry.readString(kProductRegistryKey, kCurrBankValue).value_or(std::string());
    paths.presetFile = registry.readString(kProductRegistryKey, kCurrPresetValue).value_or(std::string());
    return paths;
}

}  // namespace persistence
