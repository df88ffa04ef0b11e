// zeqhost saves the built plug-in's chunk and hands chunks and preset selections back to it
// before it processes, as a host restoring a session does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "blob_bytes.h"
#include "file_bytes.h"
#include "persistence/host_chunk.h"
#include "program_runner.h"
#include "model/product_registry_key.h"
#include "temp_folder.h"
#include "test_registry.h"

namespace {

using namespace persistence;

using RunResult = ProgramRun;

RunResult runZeqhost(const std::string& arguments)
{
    return runProgram(ZEQHOST_PATH, arguments);
}

// The params line of one parameter, without a trailing CR.
std::string parameterLine(const std::string& output, int index)
{
    std::istringstream stream(output);
    const std::string prefix = std::to_string(index) + "\t";
    for (std::string line; std::getline(stream, line);) {
        if (line.rfind(prefix, 0) == 0)
            return line.substr(0, line.find_last_not_of('\r') + 1);
    }
    return {};
}

// zeqhost's command lines carry UTF-8 paths; the file system takes them so on every platform.
std::filesystem::path utf8Path(const std::string& path)
{
    return std::u8string(path.begin(), path.end());
}

// Where preset p's value of a parameter lies in a chunk this system wrote.
size_t valueAt(int preset, int parameter)
{
    return kChunkRecordsAt + static_cast<size_t>(preset) * presetRecordAreaBytes(kPresetValueCount) +
           kNameRecordSize + static_cast<size_t>(parameter) * kValueRecordSize + kRecordHeadSize + kValueAt;
}

void putFloat(std::vector<uint8_t>& bytes, size_t at, float value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

class ZeqhostChunk : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifndef _WIN32
        // The plug-in, in zeqhost's process, keeps its settings under this folder: none stored.
        setenv("XDG_CONFIG_HOME", folder.utf8("config").c_str(), 1);
#endif
    }

    std::string plugin() const { return quoted(ZEQ_PLUGIN_PATH); }
    std::string saved(const std::string& arguments = {})
    {
        const std::string path = folder.utf8("saved.chunk");
        const RunResult run = runZeqhost("chunk-save " + plugin() + " " + quoted(path) + " " + arguments);
        EXPECT_EQ(run.status, 0) << run.output;
        return path;
    }

    TempFolder folder;
    TestRegistry settings{kProductRegistryKey};
};

TEST_F(ZeqhostChunk, SavesTheWholeBankAndSelectsPresetsThroughIt)
{
    const std::vector<uint8_t> plain = fileBytes(utf8Path(saved()));
    ASSERT_EQ(plain.size(), 1833769u);
    EXPECT_EQ(std::vector<uint8_t>(plain.begin(), plain.begin() + 8),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x02, 0x4D, 0x37, 0x76, 0x4B}));

    std::vector<uint8_t> seventh = fileBytes(utf8Path(saved("--preset 7")));
    ASSERT_EQ(seventh.size(), plain.size());
    EXPECT_EQ(seventh[25], 7);
    seventh[25] = plain[25];
    EXPECT_TRUE(seventh == plain);
}

TEST_F(ZeqhostChunk, ParamsRenderAndBenchStartFromTheGivenChunk)
{
    std::vector<uint8_t> chunk = fileBytes(utf8Path(saved()));
    ASSERT_EQ(chunk.size(), 1833769u);
    putFloat(chunk, valueAt(0, 3), 0.25f);
    putFloat(chunk, valueAt(7, 3), 0.75f);
    const std::string native = folder.utf8("native.chunk");
    const std::string reversed = folder.utf8("reversed.chunk");
    writeBytes(utf8Path(native), chunk);
    writeBytes(utf8Path(reversed), byteReversedChunk(chunk));

    for (const std::string& path : {native, reversed}) {
        const RunResult first = runZeqhost("params " + plugin() + " --chunk " + quoted(path));
        ASSERT_EQ(first.status, 0) << first.output;
        EXPECT_EQ(parameterLine(first.output, 3), "3\tMix\t%\t0.250000\t75<>25") << path;
        const RunResult seventh = runZeqhost("params " + plugin() + " --chunk " + quoted(path) + " --preset 7");
        ASSERT_EQ(seventh.status, 0) << seventh.output;
        EXPECT_EQ(parameterLine(seventh.output, 3), "3\tMix\t%\t0.750000\t25<>75") << path;
    }

    const std::string input = folder.utf8("in.wav");
    ASSERT_EQ(runZeqhost("demo-signal " + quoted(input) + " --seconds 0.1").status, 0);
    const RunResult render = runZeqhost("render " + plugin() + " " + quoted(input) + " " +
                                        quoted(folder.utf8("out.wav")) + " --chunk " + quoted(native) + " --preset 7");
    EXPECT_EQ(render.status, 0) << render.output;
    const RunResult bench = runZeqhost("bench " + plugin() + " --seconds 0.1 --chunk " + quoted(reversed));
    EXPECT_EQ(bench.status, 0) << bench.output;
}

TEST_F(ZeqhostChunk, RefusedChunksAndPresetsOutsideTheBankStopTheCommand)
{
    std::vector<uint8_t> foreign = fileBytes(utf8Path(saved()));
    ASSERT_EQ(foreign.size(), 1833769u);
    putInt32(foreign, 4, 0x12345678);
    const std::string path = folder.utf8("foreign.chunk");
    writeBytes(utf8Path(path), foreign);
    const RunResult refused = runZeqhost("params " + plugin() + " --chunk " + quoted(path));
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("refused the chunk"), std::string::npos) << refused.output;

    for (const char* preset : {"259", "-1", "x"}) {
        const RunResult run = runZeqhost("params " + plugin() + " --preset " + preset);
        EXPECT_EQ(run.status, 2) << preset;
        EXPECT_NE(run.output.find("--preset"), std::string::npos) << run.output;
    }
    const RunResult missing = runZeqhost("params " + plugin() + " --chunk " + quoted(folder.utf8("none.chunk")));
    EXPECT_EQ(missing.status, 1);
}

// What the tests above lean on: a program that cannot be started is reported as such, with the
// system's reason, not as a silent failure of the program.
TEST(ProgramRunner, SaysWhyAProgramCouldNotStart)
{
    TempFolder folder;
    const ProgramRun run = runProgram(folder.utf8("no-such-program.exe"), "info");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("no-such-program.exe"), std::string::npos) << run.output;
#ifdef _WIN32
    EXPECT_EQ(run.status, -1);
    EXPECT_NE(run.output.find("could not start"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("error 2 ("), std::string::npos) << run.output;  // the file is not there
#endif
}

}  // namespace
