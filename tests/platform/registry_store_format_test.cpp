// The values file is outside bytes: anything but a complete, intact file the store wrote must be
// refused without reading past its end.
#include <gtest/gtest.h>

#include "platform/registry_store_format.h"

namespace {

using platform::decodeRegistryValues;
using platform::encodeRegistryValues;
using platform::RegistryValue;
using platform::RegistryValues;

// One value of each stored type, including the empty default name and an empty binary, so the
// format is tried at its zero-length edges.
RegistryValues sampleValues() {
    return {
        {"", {platform::kRegistryString, {'d', 'e', 'f'}}},
        {"Number", {platform::kRegistryDword, {4, 3, 2, 1}}},
        {"Empty", {platform::kRegistryBinary, {}}},
        {"Blob", {platform::kRegistryBinary, {0, 0xFF, 0x10}}},
    };
}

std::optional<RegistryValues> decode(const std::vector<uint8_t>& bytes) {
    return decodeRegistryValues(bytes.data(), bytes.size());
}

TEST(RegistryStoreFormat, RoundTripsEveryStoredType) {
    const auto bytes = encodeRegistryValues(sampleValues());
    // Encoding can fail, so its result is checked before it is decoded.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(decode(*bytes), sampleValues());
    // An empty set must encode and decode back to empty, and not be refused like a cut-off file.
    const auto empty = encodeRegistryValues({});
    ASSERT_TRUE(empty);
    EXPECT_EQ(decode(*empty), RegistryValues{});
}

TEST(RegistryStoreFormat, EveryTruncationIsRefused) {
    const auto bytes = *encodeRegistryValues(sampleValues());
    // Every prefix, from zero bytes up to one byte short of the whole file, must be refused.
    for (size_t length = 0; length < bytes.size(); ++length) {
        // Copied so a read past the shorter end is a read past an allocation.
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(decode(cut), std::nullopt) << length;
    }
    EXPECT_EQ(decodeRegistryValues(nullptr, 0), std::nullopt);
}

TEST(RegistryStoreFormat, EveryChangedByteIsRefused) {
    const auto bytes = *encodeRegistryValues(sampleValues());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Flips the lowest bit, the highest bit and all bits of each byte in turn, and every
        // single change must be refused.
        for (const uint8_t mask : {0x01, 0x80, 0xFF}) {
            auto changed = bytes;
            changed[i] ^= mask;
            EXPECT_EQ(decode(changed), std::nullopt) << "byte " << i << " mask " << int{mask};
        }
    }
}

TEST(RegistryStoreFormat, IntactFilesWithValuesTheStoreNeverWritesAreRefused) {
    // Each of these encodes without trouble, but decode must reject it: dwords of three and five
    // bytes, the expand-string type, and two other type numbers.
    const RegistryValue cases[] = {
        {platform::kRegistryDword, {1, 2, 3}},
        {platform::kRegistryDword, {1, 2, 3, 4, 5}},
        {platform::kRegistryExpandString, {'x'}},
        {0, {}},
        {11, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& value : cases) {
        const auto bytes = encodeRegistryValues({{"Name", value}});
        ASSERT_TRUE(bytes);
        EXPECT_EQ(decode(*bytes), std::nullopt) << "type " << value.type;
    }
}

}  // namespace
