// The editor-shot script: every step as written, and a clear refusal naming the line otherwise.
#include <gtest/gtest.h>

#include "command_line.h"
#include "editor_script.h"

namespace {

using zeqhost::EditorStep;

// Blank lines and lines starting with # yield no step, so these 13 lines give 11 steps. Modifiers
// may follow the coordinates in any number, and drag's step count is optional, with 1 used when it
// is left out.
TEST(EditorScript, ReadsEveryKindOfStep)
{
    const std::vector<EditorStep> steps = zeqhost::parseEditorScript("# a comment\n"
                                                                     "move 1 2\n"
                                                                     "\n"
                                                                     "down 3 4 shift ctrl alt right\n"
                                                                     "up 5 6\n"
                                                                     "drag 10 20 30 40 8 ctrl\n"
                                                                     "drag 1 1 2 2\n"
                                                                     "dblclick 7 8\n"
                                                                     "wheel 9 10 -3\n"
                                                                     "key left\n"
                                                                     "idle 250\n"
                                                                     "shot out.png\n"
                                                                     "cc 20 127\n");
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[0].kind, EditorStep::Move);
    EXPECT_EQ(steps[0].x, 1);
    EXPECT_EQ(steps[0].y, 2);
    // Each modifier and the right button lands in a flag of its own.
    EXPECT_TRUE(steps[1].shift && steps[1].control && steps[1].alt && steps[1].right);
    EXPECT_EQ(steps[2].kind, EditorStep::Up);
    EXPECT_EQ(steps[3].kind, EditorStep::Drag);
    EXPECT_EQ(steps[3].toX, 30);
    EXPECT_EQ(steps[3].toY, 40);
    EXPECT_EQ(steps[3].steps, 8);
    EXPECT_TRUE(steps[3].control);
    EXPECT_FALSE(steps[3].shift);
    EXPECT_EQ(steps[4].steps, 1);
    EXPECT_EQ(steps[5].kind, EditorStep::DoubleClick);
    // wheel keeps its amount in steps and accepts a negative count, which drag refuses.
    EXPECT_EQ(steps[6].steps, -3);
    EXPECT_EQ(steps[7].name, "left");
    EXPECT_EQ(steps[8].ms, 250u);
    EXPECT_EQ(steps[9].kind, EditorStep::Shot);
    EXPECT_EQ(steps[9].name, "out.png");
    EXPECT_EQ(steps[10].kind, EditorStep::Controller);
    EXPECT_EQ(steps[10].controller, 20);
    EXPECT_EQ(steps[10].controllerValue, 127);
}

// Steps that carry text keep the rest of the line after the one space that follows the word.
TEST(EditorScript, ReadsTheHostsStepsWithTextsAsWritten)
{
    const std::vector<EditorStep> steps = zeqhost::parseEditorScript("reopen\n"
                                                                     "type  Two  spaces \n"
                                                                     "host-chunk saved.chunk\n"
                                                                     "host-rename Dub & Stairs\r\n");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, EditorStep::Reopen);
    EXPECT_EQ(steps[1].kind, EditorStep::Type);
    // The extra leading space and the trailing space both stay in the text.
    EXPECT_EQ(steps[1].name, " Two  spaces ");
    EXPECT_EQ(steps[2].kind, EditorStep::HostChunk);
    EXPECT_EQ(steps[2].name, "saved.chunk");
    EXPECT_EQ(steps[3].kind, EditorStep::HostRename);
    // A trailing carriage return is dropped, so lines ending in \r\n read the same, while the &
    // and inner spaces stay in the name.
    EXPECT_EQ(steps[3].name, "Dub & Stairs");
}

// Host-side steps (set, cc, host-chunk and host-rename) are accepted while the window is closed;
// window steps such as down need an open first.
TEST(EditorScript, ReadsTheHostsStepsAroundAClosedWindow)
{
    const std::vector<EditorStep> steps = zeqhost::parseEditorScript("close\n"
                                                                     "set 176 1\n"
                                                                     "set 3 -0.25\n"
                                                                     "cc 20 64\n"
                                                                     "host-chunk saved.chunk\n"
                                                                     "host-rename Closed\n"
                                                                     "open\n"
                                                                     "down 1 2\n");
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].kind, EditorStep::Close);
    EXPECT_EQ(steps[1].kind, EditorStep::SetParameter);
    EXPECT_EQ(steps[1].parameter, 176);
    // set takes a whole parameter index and a floating value, which may be negative.
    EXPECT_EQ(steps[1].parameterValue, 1.0f);
    EXPECT_EQ(steps[2].parameter, 3);
    EXPECT_EQ(steps[2].parameterValue, -0.25f);
    EXPECT_EQ(steps[6].kind, EditorStep::Open);
    EXPECT_EQ(steps[7].kind, EditorStep::Down);
}

TEST(EditorScript, RefusesWhatItCannotReadNamingTheLine)
{
    // Each case pairs a script with the exact message expected. Line numbers count blank lines
    // too, as the third and twentieth cases show.
    const struct {
        // A close that is never followed by open is refused at the close's own line, 2 in the last
        // case, rather than at the end.
        const char* text;
        // The message names the line, the step or word as written and the rule broken. 99999999999
        // is refused as not a whole number, and nan as not a number.
        const char* message;
    } cases[] = {
        {"jump 1 2", "script line 1: unknown step 'jump'"},
        {"move 1", "script line 1: 'move' takes 2 arguments"},
        {"\nmove 1 x", "script line 2: 'x' is not a whole number"},
        {"down 1 2 meta", "script line 1: unknown modifier 'meta'"},
        {"drag 1 2 3 4 0", "script line 1: a drag takes at least one step"},
        {"drag 1 2 3", "script line 1: 'drag' needs more numbers"},
        {"idle -5", "script line 1: idle takes a time that is not negative"},
        {"move 99999999999 1", "script line 1: '99999999999' is not a whole number"},
        {"cc 20", "script line 1: 'cc' takes 2 arguments"},
        {"cc 128 0", "script line 1: '128' is not a MIDI data byte (0..127)"},
        {"cc 1 -1", "script line 1: '-1' is not a MIDI data byte (0..127)"},
        {"reopen now", "script line 1: 'reopen' takes 0 arguments"},
        {"type", "script line 1: 'type' needs a text"},
        {"host-chunk a b", "script line 1: 'host-chunk' takes 1 arguments"},
        {"set 3", "script line 1: 'set' takes 2 arguments"},
        {"set 3 half", "script line 1: 'half' is not a number"},
        {"set 3 nan", "script line 1: 'nan' is not a number"},
        {"set 0.5 1", "script line 1: '0.5' is not a whole number"},
        {"close\nidle 10\nopen", "script line 2: 'idle' while the window is closed (line 1 closed it)"},
        {"close\n\ndown 1 2\nopen", "script line 3: 'down' while the window is closed (line 1 closed it)"},
        {"close\ntype abc\nopen", "script line 2: 'type' while the window is closed (line 1 closed it)"},
        {"close\nshot a.png\nopen", "script line 2: 'shot' while the window is closed (line 1 closed it)"},
        {"close\nreopen", "script line 2: 'reopen' while the window is closed (line 1 closed it)"},
        {"close\nclose", "script line 2: 'close' while the window is closed (line 1 closed it)"},
        {"idle 10\nopen", "script line 2: 'open' while the window is open"},
        {"close now", "script line 1: 'close' takes 0 arguments"},
        {"move 1 2\nclose\nset 1 0", "script line 2: the window closed here stays closed to the end"},
    };
    // Every case runs even after one fails, so each mismatch is reported on its own.
    for (const auto& c : cases) {
        try {
            zeqhost::parseEditorScript(c.text);
            // Reaching this line means the script parsed although it should have been refused.
            ADD_FAILURE() << c.text;
        } catch (const zeqhost::UsageError& error) {
            // Only UsageError is caught, so any other exception fails the test.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
