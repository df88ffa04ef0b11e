/*
 * Keeps an in-memory store behind the platform registry interface. Keys are a set of full
 * backslash paths, and values sit in a map keyed by the pair of key path and value name. Every
 * counted write goes through store, which creates the key path and counts the write unless writes
 * are set to fail; plant skips both the switch and the counter. Reads copy the stored value and
 * check its type and size as each read method needs. DWORDs are held as four little-endian bytes,
 * and strings as raw bytes with no terminator added.
 */
#include "fake_registry.h"

#include <cstring>

using platform::KeyDisposition;
using platform::RegistryValue;

void FakeRegistry::plant(const std::string& keyPath, const std::string& name, uint32_t type,
                         std::vector<uint8_t> bytes) {
    // Makes keyExists agree with the planted value; the returned disposition is not checked.
    createKey(keyPath);
    values[{keyPath, name}] = RegistryValue{type, std::move(bytes)};
}

std::optional<RegistryValue> FakeRegistry::value(const std::string& keyPath, const std::string& name) const {
    // The lookup needs both parts to match exactly, so the same name under another key is a
    // different value.
    const auto found = values.find({keyPath, name});
    if (found == values.end()) return std::nullopt;
    return found->second;
}

KeyDisposition FakeRegistry::createKey(const std::string& keyPath) {
    // An empty path is the only path refused.
    if (keyPath.empty()) return KeyDisposition::Failed;
    // An existing key is left as it is and reported as opened.
    if (keys.count(keyPath) != 0) return KeyDisposition::Opened;
    // Parents come into being with their child, as in the real store.
    for (size_t slash = keyPath.find('\\'); slash != std::string::npos; slash = keyPath.find('\\', slash + 1)) {
        keys.insert(keyPath.substr(0, slash));
    }
    keys.insert(keyPath);
    return KeyDisposition::Created;
}

bool FakeRegistry::keyExists(const std::string& keyPath) {
    return keys.count(keyPath) != 0;
}

std::optional<uint32_t> FakeRegistry::readDword(const std::string& keyPath, const std::string& name) {
    const auto stored = value(keyPath, name);
    // Anything but a four-byte DWORD reads as absent, for example a planted binary value of four
    // bytes, or a DWORD of three.
    if (!stored || stored->type != platform::kRegistryDword || stored->bytes.size() != 4) return std::nullopt;
    uint32_t number = 0;
    // Takes the last byte first, so {0x78, 0x56, 0x34, 0x12} becomes 0x12345678.
    for (int i = 3; i >= 0; --i) number = (number << 8) | stored->bytes[static_cast<size_t>(i)];
    return number;
}

std::optional<std::vector<uint8_t>> FakeRegistry::readBinary(const std::string& keyPath, const std::string& name) {
    const auto stored = value(keyPath, name);
    // Binary reads return the bytes of a value of any type.
    if (!stored) return std::nullopt;
    return stored->bytes;
}

std::optional<std::string> FakeRegistry::readString(const std::string& keyPath, const std::string& name) {
    const auto stored = value(keyPath, name);
    if (!stored) return std::nullopt;
    // A value of another type reads as an empty string, not as absent.
    if (stored->type != platform::kRegistryString && stored->type != platform::kRegistryExpandString) {
        return std::string();
    }
    const std::string text(stored->bytes.begin(), stored->bytes.end());
    // Cuts at the first zero, so "ab\0c" reads "ab"; with no zero, find gives npos and the whole
    // text is kept.
    return text.substr(0, text.find('\0'));
}

bool FakeRegistry::store(const std::string& keyPath, const std::string& name, RegistryValue value) {
    // The failure switch is checked first, so a failing write creates no key either.
    if (writesFail || createKey(keyPath) == KeyDisposition::Failed) return false;
    values[{keyPath, name}] = std::move(value);
    // Only writes that succeed are counted.
    ++writes;
    return true;
}

bool FakeRegistry::writeDword(const std::string& keyPath, const std::string& name, uint32_t value) {
    std::vector<uint8_t> bytes(4);
    // 0x12345678 is stored as {0x78, 0x56, 0x34, 0x12}, the order readDword expects.
    for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return store(keyPath, name, {platform::kRegistryDword, std::move(bytes)});
}

bool FakeRegistry::writeBinary(const std::string& keyPath, const std::string& name, const void* data,
                               size_t size) {
    // A null pointer with size zero stores an empty binary value.
    if (data == nullptr && size != 0) return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    return store(keyPath, name, {platform::kRegistryBinary, std::vector<uint8_t>(bytes, bytes + size)});
}

bool FakeRegistry::writeString(const std::string& keyPath, const std::string& name, const std::string& value) {
    // No terminating zero is stored, so readString returns the whole text.
    return store(keyPath, name, {platform::kRegistryString, std::vector<uint8_t>(value.begin(), value.end())});
}

bool FakeRegistry::deleteValue(const std::string& keyPath, const std::string& name) {
    // Removing a value that is not there answers false and is not counted; the key stays either
    // way.
    if (writesFail || values.erase({keyPath, name}) == 0) return false;
    ++deletes;
    return true;
}
