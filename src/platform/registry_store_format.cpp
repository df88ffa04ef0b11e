/*
 * Turns one key's map of named values into the bytes of its store file, and checks and parses such
 * bytes back. Encoding writes the magic, the count, each record and then a hash over all of it.
 * Decoding walks the bytes with a bounds-checked Reader and answers nothing at the first short
 * read, unsupported type, duplicate name, bad hash or trailing byte.
 */
#include "platform/registry_store_format.h"

#include <array>
#include <cstring>
#include <limits>

namespace platform {
namespace {

constexpr std::array<uint8_t, 4> kMagic{'Z', 'Q', 'R', '1'};

uint32_t fnv1a(const uint8_t* data, size_t size) {
    // The 32-bit FNV-1a offset basis and prime; changing either makes every existing file fail its
    // hash check.
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 16777619u;
    }
    return hash;
}

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    // Lowest byte first: 0x01020304 is pushed as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

bool fitsU32(size_t size) {
    return size <= std::numeric_limits<uint32_t>::max();
}

bool isStoredType(uint32_t type, size_t dataSize) {
    switch (type) {
        // Expandable strings are not kept, so a record of type 2 makes the whole file invalid, as
        // do a DWORD of any length other than 4 and any unknown type.
        case kRegistryString:
        case kRegistryBinary:
            return true;
        case kRegistryDword:
            return dataSize == 4;
        default:
            return false;
    }
}

// Reads forward through untrusted bytes; every read checks what is left first.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool u32(uint32_t& value) {
        // The offset only advances after a check like this one, so it never exceeds size and the
        // subtraction cannot wrap.
        if (size - offset < 4) return false;
        value = 0;
        for (int i = 3; i >= 0; --i) {
            // Built from the last byte down, so the bytes 04 03 02 01 give 0x01020304, matching
            // putU32.
            value = (value << 8) | data[offset + static_cast<size_t>(i)];
        }
        offset += 4;
        return true;
    }

    bool bytes(size_t count, const uint8_t*& start) {
        if (size - offset < count) return false;
        // The start points into the caller's buffer, which must outlive its use; nothing is copied
        // here.
        start = data + offset;
        offset += count;
        return true;
    }

    size_t position() const { return offset; }
    size_t remaining() const { return size - offset; }

private:
    const uint8_t* data;
    size_t size;
    size_t offset = 0;
};

}  // namespace

std::optional<std::vector<uint8_t>> encodeRegistryValues(const RegistryValues& values) {
    // The map iterates in name order, so the same values always encode to the same bytes.
    if (!fitsU32(values.size())) return std::nullopt;
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    putU32(out, static_cast<uint32_t>(values.size()));
    for (const auto& [name, value] : values) {
        if (!fitsU32(name.size()) || !fitsU32(value.bytes.size())) return std::nullopt;
        putU32(out, value.type);
        putU32(out, static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        putU32(out, static_cast<uint32_t>(value.bytes.size()));
        out.insert(out.end(), value.bytes.begin(), value.bytes.end());
    }
    // The hash covers the magic, the count and every record, but not itself.
    putU32(out, fnv1a(out.data(), out.size()));
    return out;
}

std::optional<RegistryValues> decodeRegistryValues(const uint8_t* data, size_t size) {
    if (data == nullptr) return std::nullopt;
    Reader reader(data, size);
    const uint8_t* magic = nullptr;
    uint32_t count = 0;
    if (!reader.bytes(kMagic.size(), magic) || std::memcmp(magic, kMagic.data(), kMagic.size()) != 0 ||
        !reader.u32(count)) {
        return std::nullopt;
    }
    RegistryValues values;
    // The count only bounds the loop: each record must actually be present, so a huge count in a
    // short file fails at the first missing read.
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t type = 0;
        uint32_t nameSize = 0;
        uint32_t dataSize = 0;
        const uint8_t* name = nullptr;
        const uint8_t* bytes = nullptr;
        if (!reader.u32(type) || !reader.u32(nameSize) || !reader.bytes(nameSize, name) ||
            !reader.u32(dataSize) || !reader.bytes(dataSize, bytes) || !isStoredType(type, dataSize)) {
            return std::nullopt;
        }
        RegistryValue value{type, std::vector<uint8_t>(bytes, bytes + dataSize)};
        // A second record with an already seen name makes the file invalid rather than one value
        // winning.
        if (!values.emplace(std::string(reinterpret_cast<const char*>(name), nameSize), std::move(value)).second) {
            return std::nullopt;
        }
    }
    const size_t hashed = reader.position();
    uint32_t hash = 0;
    // The file must end exactly after the hash; extra bytes reject it as surely as a wrong hash
    // does.
    if (!reader.u32(hash) || reader.remaining() != 0 || hash != fnv1a(data, hashed)) {
        return std::nullopt;
    }
    return values;
}

}  // namespace platform
