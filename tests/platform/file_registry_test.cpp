// The file-backed store's own promises: where values live, what cannot leave its root, and that
// damaged or half-written files never cost more than the values they held.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/file_registry.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileRegistry;
using platform::KeyDisposition;

const std::string kKey = "SOFTWARE\\Zeq-works\\Zeq Nimbar Polyrepeat";

std::vector<char> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FileRegistryTest : public ::testing::Test {
protected:
    fs::path keyFolder() const { return folder.path() / "config" / "SOFTWARE" / "Zeq-works" / "Zeq Nimbar Polyrepeat"; }
    fs::path valuesFile() const { return keyFolder() / FileRegistry::kValuesFileName; }

    TempFolder folder;
    FileRegistry registry{folder.utf8("config")};
};

TEST_F(FileRegistryTest, EachKeyPartIsAFolderHoldingOneValuesFile) {
    ASSERT_TRUE(registry.writeDword(kKey, "A", 1));
    ASSERT_TRUE(registry.writeString(kKey, "B", "b"));
    ASSERT_TRUE(registry.writeDword(kKey + "\\MIDI", "C", 3));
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
    EXPECT_TRUE(entriesOf(folder.path()).empty());
}

TEST_F(FileRegistryTest, AStoreWithoutARootRefusesEverything) {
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
    for (size_t length = 0; length < intact.size(); ++length) {
        damaged.emplace_back(intact.begin(), intact.begin() + static_cast<std::ptrdiff_t>(length));
    }
    std::vector<char> extended = intact;
    extended.push_back('\0');
    damaged.push_back(extended);
    std::vector<char> flipped = intact;
    flipped[intact.size() / 2] ^= 0x10;
    damaged.push_back(flipped);

    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        writeAll(valuesFile(), bytes);
        EXPECT_TRUE(registry.keyExists(kKey));
        EXPECT_EQ(registry.readDword(kKey, "Number"), std::nullopt);
        EXPECT_EQ(registry.readString(kKey, "Text"), std::nullopt);
        EXPECT_EQ(registry.readBinary(kKey, "Blob"), std::nullopt);
    }

    ASSERT_TRUE(registry.writeDword(kKey, "Fresh", 5));
    EXPECT_EQ(registry.readDword(kKey, "Fresh"), 5u);
    EXPECT_EQ(registry.readDword(kKey, "Number"), std::nullopt);
}

TEST_F(FileRegistryTest, AValuesFileThatIsNotAFileReadsAsEmpty) {
    ASSERT_EQ(registry.createKey(kKey), KeyDisposition::Created);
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
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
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
    const std::vector<uint8_t> large(64 * 1024, 0xAB);
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(registry.writeBinary(kKey, "TooLarge", large.data(), large.size()));
    }
    EXPECT_EQ(readAll(valuesFile()), before);
    EXPECT_EQ(registry.readDword(kKey, "Kept"), 7u);
    EXPECT_EQ(registry.readBinary(kKey, "TooLarge"), std::nullopt);
    EXPECT_EQ(entriesOf(keyFolder()), std::vector<std::string>{".values"});
}

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnvironment() {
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
    const Case cases[] = {
        {"/x/config", "/home/u", "/x/config"},
        {nullptr, "/home/u", "/home/u/.config"},
        {"", "/home/u", "/home/u/.config"},
        {"relative/config", "/home/u", "/home/u/.config"},  // the XDG rules say relative paths are ignored
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(FileRegistry::defaultRoot(), c.root) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
