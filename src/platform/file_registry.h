// The settings store where there is no Windows registry: a folder per key part under a root folder
// ("SOFTWARE\\Zeq-works\\X" -> <root>/SOFTWARE/Zeq-works/X), each holding its values in one file.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/registry.h"
#include "platform/registry_store_format.h"

namespace platform {

class FileRegistry final : public Registry {
public:
    // The file inside a key's folder that holds its values.
    static constexpr const char* kValuesFileName = ".values";

    explicit FileRegistry(std::string rootFolder);

    // $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; empty when neither is known.
    static std::string defaultRoot();

    KeyDisposition createKey(const std::string& keyPath) override;
    bool keyExists(const std::string& keyPath) override;

    std::optional<uint32_t> readDword(const std::string& keyPath, const std::string& name) override;
    std::optional<std::vector<uint8_t>> readBinary(const std::string& keyPath, const std::string& name) override;
    std::optional<std::string> readString(const std::string& keyPath, const std::string& name) override;

    bool writeDword(const std::string& keyPath, const std::string& name, uint32_t value) override;
    bool writeBinary(const std::string& keyPath, const std::string& name, const void* data,
                     size_t size) override;
    bool writeString(const std::string& keyPath, const std::string& name, const std::string& value) override;

    bool deleteValue(const std::string& keyPath, const std::string& name) override;

    void beginBatch(const std::string& keyPath) override;
    bool endBatch(const std::string& keyPath) override;

private:
    // Per name: the value to store, or nothing to delete it.
    using Changes = std::map<std::string, std::optional<RegistryValue>>;
    // A key with batches open: how many, and the writes held for its file.
    struct HeldKey {
        int openBatches = 0;
        Changes changes;
    };

    // The key's folder, or nothing when the path has a part that could leave the root.
    std::optional<std::string> keyFolder(const std::string& keyPath) const;
    std::optional<RegistryValue> readValue(const std::string& keyPath, const std::string& name);
    bool writeValue(const std::string& keyPath, const std::string& name, RegistryValue value);
    // The held writes of the key's folder, when a batch of it is open.
    HeldKey* heldKey(const std::string& folder);

    std::string root;
    // By key folder; guarded by the store's one lock, like the files.
    std::map<std::string, HeldKey> heldKeys;
};

}  // namespace platform
