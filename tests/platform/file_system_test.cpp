/*
 * Checks that the platform file helpers pass UTF-8 paths to the operating system unchanged, and
 * that replace, remove and the current directory give the expected answers. Each test gets a fresh
 * TempFolder from the fixture. It writes and reads files through openFile by way of the two
 * helpers below. It then checks the outcome separately through std::filesystem, with a path built
 * from char8_t so that the check does not rest on the same path conversion.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/file_system.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Reports success only if every byte was written and fclose also succeeded, since buffered data
// may first reach the file when it is closed.
bool writeText(const std::string& path, const std::string& text) {
    std::FILE* file = platform::openFile(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

// Reads in 256-byte chunks until fread returns zero. Nullopt means only that the open failed, so
// an empty file gives an empty string rather than nothing.
std::optional<std::string> readText(const std::string& path) {
    std::FILE* file = platform::openFile(path, "rb");
    if (file == nullptr) return std::nullopt;
    std::string text;
    char buffer[256];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
    return text;
}

// Building the path from char8_t makes std::filesystem take the bytes as UTF-8 instead of the
// narrow system encoding.
fs::path fromUtf8(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

class FileSystemTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(FileSystemTest, NonAsciiNamesReachTheSystemAsTheSameName) {
    const std::string name = "Pr\xC3\xA9s\xE2\x82\xACt \xE2\x99\xAA.zqb";
    const std::string path = folder.utf8(name);
    ASSERT_TRUE(writeText(path, "bank"));
    EXPECT_TRUE(fs::exists(fromUtf8(path)));
    EXPECT_EQ(readText(path), "bank");
}

TEST_F(FileSystemTest, ReplaceFileReplacesAnExistingTarget) {
    const std::string source = folder.utf8("new.tmp");
    const std::string target = folder.utf8("bank.zqb");
    ASSERT_TRUE(writeText(target, "old contents"));
    ASSERT_TRUE(writeText(source, "new"));
    EXPECT_TRUE(platform::replaceFile(source, target));
    EXPECT_EQ(readText(target), "new");
    // The source must be gone after the replace, so the replace is a move and not a copy.
    EXPECT_FALSE(fs::exists(fromUtf8(source)));
}

TEST_F(FileSystemTest, ReplaceFileMovesToANewTarget) {
    const std::string source = folder.utf8("new.tmp");
    const std::string target = folder.utf8("fresh.zqb");
    ASSERT_TRUE(writeText(source, "new"));
    EXPECT_TRUE(platform::replaceFile(source, target));
    EXPECT_EQ(readText(target), "new");
}

TEST_F(FileSystemTest, ReplaceFileWithoutASourceFailsAndKeepsTheTarget) {
    const std::string target = folder.utf8("bank.zqb");
    ASSERT_TRUE(writeText(target, "old"));
    EXPECT_FALSE(platform::replaceFile(folder.utf8("missing.tmp"), target));
    EXPECT_EQ(readText(target), "old");
}

TEST_F(FileSystemTest, RemoveFileAnswersWhetherThereWasOne) {
    const std::string path = folder.utf8("doomed.zqp");
    ASSERT_TRUE(writeText(path, "x"));
    EXPECT_TRUE(platform::removeFile(path));
    EXPECT_FALSE(fs::exists(fromUtf8(path)));
    EXPECT_FALSE(platform::removeFile(path));
}

TEST_F(FileSystemTest, RelativePathsResolveInTheCurrentDirectory) {
    // The file is written in the working directory under a name that includes the temporary
    // folder's name, and the test removes it at the end.
    const std::string name = "zeq-relative-" + folder.path().filename().string() + ".txt";
    ASSERT_TRUE(writeText(name, "here"));
    const std::string current = platform::currentDirectory();
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(readText(current + "/" + name), "here");
    EXPECT_TRUE(platform::removeFile(name));
}

}  // namespace
