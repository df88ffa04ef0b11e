// 32-bit fields at any offset of a byte buffer, in the machine's order or byte-reversed.
// Blobs are written in the machine's order (little-endian on every build) and read in either.
#pragma once

#include <cstdint>
#include <cstring>

namespace persistence {

constexpr uint32_t byteReversed(uint32_t word)
{
    return (word >> 24) | ((word >> 8) & 0x0000FF00u) | ((word << 8) & 0x00FF0000u) | (word << 24);
}

// Reverses the four bytes of a word in place; twice restores it.
inline void swapBytes32(uint32_t& word)
{
    word = byteReversed(word);
}

inline void swapBytes32(int32_t& word)
{
    word = static_cast<int32_t>(byteReversed(static_cast<uint32_t>(word)));
}

inline uint32_t loadWord(const uint8_t* at, bool swapped)
{
    uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return swapped ? byteReversed(word) : word;
}

inline int32_t loadInt32(const uint8_t* at, bool swapped)
{
    return static_cast<int32_t>(loadWord(at, swapped));
}

// A float is reversed as four bytes and only then taken as a float.
inline float loadFloat(const uint8_t* at, bool swapped)
{
    const uint32_t word = loadWord(at, swapped);
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

inline void storeInt32(uint8_t* at, int32_t value)
{
    std::memcpy(at, &value, sizeof value);
}

inline void storeFloat(uint8_t* at, float value)
{
    std::memcpy(at, &value, sizeof value);
}

}  // namespace persistence
