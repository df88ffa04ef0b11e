/*
 * Formats numbers into host text buffers, and every path ends in copyCut, which writes at most
 * maxLen characters plus a terminator. float2string builds an 8-character fixed-point text by
 * hand, integer digits then truncated fraction digits, so nothing is rounded. int2string goes
 * through snprintf. dB2string converts an amplitude to decibels before formatting it.
 */
#include "value_formatting.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kFormattedLength = 8;

// Copies at most maxLen characters of the zero-terminated source and terminates.
void copyCut(const char* source, char* text, int32_t maxLen)
{
    int32_t length = 0;
    while (length < maxLen && source[length] != 0) {
        text[length] = source[length];
        ++length;
    }
    text[length] = 0;
}

}  // namespace

void float2string(float value, char* text, int32_t maxLen)
{
    const double v = value;
    const bool negative = v < 0.0;
    const double magnitude = std::fabs(v);
    // Sign and point take their places among the 8 characters; the integer keeps the rest.
    const int integerRoom = kFormattedLength - 1 - (negative ? 1 : 0);
    // A negative value leaves 6 integer digits and a positive one leaves 7, so both -1000000 and
    // 10000000 read Huge!.
    if (!std::isfinite(v) || magnitude >= std::pow(10.0, integerRoom)) {
        copyCut("Huge!", text, maxLen);
        return;
    }

    char built[kFormattedLength + 1];
    int length = 0;
    if (negative)
        built[length++] = '-';
    const double integerPart = std::floor(magnitude);
    char digits[kFormattedLength];
    int digitCount = 0;
    double rest = integerPart;
    do {
        // Digits come out least significant first and are reversed below. Because the loop is
        // do-while, an integer part of 0 still gives one digit.
        digits[digitCount++] = static_cast<char>('0' + static_cast<int>(std::fmod(rest, 10.0)));
        rest = std::floor(rest / 10.0);
    } while (rest >= 1.0);
    while (digitCount > 0)
        built[length++] = digits[--digitCount];
    built[length++] = '.';

    // The fraction fills whatever room the integer left. For example, 3.14159 gives "3." plus 6
    // digits, "3.141590", and -12.5 gives "-12." plus 4 digits, "-12.5000".
    const int fractionDigits = kFormattedLength - length;
    if (fractionDigits > 0) {
        const double scale = std::pow(10.0, fractionDigits);
        // Truncated digits of the fraction; the product can round up to the scale itself.
        const double scaled = std::fmin(std::floor((magnitude - integerPart) * scale), scale - 1.0);
        long long fraction = static_cast<long long>(scaled);
        for (int i = fractionDigits - 1; i >= 0; --i) {
            built[length + i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        length += fractionDigits;
    }
    built[length] = 0;
    copyCut(built, text, maxLen);
}

void int2string(int32_t value, char* text, int32_t maxLen)
{
    char built[16];
    std::snprintf(built, sizeof built, "%d", static_cast<int>(value));
    copyCut(built, text, maxLen);
}

void dB2string(float value, char* text, int32_t maxLen)
{
    // Zero and negative amplitudes have no logarithm and read -oo. An amplitude of 1.0 gives 0 dB,
    // written "0.000000".
    if (value <= 0.0f) {
        copyCut("-oo", text, maxLen);
        return;
    }
    float2string(static_cast<float>(20.0 * std::log10(static_cast<double>(value))), text, maxLen);
}
