/*
 * Formats into a stack buffer and sends one CRLF-ended line to the platform trace.
 */
#include "debug_trace.h"

#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <string>

#include "platform/services.h"

void debugTrace(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    // vsnprintf reports the full length: a 600-character result keeps 511 bytes, and an encoding
    // error keeps none.
    std::string line(text, length < 0 ? 0 : std::min<size_t>(static_cast<size_t>(length), sizeof(text) - 1));
    line += "\r\n";
    platform::services().trace->write(line);
}
