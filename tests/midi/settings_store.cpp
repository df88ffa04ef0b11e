/*
 * Gives tests a settings registry. On Windows it is the real HKEY_CURRENT_USER store: the MIDI map
 * key is snapshotted and removed at construction, then removed again and restored at destruction.
 * Elsewhere it is an in-memory fake owned by the object. The snapshot holds one optional DWORD per
 * map entry, so values that were absent stay absent after restoring.
 */
#include "settings_store.h"

#ifdef _WIN32

#include <windows.h>

#include <string>

#include "platform/system_services.h"
#include "shell/midi_map.h"

namespace {

std::wstring wide(const std::string& ascii)
{
    // The widening copies byte by byte, which maps only ASCII text correctly.
    return std::wstring(ascii.begin(), ascii.end());
}

bool isEmptyKey(const std::wstring& key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return false;
    // Nonzero starting counts keep the key from looking empty if the query leaves them unset.
    DWORD subkeys = 1;
    DWORD values = 1;
    const bool queried = RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                                          nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(handle);
    return queried && subkeys == 0 && values == 0;
}

// Removes the MIDI key, then the product's and the maker's keys when nothing else is left in them.
void removeMidiKey()
{
    std::wstring key = wide(kMidiMapRegistryKey);
    // RegDeleteTreeW clears the subkeys and values; RegDeleteKeyW then removes the key itself.
    RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
    // Walks up two parents: for A\B\C it tries A\B, then A. It stops at the first parent that
    // still holds anything or cannot be deleted.
    for (int level = 0; level < 2; ++level) {
        key.resize(key.rfind(L'\\'));
        if (!isEmptyKey(key) || RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str()) != ERROR_SUCCESS)
            break;
    }
}

}  // namespace

TestSettingsStore::TestSettingsStore()
{
    platform::Registry& store = registry();
    if (store.keyExists(kMidiMapRegistryKey)) {
        // A snapshot exists only when the key existed, so an absent key is left absent after the
        // test.
        saved.emplace();
        char name[16];
        for (int c = 0; c < MidiMap::kEntryCount; ++c) {
            midiControllerValueName(c, name);
            saved->push_back(store.readDword(kMidiMapRegistryKey, name));
        }
    }
    removeMidiKey();
}

TestSettingsStore::~TestSettingsStore()
{
    removeMidiKey();
    if (!saved)
        return;
    platform::Registry& store = registry();
    store.createKey(kMidiMapRegistryKey);
    char name[16];
    for (int c = 0; c < MidiMap::kEntryCount; ++c) {
        midiControllerValueName(c, name);
        // Values that were missing before the test are not recreated.
        if ((*saved)[static_cast<size_t>(c)])
            store.writeDword(kMidiMapRegistryKey, name, *(*saved)[static_cast<size_t>(c)]);
    }
}

platform::Registry& TestSettingsStore::registry()
{
    return platform::systemRegistry();
}

#else

TestSettingsStore::TestSettingsStore() = default;
TestSettingsStore::~TestSettingsStore() = default;

platform::Registry& TestSettingsStore::registry()
{
    return fake;
}

#endif
