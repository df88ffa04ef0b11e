// zeqhost refuses a --set it cannot carry out: an index outside the plug-in's parameters stops
// every command that takes --set with the reason and the usage status, and nothing is processed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_runner.h"
#include "temp_folder.h"

namespace {

ProgramRun runZeqhost(const std::string& arguments)
{
    return runProgram(ZEQHOST_PATH, arguments);
}

std::string plugin()
{
    return quoted(ZEQ_PLUGIN_PATH);
}

TEST(ZeqhostSets, AnIndexOutsideThePluginsParametersStopsEveryCommandThatSets)
{
    TempFolder folder;
    const std::string input = folder.utf8("in.wav");
    const std::string output = folder.utf8("out.wav");
    ASSERT_EQ(runZeqhost("demo-signal " + quoted(input) + " --seconds 0.1").status, 0);
    const std::string commands[] = {
        "params " + plugin(),
        "render " + plugin() + " " + quoted(input) + " " + quoted(output),
        "bench " + plugin() + " --seconds 0.1",
    };
    // One past the last of the 216, far past it, and below the first.
    for (const char* index : {"216", "999", "-1"}) {
        for (const std::string& command : commands) {
            const ProgramRun run = runZeqhost(command + " --set 3=0.5 --set " + index + "=0.5");
            EXPECT_EQ(run.status, 2) << command << " --set " << index << ": " << run.output;
            EXPECT_NE(run.output.find("--set index " + std::string(index) + " is outside the plug-in's parameters 0..215"),
                      std::string::npos)
                << run.output;
            // No listing, no measure, no output file.
            EXPECT_EQ(run.output.find("VarRev"), std::string::npos) << run.output;
            EXPECT_EQ(run.output.find("x-realtime"), std::string::npos) << run.output;
            EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.wav")) << command;
        }
    }
}

TEST(ZeqhostSets, TheLastParameterIsSet)
{
    const ProgramRun run = runZeqhost("params " + plugin() + " --set 215=1");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\n215\tVarRev\t\t1.000000\t"), std::string::npos) << run.output;
}

}  // namespace
