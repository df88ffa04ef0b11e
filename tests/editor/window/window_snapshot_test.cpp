// The whole window as text: every view of the frame in its drawing order, with its class, tag,
// rectangle, picture, frames and value, for a few presets and display states, compared with the
// files in reference/. With ZEQ_UPDATE_WINDOW_SNAPSHOTS=1 the test writes the files instead, so a
// change of the window shows up as a reviewable diff of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "control_row.h"
#include "editor_window_fixture.h"
#include "fake_clock.h"

namespace {

struct WindowState {
    const char* name;
    int32_t preset;
    float graphMode;
    int8_t page;
};

const WindowState kStates[] = {
    {"preset0-text-page0", 0, 0.0f, 0},
    {"preset0-text-page3", 0, 0.0f, 3},
    {"preset0-graph", 0, 1.0f, 0},
    {"preset31-text-page0", 31, 0.0f, 0},
    {"preset31-text-page3", 31, 0.0f, 3},
    {"preset31-graph", 31, 1.0f, 0},
};

std::string referencePath(const WindowState& state)
{
    return std::string(ZEQ_GUI_REFERENCE_DIR) + "/window-" + state.name + ".txt";
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where the two texts differ, for a readable failure.
std::string firstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string left;
    std::string right;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(a, left));
        const bool moreRight = static_cast<bool>(std::getline(b, right));
        if (!moreLeft && !moreRight)
            return "none";
        if (!moreLeft || !moreRight || left != right) {
            return "line " + std::to_string(line) + ":\n  reference: " + (moreLeft ? left : "(end)") +
                   "\n  window:    " + (moreRight ? right : "(end)");
        }
    }
}

class WindowSnapshot : public ::testing::Test, protected EditorWindowFixture {
protected:
    WindowSnapshot() { build(); }

    std::string describeWindow()
    {
        std::ostringstream text;
        for (const ControlRow& row : describeFrame(frame()))
            text << row << '\n';
        return text.str();
    }

    FakeClock clock{1000};
    platform::ScopedServices clockService{{nullptr, &clock, nullptr, nullptr, nullptr, nullptr}};
};

TEST_F(WindowSnapshot, EveryViewOfTheWindowAsTheReferenceHasIt)
{
    const char* update = std::getenv("ZEQ_UPDATE_WINDOW_SNAPSHOTS");
    const bool rewrite = update && std::string(update) == "1";
    for (const WindowState& state : kStates) {
        SCOPED_TRACE(state.name);
        effect->selectPreset(state.preset);
        ASSERT_TRUE(leaveDisplayIn(state.graphMode, state.page));
        ASSERT_TRUE(openWindow());
        const std::string window = describeWindow();
        closeWindow();

        const std::string path = referencePath(state);
        if (rewrite) {
            std::ofstream(path, std::ios::binary) << window;
            continue;
        }
        const std::string reference = readFile(path);
        EXPECT_TRUE(reference == window) << path << " differs at " << firstDifference(reference, window)
                                         << "\n(ZEQ_UPDATE_WINDOW_SNAPSHOTS=1 rewrites it)";
    }
}

}  // namespace
