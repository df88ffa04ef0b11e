#pragma once

// Formats printf-style onto the diagnostic stream and ends the line with "\r\n".
void debugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
