// The Windows registry holds what other programs (or older versions) wrote, not only what we write:
// values are planted here with the raw API and read back through ours.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/system_services.h"
#include "win32_test_key.h"

namespace {

class Win32RegistryTest : public ::testing::Test {
protected:
    // Names here are ASCII.
    void plant(const std::string& name, DWORD type, const void* data, DWORD size) {
        HKEY handle = nullptr;
        // Creates the key if it is absent and opens it for writing. A failure ends the helper
        // through ASSERT_EQ.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, wideKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_WRITE, nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        // Widening each char to wchar_t is correct only for ASCII, which is why the names here are
        // kept ASCII.
        const std::wstring wideName(name.begin(), name.end());
        // The raw bytes and size go in unchanged, so a value can carry any type and length,
        // including ones our writer never produces.
        EXPECT_EQ(RegSetValueExW(handle, wideName.c_str(), 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
        RegCloseKey(handle);
    }

    platform::Registry& registry() { return platform::systemRegistry(); }

    Win32TestKey testKey;
    // testKey is declared first, so it is built before key and wideKey take their values from it.
    const std::string& key = testKey.utf8();
    const std::wstring wideKey = testKey.wide();
};

TEST_F(Win32RegistryTest, StringsAreEndedWhateverTheStoredTermination) {
    struct Case {
        const char* name;
        DWORD type;
        std::vector<uint8_t> bytes;
        std::string expected;
    };
    // Bytes are UTF-16LE, with each "a, 0" pair one character. So the first case is three
    // characters plus a lone zero byte, one short of a full terminator. OddTail ends in half a
    // character, which is dropped. A multi-string and a dword both read as empty text.
    const Case cases[] = {
        {"HalfTerminator", REG_SZ, {'a', 0, 'b', 0, 'c', 0, 0}, "abc"},  // 2 x len + 1 bytes
        {"Unterminated", REG_SZ, {'a', 0, 'b', 0, 'c', 0}, "abc"},
        {"OddTail", REG_SZ, {'a', 0, 'b', 0, 'c'}, "abc"},
        {"StopsAtZero", REG_SZ, {'a', 0, 0, 0, 'z', 0}, "a"},
        {"Expandable", REG_EXPAND_SZ, {'%', 0, 'x', 0, '%', 0, 0, 0}, "%x%"},
        {"Multi", REG_MULTI_SZ, {'a', 0, 0, 0, 0, 0}, ""},
        {"Number", REG_DWORD, {1, 0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        plant(c.name, c.type, c.bytes.data(), static_cast<DWORD>(c.bytes.size()));
        // For the mismatched types at the end, readString answers empty text rather than nullopt.
        EXPECT_EQ(registry().readString(key, c.name), c.expected) << c.name;
    }
}

// Blobs other programs stored under another type read byte for byte, as many as were stored.
TEST_F(Win32RegistryTest, BinaryReadsTakeValuesOfEveryType) {
    // Nine bytes with a zero in the middle: all of them must come back, without stopping at the
    // zero or rounding to whole characters.
    const std::vector<uint8_t> blob{'Z', 'q', 'N', 'p', '"', 0, 1, 2, 0xFF};
    for (const DWORD type : {DWORD{REG_BINARY}, DWORD{REG_NONE}, DWORD{REG_SZ}, DWORD{REG_MULTI_SZ}}) {
        plant("Blob" + std::to_string(type), type, blob.data(), static_cast<DWORD>(blob.size()));
        EXPECT_EQ(registry().readBinary(key, "Blob" + std::to_string(type)), blob) << "type " << type;
    }
    // A value with no data reads as an empty vector, not as nullopt.
    plant("Empty", REG_NONE, nullptr, 0);
    EXPECT_EQ(registry().readBinary(key, "Empty"), std::vector<uint8_t>());
}

TEST_F(Win32RegistryTest, DwordsMustBeFourBytesOfTheDwordType) {
    const uint8_t twoBytes[] = {1, 2};
    const uint8_t eightBytes[] = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint8_t bigEndian[] = {0, 0, 0, 5};
    plant("Short", REG_DWORD, twoBytes, sizeof twoBytes);
    plant("Quad", REG_QWORD, eightBytes, sizeof eightBytes);
    plant("BigEndian", REG_DWORD_BIG_ENDIAN, bigEndian, sizeof bigEndian);
    // L"1" with its terminator is four bytes, the right length for a dword, yet it must be refused
    // because of its type.
    plant("Text", REG_SZ, L"1", 4);
    for (const char* name : {"Short", "Quad", "BigEndian", "Text"}) {
        EXPECT_EQ(registry().readDword(key, name), std::nullopt) << name;
    }
}

TEST_F(Win32RegistryTest, StringsAreStoredWithTheirWholeTerminator) {
    ASSERT_TRUE(registry().writeString(key, "CurrDir", "D:\\Presets\\"));
    HKEY handle = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, wideKey.c_str(), 0, KEY_QUERY_VALUE, &handle), ERROR_SUCCESS);
    wchar_t stored[64] = {};
    DWORD type = 0;
    DWORD size = sizeof stored;
    EXPECT_EQ(RegQueryValueExW(handle, L"CurrDir", nullptr, &type, reinterpret_cast<BYTE*>(stored), &size),
              ERROR_SUCCESS);
    RegCloseKey(handle);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // The eleven characters of "D:\\Presets\\" plus the terminating zero, at two bytes each, give
    // 24 bytes.
    EXPECT_EQ(size, (11 + 1) * sizeof(wchar_t));
    EXPECT_EQ(std::wstring(stored), L"D:\\Presets\\");
}

}  // namespace
