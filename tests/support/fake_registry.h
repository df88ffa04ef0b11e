// An in-memory settings store that answers as the Windows registry does. String values are held
// as UTF-8 bytes. Tests plant values of any type (also the wrong one) and count the writes.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/registry.h"
#include "platform/registry_value.h"

class FakeRegistry final : public platform::Registry {
public:
    // Puts a value in place as given, creating its key; not counted as a write.
    void plant(const std::string& keyPath, const std::string& name, uint32_t type, std::vector<uint8_t> bytes);
    // The value as stored, or nothing.
    std::optional<platform::RegistryValue> value(const std::string& keyPath, const std::string& name) const;

    // Stored writes and deleted values so far.
    int writeCount() const { return writes; }
    int deleteCount() const { return deletes; }
    // While set, every write and delete answers false and changes nothing.
    void setWritesFail(bool fail) { writesFail = fail; }

    platform::KeyDisposition createKey(const std::string& keyPath) override;
    bool keyExists(const std::string& keyPath) override;

    std::optional<uint32_t> readDword(const std::string& keyPath, const std::string& name) override;
    std::optional<std::vector<uint8_t>> readBinary(const std::string& keyPath, const std::string& name) override;
    std::optional<std::string> readString(const std::string& keyPath, const std::string& name) override;

    bool writeDword(const std::string& keyPath, const std::string& name, uint32_t value) override;
    bool writeBinary(const std::string& keyPath, const std::string& name, const void* data,
                     size_t size) override;
    bool writeString(const std::string& keyPath, const std::string& name, const std::string& value) override;

    bool deleteValue(const std::string& keyPath, const std::string& name) override;

private:
    bool store(const std::string& keyPath, const std::string& name, platform::RegistryValue value);

    std::set<std::string> keys;
    std::map<std::pair<std::string, std::string>, platform::RegistryValue> values;
    int writes = 0;
    int deletes = 0;
    bool writesFail = false;
};
