// End to end: zeqhost hands the built plug-in MIDI controllers, the plug-in's stored map routes
// them to a parameter, and the host sees the parameter move (automation, value, display text).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "midi/midi_map.h"
#include "model/param_tag.h"
#include "program_runner.h"
#include "temp_folder.h"
#include "test_registry.h"

#ifndef _WIN32
#include "platform/file_registry.h"
#endif

namespace {

using RunResult = ProgramRun;

// Runs the built zeqhost with one argument string and returns its exit status and output.
RunResult runZeqhost(const std::string& arguments)
{
    return runProgram(ZEQHOST_PATH, arguments);
}

// Strips trailing carriage returns so Windows output compares the same. For an empty or all-CR
// line, find_last_not_of gives npos, and npos + 1 wraps to 0, giving an empty line.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> found;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        found.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    return found;
}

std::string fileText(const std::string& path)
{
    // Binary mode keeps the log bytes as written; a missing file yields an empty text.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ZeqhostMidi : public ::testing::Test {
protected:
    // Before each test, controller 7 is mapped to kOutputMix in the store that the plug-in reads,
    // so a CC 7 should move that parameter.
    void SetUp() override
    {
#ifndef _WIN32
        // The plug-in, in zeqhost's process, keeps its settings under this folder.
        setenv("XDG_CONFIG_HOME", folder.utf8("config").c_str(), 1);
        platform::FileRegistry stored(folder.utf8("config"));
#else
        platform::Registry& stored = settings.registry();
#endif
        // Only Failed is refused; a key that already exists is accepted too.
        ASSERT_NE(stored.createKey(kMidiMapRegistryKey), platform::KeyDisposition::Failed);
        char name[16];
        midiControllerValueName(7, name);
        ASSERT_TRUE(stored.writeDword(kMidiMapRegistryKey, name, kOutputMix));
    }

    std::string plugin() const { return quoted(ZEQ_PLUGIN_PATH); }
    std::string log() const { return folder.utf8("calls.log"); }

    TempFolder folder;
    TestRegistry settings{kMidiMapRegistryKey};
};

TEST_F(ZeqhostMidi, AControllerMovesItsParameterAsTheHostSeesIt)
{
    // 0:b5:07:40 is offset 0, control change on MIDI channel 6, controller 7, value 0x40 = 64. The
    // value 64/127 ≈ 0.503937 is the normalised value expected for parameter 3, Mix.
    const RunResult run = runZeqhost("params " + plugin() + " --midi 0:b5:07:40 --log " + quoted(log()));
    ASSERT_EQ(run.status, 0) << run.output;

    bool found = false;
    for (const std::string& line : lines(run.output)) {
        // rfind from position 0 can only match at the start, so this is a prefix test for
        // parameter 3's row.
        if (line.rfind("3\t", 0) == 0) {
            EXPECT_EQ(line, "3\tMix\t%\t0.503937\t50<>50");
            found = true;
        }
    }
    EXPECT_TRUE(found) << run.output;
    EXPECT_NE(fileText(log()).find("automate 3 0.503937"), std::string::npos) << fileText(log());
}

TEST_F(ZeqhostMidi, RenderSendsEachControllerWithItsBlock)
{
    const std::string input = folder.utf8("in.wav");
    ASSERT_EQ(runZeqhost("demo-signal " + quoted(input) + " --seconds 0.1").status, 0);
    // Controller 7 goes to 0x00 at offset 0 and to 0x7F at 2048, giving 0.0 and 1.0. The note-on
    // at 2049 is not a controller change.
    const RunResult run = runZeqhost("render " + plugin() + " " + quoted(input) + " " + quoted(folder.utf8("out.wav")) +
                                     " --midi 0:b0:07:00,2048:b0:07:7f,2049:90:40:40 --log " + quoted(log()));
    ASSERT_EQ(run.status, 0) << run.output;

    const std::string calls = fileText(log());
    const size_t off = calls.find("automate 3 0.000000");
    const size_t on = calls.find("automate 3 1.000000");
    ASSERT_NE(off, std::string::npos) << calls;
    ASSERT_NE(on, std::string::npos) << calls;
    // The log must keep the order of the event offsets.
    EXPECT_LT(off, on);
}

TEST_F(ZeqhostMidi, MalformedEventsAreRefused)
{
    // Each string breaks one rule: too few fields, a non-numeric offset, a data value above one
    // byte, or a negative offset. Exit status 2 and a message naming --midi are expected.
    for (const char* events : {"0:b0:07", "x:b0:07:40", "0:b0:07:400", "-1:b0:07:40"}) {
        const RunResult run = runZeqhost("params " + plugin() + " --midi " + events);
        EXPECT_EQ(run.status, 2) << events << ": " << run.output;
        EXPECT_NE(run.output.find("--midi"), std::string::npos) << run.output;
    }
}

}  // namespace
