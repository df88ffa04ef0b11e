/*
 * Implements the settings store on the Windows registry under HKEY_CURRENT_USER. Each call opens
 * its key through an OpenKey for just that call and closes it on return, so no handle outlives a
 * read or write. Reads go through queryValue, which fetches the raw type and bytes, and each typed
 * reader then checks the type and size. Writes go through setValue, which creates the key when
 * missing. Names and text are converted between UTF-8 and UTF-16 at this boundary.
 */
#include <windows.h>

#include <cstring>

#include "platform/registry_value.h"
#include "platform/system_services.h"
#include "platform/win32_text.h"

namespace platform {
namespace {

// An open key under HKEY_CURRENT_USER, closed when it goes out of scope.
class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (key != nullptr) RegCloseKey(key);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    // An empty path would name HKEY_CURRENT_USER itself, which is not ours to write.
    bool open(const std::string& keyPath, REGSAM access) {
        // A name that cannot be converted counts as a key that does not open.
        const auto path = toWide(keyPath);
        return path && !path->empty() &&
               RegOpenKeyExW(HKEY_CURRENT_USER, path->c_str(), 0, access, &key) == ERROR_SUCCESS;
    }

    KeyDisposition create(const std::string& keyPath, REGSAM access) {
        const auto path = toWide(keyPath);
        DWORD disposition = 0;
        if (!path || path->empty() ||
            RegCreateKeyExW(HKEY_CURRENT_USER, path->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                            nullptr, &key, &disposition) != ERROR_SUCCESS) {
            return KeyDisposition::Failed;
        }
        // Tells a key made just now apart from one that was already there.
        return disposition == REG_CREATED_NEW_KEY ? KeyDisposition::Created : KeyDisposition::Opened;
    }

    HKEY handle() const { return key; }

private:
    // Null while no key is open, so the destructor closes only keys this object opened.
    HKEY key = nullptr;
};

std::optional<RegistryValue> queryValue(const std::string& keyPath, const std::string& name) {
    OpenKey key;
    const auto wideName = toWide(name);
    if (!wideName || !key.open(keyPath, KEY_QUERY_VALUE)) return std::nullopt;
    // The value may grow between asking its size and reading it; ask again then.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD type = 0;
        DWORD size = 0;
        // The first query asks only for the type and byte size, passing no buffer.
        if (RegQueryValueExW(key.handle(), wideName->c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        std::vector<uint8_t> bytes(size);
        const LONG result =
            RegQueryValueExW(key.handle(), wideName->c_str(), nullptr, &type, bytes.data(), &size);
        if (result == ERROR_SUCCESS) {
            // The second query may report fewer bytes than the first, so the buffer is trimmed to
            // what it actually holds.
            bytes.resize(size);
            return RegistryValue{type, std::move(bytes)};
        }
        // Any error other than a too-small buffer ends the read with nothing.
        if (result != ERROR_MORE_DATA) return std::nullopt;
    }
    // A value that kept growing through all four attempts also reads as nothing.
    return std::nullopt;
}

bool setValue(const std::string& keyPath, const std::string& name, DWORD type, const void* data, size_t size) {
    OpenKey key;
    const auto wideName = toWide(name);
    // The registry takes a DWORD byte count, so larger data is refused before the key is created.
    if (!wideName || size > MAXDWORD || key.create(keyPath, KEY_SET_VALUE) == KeyDisposition::Failed) {
        return false;
    }
    static const BYTE kNoBytes = 0;
    // With no bytes to store, the API still gets a valid pointer, even when writeBinary passed
    // null with size zero.
    const BYTE* bytes = size == 0 ? &kNoBytes : static_cast<const BYTE*>(data);
    return RegSetValueExW(key.handle(), wideName->c_str(), 0, type, bytes, static_cast<DWORD>(size)) ==
           ERROR_SUCCESS;
}

class Win32Registry final : public Registry {
public:
    KeyDisposition createKey(const std::string& keyPath) override {
        OpenKey key;
        // Read and write access, so the key can be created as well as opened.
        return key.create(keyPath, KEY_READ | KEY_WRITE);
    }

    bool keyExists(const std::string& keyPath) override {
        OpenKey key;
        return key.open(keyPath, KEY_QUERY_VALUE);
    }

    std::optional<uint32_t> readDword(const std::string& keyPath, const std::string& name) override {
        const auto value = queryValue(keyPath, name);
        // A DWORD must be exactly four bytes of type REG_DWORD; anything else reads as nothing.
        if (!value || value->type != REG_DWORD || value->bytes.size() != sizeof(uint32_t)) return std::nullopt;
        uint32_t number = 0;
        std::memcpy(&number, value->bytes.data(), sizeof number);
        return number;
    }

    std::optional<std::vector<uint8_t>> readBinary(const std::string& keyPath, const std::string& name) override {
        auto value = queryValue(keyPath, name);
        if (!value) return std::nullopt;
        // The type is not checked, so any value's raw bytes come back.
        return std::move(value->bytes);
    }

    std::optional<std::string> readString(const std::string& keyPath, const std::string& name) override {
        const auto value = queryValue(keyPath, name);
        if (!value) return std::nullopt;
        // Only REG_SZ and REG_EXPAND_SZ are text; expandable strings come back with their
        // references unexpanded.
        if (value->type != REG_SZ && value->type != REG_EXPAND_SZ) return std::string();
        // Stored text need not be terminated, nor of even length: copy it into a zeroed buffer one
        // character longer than the bytes need, and end it at the first zero.
        std::wstring text((value->bytes.size() + 1) / sizeof(wchar_t) + 1, L'\0');
        // For 5 stored bytes the buffer holds (5 + 1) / 2 + 1 = 4 zeroed characters, 8 bytes, so
        // the last one stays zero after the copy and find always succeeds.
        if (!value->bytes.empty()) std::memcpy(text.data(), value->bytes.data(), value->bytes.size());
        text.resize(text.find(L'\0'));
        return toUtf8(text);
    }

    bool writeDword(const std::string& keyPath, const std::string& name, uint32_t value) override {
        return setValue(keyPath, name, REG_DWORD, &value, sizeof value);
    }

    bool writeBinary(const std::string& keyPath, const std::string& name, const void* data,
                     size_t size) override {
        // A null pointer is accepted only with size zero.
        return (data != nullptr || size == 0) && setValue(keyPath, name, REG_BINARY, data, size);
    }

    // The byte count includes the whole terminator.
    bool writeString(const std::string& keyPath, const std::string& name, const std::string& value) override {
        const auto text = toWide(value);
        // For "ab" this stores (2 + 1) * 2 = 6 bytes, the two characters and the terminator.
        return text && setValue(keyPath, name, REG_SZ, text->c_str(), (text->size() + 1) * sizeof(wchar_t));
    }

    bool deleteValue(const std::string& keyPath, const std::string& name) override {
        OpenKey key;
        const auto wideName = toWide(name);
        // The key is only opened here, never created, so deleting from a missing key answers
        // false.
        return wideName && key.open(keyPath, KEY_SET_VALUE) &&
               RegDeleteValueW(key.handle(), wideName->c_str()) == ERROR_SUCCESS;
    }
};

}  // namespace

Registry& systemRegistry() {
    static Win32Registry registry;
    return registry;
}

}  // namespace platform
