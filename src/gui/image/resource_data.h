// The bytes of a "PNG" resource by numeric id, from the module's resources on Windows and
// from the table linked into the binary elsewhere. Empty when there is no such resource.
#pragma once

#include <cstdint>
#include <span>

std::span<const unsigned char> loadResourcePng(int32_t id);
