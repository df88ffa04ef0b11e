/*
 * On Windows, TestRegistry works on the real registry under HKEY_CURRENT_USER. The constructor
 * saves the key's whole tree and then removes it, so a test starts without the key; the destructor
 * removes what the test left and writes the saved tree back. registry() hands out the system
 * registry, and plant writes raw values straight into the key. Elsewhere it wraps a FakeRegistry
 * that starts empty with each object.
 */
#include "test_registry.h"

#include <utility>

#ifdef _WIN32

#include <windows.h>

#include "platform/system_services.h"

namespace {

std::wstring wide(const std::string& ascii)
{
    // Widens each char on its own, so only ASCII paths come through unchanged.
    return std::wstring(ascii.begin(), ascii.end());
}

bool isEmptyKey(const std::wstring& key)
{
    HKEY handle = nullptr;
    // A key that cannot be opened counts as not empty, so it is never deleted.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return false;
    // Both counts start at 1 and the query's result is checked too, so a failed query keeps the
    // key.
    DWORD subkeys = 1;
    DWORD values = 1;
    const bool queried = RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                                          nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(handle);
    return queried && subkeys == 0 && values == 0;
}

}  // namespace

void removeKeyAndEmptyParents(const std::wstring& path)
{
    // RegDeleteTreeW clears the subkeys and values, and RegDeleteKeyW then removes the key itself.
    RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
    std::wstring parent = path;
    // For "Software\\A\\B", "Software\\A" is removed if empty; "Software" has no backslash left,
    // so top-level keys are never deleted.
    for (size_t cut = parent.rfind(L'\\'); cut != std::wstring::npos; cut = parent.rfind(L'\\')) {
        parent.resize(cut);
        if (parent.find(L'\\') == std::wstring::npos || !isEmptyKey(parent) ||
            RegDeleteKeyW(HKEY_CURRENT_USER, parent.c_str()) != ERROR_SUCCESS)
            break;
    }
}


// A key's values and subkeys, raw.
struct TestRegistry::SavedKey {
    struct Value {
        std::wstring name;
        DWORD type;
        std::vector<BYTE> bytes;
    };
    std::vector<Value> values;
    std::vector<std::pair<std::wstring, SavedKey>> subkeys;

    // Answers null for a missing key, which tells the destructor there is nothing to restore.
    static std::unique_ptr<SavedKey> capture(const std::wstring& path)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return nullptr;
        auto saved = std::make_unique<SavedKey>();
        for (DWORD index = 0;; ++index) {
            wchar_t name[16384];
            DWORD nameLength = 16384;
            DWORD type = 0;
            DWORD size = 0;
            // With no data buffer, this first call only asks for the value's size.
            if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
                break;
            Value value{std::wstring(name, nameLength), type, std::vector<BYTE>(size)};
            // The first call overwrote the length with the name's length, so the buffer size is
            // set again.
            nameLength = 16384;
            // A value whose size changed between the two calls fails here and is left out.
            if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, value.bytes.data(), &size) ==
                ERROR_SUCCESS) {
                // Keeps only as many bytes as were written.
                value.bytes.resize(size);
                saved->values.push_back(std::move(value));
            }
        }
        for (DWORD index = 0;; ++index) {
            wchar_t name[256];
            DWORD nameLength = 256;
            if (RegEnumKeyExW(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            const std::wstring child(name, nameLength);
            // Each subkey is saved whole, depth first; a subkey that cannot be opened is left out.
            if (auto sub = capture(path + L"\\" + child))
                saved->subkeys.emplace_back(child, std::move(*sub));
        }
        RegCloseKey(key);
        return saved;
    }

    void restore(const std::wstring& path) const
    {
        HKEY key = nullptr;
        // Creates the key and any missing parents, then writes its values before restoring its
        // subkeys beneath it.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                            nullptr, &key, nullptr) != ERROR_SUCCESS)
            return;
        for (const Value& value : values)
            RegSetValueExW(key, value.name.c_str(), 0, value.type, value.bytes.data(),
                           static_cast<DWORD>(value.bytes.size()));
        RegCloseKey(key);
        for (const auto& [name, sub] : subkeys)
            sub.restore(path + L"\\" + name);
    }
};

// key is declared before saved, so it is set when capture reads it; the removal runs only after
// the tree is saved.
TestRegistry::TestRegistry(std::string keyPath) : key(std::move(keyPath)), saved(SavedKey::capture(wide(key)))
{
    removeKeyAndEmptyParents(wide(key));
}

TestRegistry::~TestRegistry()
{
    // Removing first keeps anything the test added from outliving the restore.
    removeKeyAndEmptyParents(wide(key));
    if (saved)
        saved->restore(wide(key));
}

platform::Registry& TestRegistry::registry()
{
    // The code under test reads and writes the same real keys that plant and the restore touch.
    return platform::systemRegistry();
}

void TestRegistry::plant(const char* name, uint32_t type, const std::vector<uint8_t>& bytes)
{
    HKEY handle = nullptr;
    // If the key cannot be created, nothing is planted.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(handle, wide(name).c_str(), 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(handle);
}

#else

// Away from Windows, the FakeRegistry starts empty with each object, so nothing needs saving or
// restoring.
TestRegistry::TestRegistry(std::string keyPath) : key(std::move(keyPath)) {}

TestRegistry::~TestRegistry() = default;

platform::Registry& TestRegistry::registry()
{
    return fake;
}

void TestRegistry::plant(const char* name, uint32_t type, const std::vector<uint8_t>& bytes)
{
    // Goes through FakeRegistry::plant, so it creates the key and is not counted as a write.
    fake.plant(key, name, type, bytes);
}

#endif
