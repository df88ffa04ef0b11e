/*
 * Makes a folder with a random name under the temporary folder, trying new names until one is
 * free. It is removed with all its contents when the object goes away.
 */
#include "temp_folder.h"

#include <random>
#include <stdexcept>
#include <system_error>

TempFolder::TempFolder() {
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate = base / ("zeq-test-" + std::to_string(entropy()));
        // create_directory answers false when the name is taken, so another random name is tried;
        // after 100 such clashes the constructor throws.
        if (std::filesystem::create_directory(candidate)) {
            folder = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
}

TempFolder::~TempFolder() {
    // Uses the error-code form so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TempFolder::utf8(const std::string& child) const {
    // The generic form uses '/' separators, and its UTF-8 bytes are copied as they are.
    const std::u8string text = folder.generic_u8string();
    std::string path(text.begin(), text.end());
    if (!child.empty()) path += "/" + child;
    return path;
}
