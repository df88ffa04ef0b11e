// The user's settings store: keys under HKEY_CURRENT_USER holding DWORD, string and binary values.
// Key paths use '\' between parts, e.g. "SOFTWARE\\Zeq-works\\Zeq Nimbar Polyrepeat\\MIDI".
// Names and string values are UTF-8 here; the Windows store keeps them as UTF-16.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class KeyDisposition { Failed, Opened, Created };

class Registry {
public:
    virtual ~Registry() = default;

    // Opens the key, creating it and its parents when missing.
    virtual KeyDisposition createKey(const std::string& keyPath) = 0;
    virtual bool keyExists(const std::string& keyPath) = 0;

    // A missing key or value reads as nothing; so does a DWORD of another type or size.
    virtual std::optional<uint32_t> readDword(const std::string& keyPath, const std::string& name) = 0;
    // The bytes of a value of any type, as many as the store holds: blobs stored under another
    // type by other programs still read.
    virtual std::optional<std::vector<uint8_t>> readBinary(const std::string& keyPath,
                                                          const std::string& name) = 0;
    // A string value of another type reads as the empty text; a missing one as nothing.
    virtual std::optional<std::string> readString(const std::string& keyPath, const std::string& name) = 0;

    // Writes create the key when missing. They answer whether the value was stored (or held, inside a
    // batch of the file-backed store: endBatch answers for it then).
    virtual bool writeDword(const std::string& keyPath, const std::string& name, uint32_t value) = 0;
    virtual bool writeBinary(const std::string& keyPath, const std::string& name, const void* data,
                             size_t size) = 0;
    virtual bool writeString(const std::string& keyPath, const std::string& name,
                             const std::string& value) = 0;

    virtual bool deleteValue(const std::string& keyPath, const std::string& name) = 0;

    // A batch of writes to one key (RegistryBatch opens and ends one). While a key has a batch
    // open, the file-backed store holds its writes and deletions back, reads answer with them,
    // and the end of each batch stores the key's file once with everything held; batches of one
    // key may overlap (instances on several threads). The Windows registry stores every write at
    // once. endBatch answers whether what was held was stored (true when nothing was held).
    virtual void beginBatch(const std::string& /*keyPath*/) {}
    virtual bool endBatch(const std::string& /*keyPath*/) { return true; }
};

}  // namespace platform
