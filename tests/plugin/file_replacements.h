// Files this test program renames into place, counted at the C library's rename call: the way
// the settings store replaces a key's file, seen from outside the store.
#pragma once

#include <map>
#include <string>

// Per target path, the renames onto it since the last clearFileReplacements().
std::map<std::string, int> fileReplacements();
void clearFileReplacements();
