// One batch of writes to a key, open for the object's life or until end(): the key's file is
// stored once for all of them instead of once per value.
#pragma once

#include <string>
#include <utility>

#include "platform/registry.h"

namespace platform {

class RegistryBatch {
public:
    RegistryBatch(Registry& registry, std::string keyPath) : registry(registry), keyPath(std::move(keyPath))
    {
        registry.beginBatch(this->keyPath);
    }
    ~RegistryBatch() { end(); }
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;

    // Answers whether the writes held for the key were stored; true once ended.
    bool end()
    {
        if (!open)
            return true;
        open = false;
        return registry.endBatch(keyPath);
    }

private:
    Registry& registry;
    std::string keyPath;
    bool open = true;
};

}  // namespace platform
