// A file's bytes read whole, and bytes written as a whole file, for tests that damage or compare
// what the product stored.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

std::vector<uint8_t> fileBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
