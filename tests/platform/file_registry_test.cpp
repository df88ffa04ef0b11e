// The file-backed store's own promises: where values live, what cannot leave its root, and that
// damaged or half-written files never cost more than the values they held.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/file_registry.h"
#include "platform/registry_batch.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileRegistry;
using platform::KeyDisposition;

// The key uses backslash separators; each part becomes a folder under the root, as keyFolder
// spells out.
const std::string kKey = "SOFTWARE\\Zeq-works\\Zeq Nimbar Polyrepeat";

std::vector<char> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::vector<char>& bytes) {
    // Truncation makes a shorter damaged content replace the whole file rather than overwrite its
    // start.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Sorted, so comparisons do not depend on the order the directory lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

// The file's identity: a replacement brings a new one, a file left alone keeps it.
std::optional<ino_t> inodeOf(const fs::path& path) {
    struct stat info {};
    // A missing file gives nullopt, which compares unequal to any inode.
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info.st_ino;
}

class FileRegistryTest : public ::testing::Test {
protected:
    fs::path keyFolder() const { return folder.path() / "config" / "SOFTWARE" / "Zeq-works" / "Zeq Nimbar Polyrepeat"; }
    fs::path valuesFile() const { return keyFolder() / FileRegistry::kValuesFileName; }

    // Declared before `registry`, so it exists when `registry`'s initializer calls folder.utf8.
    TempFolder folder;
    FileRegistry registry{folder.utf8("config")};
};

TEST_F(FileRegistryTest, EachKeyPartIsAFolderHoldingOneValuesFile) {
    ASSERT_TRUE(registry.writeDword(kKey, "A", 1));
    ASSERT_TRUE(registry.writeString(kKey, "B", "b"));
    ASSERT_TRUE(registry.writeDword(kKey + "\\MIDI", "C", 3));
    // The two values share one values file, while the subkey MIDI becomes a folder beside it.
    EXPECT_EQ(entriesOf(keyFolder()), (std::vector<std::string>{".values", "MIDI"}));
    EXPECT_EQ(entriesOf(keyFolder() / "MIDI"), std::vector<std::string>{".values"});
}

TEST_F(FileRegistryTest, KeyPartsThatCouldLeaveTheRootAreRefused) {
    const std::string paths[] = {
        "..", "SOFTWARE\\..\\..\\escape", ".", "SOFTWARE\\.", "", "SOFTWARE\\\\X", "SOFTWARE\\", "\\SOFTWARE",
        "SOFTWARE/../../escape", "/etc", ".values", std::string("SOFT\0WARE", 9),
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(registry.createKey(path), KeyDisposition::Failed);
        EXPECT_FALSE(registry.keyExists(path));
        EXPECT_FALSE(registry.writeDword(path, "Value", 1));
        EXPECT_FALSE(registry.writeString(path, "Value", "x"));
        EXPECT_EQ(registry.readDword(path, "Value"), std::nullopt);
        EXPECT_FALSE(registry.deleteValue(path, "Value"));
    }
    // Nothing at all may appear in the temp folder, not even the config root.
    EXPECT_TRUE(entriesOf(folder.path()).empty());
}

TEST_F(FileRegistryTest, AStoreWithoutARootRefusesEverything) {
    // An empty root is what defaultRoot gives when neither XDG_CONFIG_HOME nor HOME is set.
    FileRegistry rootless{""};
    EXPECT_EQ(rootless.createKey(kKey), KeyDisposition::Failed);
    EXPECT_FALSE(rootless.writeDword(kKey, "Value", 1));
    EXPECT_EQ(rootless.readDword(kKey, "Value"), std::nullopt);
}

TEST_F(FileRegistryTest, DamagedValuesFileReadsAsAnEmptyKeyAndIsReplacedOnTheNextWrite) {
    ASSERT_TRUE(registry.writeDword(kKey, "Number", 0x01020304));
    ASSERT_TRUE(registry.writeString(kKey, "Text", "hello"));
    ASSERT_TRUE(registry.writeBinary(kKey, "Blob", "\x01\x02", 2));
    const std::vector<char> intact = readAll(valuesFile());

    std::vector<std::vector<char>> damaged;
    // Every cut of the intact file, from 0 bytes up to one byte short, is tried.
    for (size_t length = 0; length < intact.size(); ++length) {
        damaged.emplace_back(intact.begin(), intact.begin() + static_cast<std::ptrdiff_t>(length));
    }
    std::vector<char> extended = intact;
    extended.push_back('\0');
    damaged.push_back(extended);
    std::vector<char> flipped = intact;
    // Flips one bit in the middle byte.
    flipped[intact.size() / 2] ^= 0x10;
    damaged.push_back(flipped);

    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        writeAll(valuesFile(), bytes);
        // The key's folder remains, so the key exists, but every value in the damaged file reads
        // as missing.
        EXPECT_TRUE(registry.keyExists(kKey));
        EXPECT_EQ(registry.readDword(kKey, "Number"), std::nullopt);
        EXPECT_EQ(registry.readString(kKey, "Text"), std::nullopt);
        EXPECT_EQ(registry.readBinary(kKey, "Blob"), std::nullopt);
    }

    // The next write replaces the damaged file; the lost Number value does not come back.
    ASSERT_TRUE(registry.writeDword(kKey, "Fresh", 5));
    EXPECT_EQ(registry.readDword(kKey, "Fresh"), 5u);
    EXPECT_EQ(registry.readDword(kKey, "Number"), std::nullopt);
}

TEST_F(FileRegistryTest, AValuesFileThatIsNotAFileReadsAsEmpty) {
    ASSERT_EQ(registry.createKey(kKey), KeyDisposition::Created);
    // A folder where the values file belongs makes reads empty and writes fail.
    fs::create_directory(valuesFile());
    EXPECT_EQ(registry.readDword(kKey, "Number"), std::nullopt);
    EXPECT_FALSE(registry.writeDword(kKey, "Number", 1));
}

TEST_F(FileRegistryTest, InstancesOverOneRootSeeEachOthersWrites) {
    FileRegistry other{folder.utf8("config")};
    ASSERT_TRUE(registry.writeDword(kKey, "Shared", 1));
    EXPECT_EQ(other.readDword(kKey, "Shared"), 1u);
    ASSERT_TRUE(other.writeDword(kKey, "Shared", 2));
    ASSERT_TRUE(other.writeString(kKey, "OtherOnly", "o"));
    EXPECT_EQ(registry.readDword(kKey, "Shared"), 2u);
    EXPECT_EQ(registry.readString(kKey, "OtherOnly"), "o");
    ASSERT_TRUE(registry.deleteValue(kKey, "Shared"));
    EXPECT_EQ(other.readDword(kKey, "Shared"), std::nullopt);
}

TEST_F(FileRegistryTest, ConcurrentWritersFromTwoInstancesLoseNoValue) {
    FileRegistry other{folder.utf8("config")};
    constexpr uint32_t kWrites = 20;
    // Both threads write into the same values file, so all 40 names must still be found once both
    // are done.
    auto writeNames = [](FileRegistry& store, const std::string& prefix) {
        for (uint32_t i = 0; i < kWrites; ++i) store.writeDword(kKey, prefix + std::to_string(i), i);
    };
    std::thread first(writeNames, std::ref(registry), "first");
    std::thread second(writeNames, std::ref(other), "second");
    first.join();
    second.join();
    for (uint32_t i = 0; i < kWrites; ++i) {
        EXPECT_EQ(registry.readDword(kKey, "first" + std::to_string(i)), i);
        EXPECT_EQ(registry.readDword(kKey, "second" + std::to_string(i)), i);
    }
}

// Holds the process's file size limit low, so writing a large file fails part way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // With SIGXFSZ ignored, passing the limit makes the write fail with an error instead of
        // ending the process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
        // Only the soft limit is lowered; if setrlimit fails, active() reports false and the test
        // stops there.
        applied = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    bool active() const { return applied; }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
    bool applied = false;
};

TEST_F(FileRegistryTest, AFailedWriteKeepsTheOldValuesAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(registry.writeDword(kKey, "Kept", 7));
    const std::vector<char> before = readAll(valuesFile());
    // 64 KiB of binary data cannot fit under the 4096-byte limit.
    const std::vector<uint8_t> large(64 * 1024, 0xAB);
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(registry.writeBinary(kKey, "TooLarge", large.data(), large.size()));
    }
    EXPECT_EQ(readAll(valuesFile()), before);
    EXPECT_EQ(registry.readDword(kKey, "Kept"), 7u);
    EXPECT_EQ(registry.readBinary(kKey, "TooLarge"), std::nullopt);
    // The failed write must leave no temporary file beside the values file.
    EXPECT_EQ(entriesOf(keyFolder()), std::vector<std::string>{".values"});
}

TEST_F(FileRegistryTest, ABatchStoresTheKeysFileOnceWhenItEnds) {
    ASSERT_TRUE(registry.writeDword(kKey, "Earlier", 1));
    // A replaced file gets a new inode, so an unchanged inode shows the file was not rewritten.
    const auto before = inodeOf(valuesFile());
    platform::RegistryBatch batch(registry, kKey);
    for (uint32_t i = 0; i < 119; ++i) ASSERT_TRUE(registry.writeDword(kKey, "Value" + std::to_string(i), i));
    ASSERT_TRUE(registry.deleteValue(kKey, "Earlier"));
    EXPECT_EQ(inodeOf(valuesFile()), before);
    // A new instance over the same root still reads Earlier as 1, so none of the held writes are
    // on disk yet.
    EXPECT_EQ(FileRegistry(folder.utf8("config")).readDword(kKey, "Earlier"), 1u) << "the file changed early";

    EXPECT_TRUE(batch.end());
    // Ending the batch stores the file: a new inode, all 119 values present, Earlier gone and
    // nothing left beside it.
    EXPECT_NE(inodeOf(valuesFile()), before);
    FileRegistry next{folder.utf8("config")};
    for (uint32_t i = 0; i < 119; ++i) EXPECT_EQ(next.readDword(kKey, "Value" + std::to_string(i)), i);
    EXPECT_EQ(next.readDword(kKey, "Earlier"), std::nullopt);
    EXPECT_EQ(entriesOf(keyFolder()), std::vector<std::string>{".values"});
}

TEST_F(FileRegistryTest, EachEndOfOverlappingBatchesStoresWhatIsHeld) {
    FileRegistry reader{folder.utf8("config")};
    // Kept in an optional so it can be ended by destruction alone, through reset, without calling
    // end.
    auto first = std::make_optional<platform::RegistryBatch>(registry, kKey);
    platform::RegistryBatch second(registry, kKey);
    ASSERT_TRUE(registry.writeDword(kKey, "First", 1));
    ASSERT_TRUE(registry.writeDword(kKey, "Second", 2));
    // Ending the inner batch stores everything written so far, though the outer batch is still
    // open.
    EXPECT_TRUE(second.end());
    EXPECT_EQ(reader.readDword(kKey, "First"), 1u);
    EXPECT_EQ(reader.readDword(kKey, "Second"), 2u);

    ASSERT_TRUE(registry.writeDword(kKey, "Later", 3));
    // With the outer batch still open, later writes are held again.
    EXPECT_EQ(reader.readDword(kKey, "Later"), std::nullopt);
    // Destroying a batch without calling end stores what is held.
    first.reset();
    EXPECT_EQ(reader.readDword(kKey, "Later"), 3u);
    // No batch is open now: writes are stored at once again.
    ASSERT_TRUE(registry.writeDword(kKey, "After", 4));
    EXPECT_EQ(reader.readDword(kKey, "After"), 4u);
}

TEST_F(FileRegistryTest, AValueWrittenAsItIsLeavesTheFileAlone) {
    ASSERT_TRUE(registry.writeDword(kKey, "Same", 1));
    ASSERT_TRUE(registry.writeString(kKey, "Text", "t"));
    const auto before = inodeOf(valuesFile());
    ASSERT_TRUE(registry.writeDword(kKey, "Same", 1));
    {
        platform::RegistryBatch batch(registry, kKey);
        ASSERT_TRUE(registry.writeString(kKey, "Text", "t"));
        ASSERT_TRUE(registry.writeDword(kKey, "Same", 1));
    }
    // Writing a value that is already stored, alone or in a batch, leaves the file untouched; only
    // the changed value below replaces it.
    EXPECT_EQ(inodeOf(valuesFile()), before);
    ASSERT_TRUE(registry.writeDword(kKey, "Same", 2));
    EXPECT_NE(inodeOf(valuesFile()), before);
}

TEST_F(FileRegistryTest, ABatchThatCannotBeStoredAnswersFalseAndKeepsTheOldFile) {
    ASSERT_TRUE(registry.writeDword(kKey, "Kept", 7));
    const std::vector<char> before = readAll(valuesFile());
    const std::vector<uint8_t> large(64 * 1024, 0xAB);
    platform::RegistryBatch batch(registry, kKey);
    // Inside the batch the large write and the delete succeed, since nothing reaches the disk
    // before end.
    ASSERT_TRUE(registry.writeBinary(kKey, "TooLarge", large.data(), large.size()));
    ASSERT_TRUE(registry.deleteValue(kKey, "Kept"));
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        // Storing fails under the limit; afterwards reads show the old file's contents, so the
        // held changes are dropped.
        EXPECT_FALSE(batch.end());
    }
    EXPECT_EQ(readAll(valuesFile()), before);
    EXPECT_EQ(registry.readDword(kKey, "Kept"), 7u);
    EXPECT_EQ(registry.readBinary(kKey, "TooLarge"), std::nullopt);
    EXPECT_EQ(entriesOf(keyFolder()), std::vector<std::string>{".values"});
}

TEST_F(FileRegistryTest, BatchesOnSeveralThreadsLoseNoValue) {
    constexpr uint32_t kWrites = 20;
    // Each thread runs 5 batches in a row on the same key; within a batch, a thread reads back its
    // own value for that round.
    auto writeNames = [this](const std::string& prefix) {
        for (int round = 0; round < 5; ++round) {
            platform::RegistryBatch batch(registry, kKey);
            for (uint32_t i = 0; i < kWrites; ++i) registry.writeDword(kKey, prefix + std::to_string(i), i + round);
            EXPECT_EQ(registry.readDword(kKey, prefix + "0"), static_cast<uint32_t>(round));
            EXPECT_TRUE(batch.end());
        }
    };
    std::thread first(writeNames, "first");
    std::thread second(writeNames, "second");
    first.join();
    second.join();
    FileRegistry next{folder.utf8("config")};
    for (uint32_t i = 0; i < kWrites; ++i) {
        // The last round is 4, so each value ends at i + 4.
        EXPECT_EQ(next.readDword(kKey, "first" + std::to_string(i)), i + 4);
        EXPECT_EQ(next.readDword(kKey, "second" + std::to_string(i)), i + 4);
    }
}

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    // Only the pointer to `name` is kept, so it must outlive the object; a null `value` unsets the
    // variable.
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Restores the earlier value, or unsets the variable if it had none.
        if (previous) setenv(name, previous->c_str(), 1); else unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

TEST(FileRegistryRoot, FollowsXdgConfigHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string root;
    };
    // An absolute XDG path wins; unset, empty or relative values fall back to HOME/.config; with
    // neither set the root is empty.
    const Case cases[] = {
        {"/x/config", "/home/u", "/x/config"},
        {nullptr, "/home/u", "/home/u/.config"},
        {"", "/home/u", "/home/u/.config"},
        {"relative/config", "/home/u", "/home/u/.config"},  // the XDG rules say relative paths are ignored
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Both variables are set for one iteration and put back at its end, HOME before
        // XDG_CONFIG_HOME.
        ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(FileRegistry::defaultRoot(), c.root) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
