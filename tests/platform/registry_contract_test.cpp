// What every settings store must answer alike: the system's own (the Windows registry, or the
// file-backed store elsewhere) and the fake the other tests rely on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "fake_registry.h"
#include "platform/registry.h"
#include "platform/registry_batch.h"

#ifdef _WIN32
#include "platform/system_services.h"
#include "win32_test_key.h"
#else
#include "platform/file_registry.h"
#include "temp_folder.h"
#endif

namespace {

using platform::KeyDisposition;
using platform::Registry;

// A store and a key of its own that nothing else uses, cleared away afterwards.
class StoreUnderTest {
public:
    virtual ~StoreUnderTest() = default;
    virtual Registry& registry() = 0;
    // Every key a test touches lies under this path.
    virtual std::string baseKey() const = 0;
};

class FakeStore final : public StoreUnderTest {
public:
    Registry& registry() override { return fake; }
    // Each test makes a new FakeStore whose fake starts empty, so a fixed base path cannot see
    // values from another test.
    std::string baseKey() const override { return "SOFTWARE\\Zeq-works\\Zeq Nimbar Polyrepeat\\PlatformTest"; }

private:
    FakeRegistry fake;
};

#ifdef _WIN32
class SystemStore final : public StoreUnderTest {
public:
    Registry& registry() override { return platform::systemRegistry(); }
    // This store writes to the shared system registry, so its base path comes from the
    // Win32TestKey member instead of a fixed string.
    std::string baseKey() const override { return key.utf8(); }

private:
    Win32TestKey key;
};
#else
class SystemStore final : public StoreUnderTest {
public:
    Registry& registry() override { return store; }
    // A fixed path is enough here because the store's file lives in a fresh TempFolder.
    std::string baseKey() const override { return "SOFTWARE\\Zeq-works\\Zeq Nimbar Polyrepeat\\PlatformTest"; }

private:
    TempFolder folder;
    // Declared after folder, so the folder exists when the store is built from its path, and the
    // store is destroyed before the folder.
    platform::FileRegistry store{folder.utf8("config")};
};
#endif

struct StoreKind {
    const char* name;
    // Called once per test in SetUp, so every test gets a store of its own.
    std::function<std::unique_ptr<StoreUnderTest>()> make;
};

class RegistryContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().make(); }

    Registry& registry() { return store->registry(); }
    // An empty child gives the base key itself. Otherwise the child is joined with a backslash;
    // for example, "Outer\\Inner" gives base + "\\Outer\\Inner".
    std::string key(const std::string& child = {}) const {
        return child.empty() ? store->baseKey() : store->baseKey() + "\\" + child;
    }

    std::unique_ptr<StoreUnderTest> store;
};

// Runs every contract test once per store, with the store's name as the test-name suffix, so a
// failure shows which store broke the contract.
INSTANTIATE_TEST_SUITE_P(
    Stores, RegistryContract,
    ::testing::Values(StoreKind{"System", [] { return std::unique_ptr<StoreUnderTest>(new SystemStore); }},
                      StoreKind{"Fake", [] { return std::unique_ptr<StoreUnderTest>(new FakeStore); }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST_P(RegistryContract, CreateKeyTellsCreatedFromOpenedAndMakesParents) {
    EXPECT_FALSE(registry().keyExists(key("Outer")));
    // Creating the inner key reports Created and also brings Outer into existence, which the next
    // lines confirm.
    EXPECT_EQ(registry().createKey(key("Outer\\Inner")), KeyDisposition::Created);
    EXPECT_EQ(registry().createKey(key("Outer\\Inner")), KeyDisposition::Opened);
    EXPECT_EQ(registry().createKey(key("Outer")), KeyDisposition::Opened);
    EXPECT_TRUE(registry().keyExists(key("Outer")));
    EXPECT_TRUE(registry().keyExists(key("Outer\\Inner")));
    // A sibling that was never created stays absent even though its parent exists.
    EXPECT_FALSE(registry().keyExists(key("Outer\\Other")));
}

TEST_P(RegistryContract, WritesCreateTheirKey) {
    // No createKey comes first, so the write itself must make all three levels.
    ASSERT_TRUE(registry().writeDword(key("Made\\By\\Write"), "Value", 7));
    EXPECT_TRUE(registry().keyExists(key("Made\\By")));
    EXPECT_EQ(registry().createKey(key("Made\\By\\Write")), KeyDisposition::Opened);
}

TEST_P(RegistryContract, DwordsRoundTrip) {
    // Covers both ends and the sign boundary, so a store that kept the value as a signed or
    // narrower number would fail.
    for (const uint32_t value : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x12345678u}) {
        ASSERT_TRUE(registry().writeDword(key(), "Number", value));
        EXPECT_EQ(registry().readDword(key(), "Number"), value);
    }
}

TEST_P(RegistryContract, StringsRoundTrip) {
    // The empty string must read back as an empty string, not as nullopt.
    const std::string cases[] = {
        "",
        "D:\\Presets\\",
        "Z\xC3\xBCrich \xE2\x99\xAA \xF0\x9F\x8E\xB9",  // two- to four-byte sequences, a surrogate pair in UTF-16
        std::string(1000, 'x'),                      // longer than any fixed path buffer
    };
    for (const auto& value : cases) {
        ASSERT_TRUE(registry().writeString(key(), "Text", value));
        EXPECT_EQ(registry().readString(key(), "Text"), value);
    }
}

TEST_P(RegistryContract, BinariesRoundTrip) {
    std::vector<uint8_t> everyByte(256);
    for (size_t i = 0; i < everyByte.size(); ++i) everyByte[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> large(100000);
    // The byte pattern differs from the plain index; for example, i = 40 gives 283, stored as 27.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 7 + 3);
    // Includes an empty blob and all-zero bytes, which must come back as values, not as nothing.
    const std::vector<uint8_t> cases[] = {{}, {0, 0, 0}, everyByte, large};
    for (const auto& value : cases) {
        ASSERT_TRUE(registry().writeBinary(key(), "Blob", value.data(), value.size()));
        EXPECT_EQ(registry().readBinary(key(), "Blob"), value) << value.size() << " bytes";
    }
}

TEST_P(RegistryContract, NamesAreDistinctPerKeyAndIncludeTheDefaultValue) {
    // The empty name is the key's default value, and it must behave like any other name.
    const std::string names[] = {"", "Name with spaces", "\xC3\x9Cnic\xC3\xB8" "de", "CurrDir"};
    for (uint32_t i = 0; i < std::size(names); ++i) {
        // The same names under two sibling keys with different numbers show that values stay apart
        // per key.
        ASSERT_TRUE(registry().writeDword(key("A"), names[i], i));
        ASSERT_TRUE(registry().writeDword(key("B"), names[i], 100 + i));
    }
    for (uint32_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(registry().readDword(key("A"), names[i]), i) << names[i];
        EXPECT_EQ(registry().readDword(key("B"), names[i]), 100 + i) << names[i];
    }
}

TEST_P(RegistryContract, MissingKeysAndValuesReadAsNothing) {
    ASSERT_EQ(registry().createKey(key("Empty")), KeyDisposition::Created);
    // A key that exists but lacks the value, and a key that does not exist, both read as nullopt
    // for every type.
    for (const auto& path : {key("Empty"), key("Absent")}) {
        EXPECT_EQ(registry().readDword(path, "Nope"), std::nullopt);
        EXPECT_EQ(registry().readString(path, "Nope"), std::nullopt);
        EXPECT_EQ(registry().readBinary(path, "Nope"), std::nullopt);
    }
    // The reads above must not create the absent key.
    EXPECT_FALSE(registry().keyExists(key("Absent")));
}

// Numbers and texts hold to their type; a binary read takes the bytes of any value.
TEST_P(RegistryContract, TypesHoldForNumbersAndTextsButNotForBinaryReads) {
    const uint8_t fourBytes[] = {1, 0, 0, 0};
    ASSERT_TRUE(registry().writeDword(key(), "Dword", 0x04030201));
    ASSERT_TRUE(registry().writeString(key(), "String", "1"));
    ASSERT_TRUE(registry().writeBinary(key(), "Binary", fourBytes, sizeof fourBytes));

    // A string read of a non-string value gives empty text, while a dword read of a non-dword
    // value gives nullopt.
    EXPECT_EQ(registry().readString(key(), "Dword"), "");
    EXPECT_EQ(registry().readDword(key(), "String"), std::nullopt);
    EXPECT_EQ(registry().readDword(key(), "Binary"), std::nullopt);
    EXPECT_EQ(registry().readString(key(), "Binary"), "");

    // The dword's bytes come back in little-endian order: 0x04030201 reads as 1, 2, 3, 4.
    EXPECT_EQ(registry().readBinary(key(), "Dword"), (std::vector<uint8_t>{1, 2, 3, 4}));
    const auto text = registry().readBinary(key(), "String");
    ASSERT_TRUE(text.has_value());
    // Only the presence of the string's stored bytes is checked, not their exact form.
    EXPECT_FALSE(text->empty());
}

TEST_P(RegistryContract, AWriteReplacesTheValueWhateverItsType) {
    ASSERT_TRUE(registry().writeString(key(), "Value", "text"));
    ASSERT_TRUE(registry().writeDword(key(), "Value", 42));
    EXPECT_EQ(registry().readDword(key(), "Value"), 42u);
    // After the dword write the string is gone, and a string read of the value now gives empty
    // text.
    EXPECT_EQ(registry().readString(key(), "Value"), "");
}

TEST_P(RegistryContract, DeleteRemovesOnlyThatValue) {
    ASSERT_TRUE(registry().writeDword(key(), "Gone", 1));
    ASSERT_TRUE(registry().writeDword(key(), "Kept", 2));
    EXPECT_TRUE(registry().deleteValue(key(), "Gone"));
    EXPECT_EQ(registry().readDword(key(), "Gone"), std::nullopt);
    EXPECT_EQ(registry().readDword(key(), "Kept"), 2u);
    // Deleting again, or deleting from a key that does not exist, answers false.
    EXPECT_FALSE(registry().deleteValue(key(), "Gone"));
    EXPECT_FALSE(registry().deleteValue(key("Absent"), "Kept"));
    // Removing a value leaves its key in place.
    EXPECT_TRUE(registry().keyExists(key()));
}

TEST_P(RegistryContract, ABatchReadsWhatItWroteAndKeepsItAllWhenItEnds) {
    ASSERT_TRUE(registry().writeDword(key(), "Earlier", 1));
    // While the batch is open, writes and deletes go through the same registry calls and must read
    // back at once, with deletes answering as they would outside a batch.
    platform::RegistryBatch batch(registry(), key());
    ASSERT_TRUE(registry().writeDword(key(), "Number", 7));
    ASSERT_TRUE(registry().writeString(key(), "Text", "t"));
    ASSERT_TRUE(registry().writeDword(key(), "Number", 8));
    EXPECT_TRUE(registry().deleteValue(key(), "Earlier"));
    EXPECT_FALSE(registry().deleteValue(key(), "Earlier"));
    EXPECT_FALSE(registry().deleteValue(key(), "Absent"));
    EXPECT_EQ(registry().readDword(key(), "Number"), 8u);
    EXPECT_EQ(registry().readString(key(), "Text"), "t");
    EXPECT_EQ(registry().readDword(key(), "Earlier"), std::nullopt);
    EXPECT_TRUE(registry().keyExists(key()));

    // Ending a second time still answers true, and everything done during the batch is still there
    // afterwards.
    EXPECT_TRUE(batch.end());
    EXPECT_TRUE(batch.end());
    EXPECT_EQ(registry().readDword(key(), "Number"), 8u);
    EXPECT_EQ(registry().readString(key(), "Text"), "t");
    EXPECT_EQ(registry().readDword(key(), "Earlier"), std::nullopt);
}

}  // namespace
