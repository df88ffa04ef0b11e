/*
 * Reads a file whole into a byte vector and writes a byte vector as a whole file, both in binary
 * mode so line endings pass untouched.
 */
#include "file_bytes.h"

#include <fstream>
#include <iterator>

std::vector<uint8_t> fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // Creates the file or cuts an existing one to nothing before writing.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
