#pragma once

#include <cstddef>

// "1.7.1.478" becomes "1.7.1 build 478": the first three numbers with their dots, then the fourth.
// Writes at most size bytes including the terminator; answers the length of the full text.
size_t formatVersionText(const char* literal, char* text, size_t size);
