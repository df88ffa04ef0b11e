// The SDK's number formatters: eight characters, digits truncated, then cut.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "vst/value_formatting.h"

namespace {

// The text expected when value is formatted into maxLen characters.
struct FloatCase {
    float value;
    int32_t maxLen;
    const char* expected;
};

// Digits are truncated, never rounded: 15.99 in four characters reads "15.9". A maxLen of 0 gives
// the empty string.
TEST(ValueFormatting, FloatsFillEightCharactersWithTruncatedDigits)
{
    const FloatCase cases[] = {
        {120.0f, 5, "120.0"},
        {30.0f, 5, "30.00"},
        {0.0f, 5, "0.000"},
        {90.0f, 5, "90.00"},
        {-90.0f, 5, "-90.0"},
        {120.0f, 8, "120.0000"},
        {-0.5f, 8, "-0.50000"},
        {0.05f, 8, "0.050000"},
        {15.99f, 4, "15.9"},      // never rounded up
        {1.99999f, 4, "1.99"},
        {0.999999f, 8, "0.999998"},  // the float just below 0.999999
        {9999999.0f, 8, "9999999."},
        {-999999.0f, 8, "-999999."},
        {1234.5f, 2, "12"},
        {1.0f, 0, ""},
    };
    for (const FloatCase& c : cases) {
        char text[16];
        std::memset(text, 'x', sizeof text);
        float2string(c.value, text, c.maxLen);
        EXPECT_STREQ(text, c.expected) << c.value << " in " << c.maxLen;
    }
}

// Anything needing more than eight characters, including infinities and NaN, reads "Huge!", which
// is itself cut to maxLen: three characters give "Hug".
TEST(ValueFormatting, FloatsBeyondEightCharactersReadHuge)
{
    const float cases[] = {10000000.0f, -1000000.0f, 1e30f, std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float value : cases) {
        char text[16];
        float2string(value, text, 8);
        EXPECT_STREQ(text, "Huge!") << value;
    }
    char cut[4];
    float2string(1e30f, cut, 3);
    EXPECT_STREQ(cut, "Hug");
}

// Integers are cut to maxLen characters rather than replaced: 123456 in five reads "12345".
TEST(ValueFormatting, IntegersAreCut)
{
    struct Case {
        int32_t value;
        int32_t maxLen;
        const char* expected;
    };
    const Case cases[] = {{1000, 5, "1000"}, {-42, 5, "-42"}, {123456, 5, "12345"}, {0, 5, "0"},
                          {INT32_MIN, 20, "-2147483648"}};
    for (const Case& c : cases) {
        char text[24];
        int2string(c.value, text, c.maxLen);
        EXPECT_STREQ(text, c.expected) << c.value;
    }
}

// The value is a linear gain shown as 20·log10: 0.1 reads -20.0 and 10 reads 20.00000. Zero and
// negative gains read "-oo".
TEST(ValueFormatting, DecibelsOfLinearGains)
{
    const FloatCase cases[] = {
        {0.0f, 5, "-oo"}, {-1.0f, 5, "-oo"}, {1.0f, 5, "0.000"}, {10.0f, 8, "20.00000"}, {0.1f, 5, "-20.0"},
    };
    for (const FloatCase& c : cases) {
        char text[16];
        dB2string(c.value, text, c.maxLen);
        EXPECT_STREQ(text, c.expected) << c.value;
    }
}

}  // namespace
