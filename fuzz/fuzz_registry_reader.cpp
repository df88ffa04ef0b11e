// The user's settings as they come back: the portable store's values file, and the product's
// values (default bank and preset, memos, remembered paths) read from whatever it held. Input that
// is not a values file is taken as the bytes of every value instead.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fake_registry.h"
#include "fuzz_input.h"
#include "persistence/registry_values.h"
#include "platform/registry_store_format.h"
#include "platform/registry_value.h"
#include "model/product_registry_key.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FakeRegistry registry;
    if (const auto values = platform::decodeRegistryValues(data, size)) {
        for (const auto& [name, value] : *values)
            registry.plant(kProductRegistryKey, name, value.type, value.bytes);
    } else {
        const std::vector<uint8_t> bytes(data, data + size);
        for (const char* name : {persistence::kDefaultBankValue, persistence::kDefaultPresetValue,
                                 persistence::kMemoAValue})
            registry.plant(kProductRegistryKey, name, platform::kRegistryBinary, bytes);
        registry.plant(kProductRegistryKey, persistence::kCurrDirValue, platform::kRegistryString, bytes);
    }

    FuzzRun& run = freshRun();
    persistence::loadBankValue(registry, persistence::kDefaultBankValue, run.codec, FuzzStore::kFuzzUniqueId);
    run.store.selectPreset(0);
    persistence::loadPresetValue(registry, persistence::kDefaultPresetValue, run.codec, FuzzStore::kFuzzUniqueId);
    persistence::loadPresetValue(registry, persistence::kMemoAValue, run.codec, FuzzStore::kFuzzUniqueId);
    persistence::loadRememberedPaths(registry);
    return 0;
}
