/*
 * Turns a dotted version literal into "a.b.c build d" by gathering its digits into up to four
 * numbers.
 */
#include "version_text.h"

#include <cstdio>

size_t formatVersionText(const char* literal, char* text, size_t size)
{
    unsigned long numbers[4] = {};
    int current = 0;
    // Other characters are skipped, and a dot after the fourth number is ignored, so "1.2.3.4.5"
    // becomes "1.2.3 build 45". Missing parts stay 0, so "1.2" becomes "1.2.0 build 0".
    for (const char* c = literal; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            numbers[current] = numbers[current] * 10 + static_cast<unsigned long>(*c - '0');
        else if (*c == '.' && current < 3)
            ++current;
    }
    const int length = std::snprintf(text, size, "%lu.%lu.%lu build %lu", numbers[0], numbers[1],
                                     numbers[2], numbers[3]);
    // A negative snprintf result, which signals a formatting error, is reported as length 0.
    return length < 0 ? 0 : static_cast<size_t>(length);
}
