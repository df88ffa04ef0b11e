// The effect's MIDI handling asks, on the audio thread, which parameter the user is dragging,
// while the GUI thread opens and closes the window and its controls open and end their edits.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "editor_window_fixture.h"
#include "model/param_tag.h"

namespace {

// Each window allocates its whole picture, which the race checker watches byte by byte.
constexpr int kRounds = 50;

class EditStateConcurrency : public ::testing::Test, protected EditorWindowFixture {};

TEST_F(EditStateConcurrency, ThePolledParameterIsAlwaysOneAnEditCouldHaveOpened)
{
    build();
    const EditorForEffect& asked = productEditor();
    std::atomic<bool> done{false};
    int64_t polls = 0;
    std::vector<int32_t> unexpected;
    std::thread audio([&] {
        while (!done.load(std::memory_order_acquire)) {
            const int32_t parameter = asked.getParameterUnderEdit();
            if (parameter != kNumParams && parameter != kGainTap1 && parameter != kFreqMod)
                unexpected.push_back(parameter);
            ++polls;
        }
    });

    int opened = 0;
    for (int round = 0; round < kRounds; ++round) {
        if (!openWindow())
            continue;
        ++opened;
        frame()->beginEdit(kGainTap1Display);
        frame()->endEdit(kGainTap1Display);
        // Closed with this edit still open.
        frame()->beginEdit(kNumMod);
        closeWindow();
    }
    done.store(true, std::memory_order_release);
    audio.join();

    EXPECT_EQ(opened, kRounds);
    EXPECT_GT(polls, 0);
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " polls, the first " << unexpected.front();
    EXPECT_EQ(asked.getParameterUnderEdit(), kNumParams);
}

}  // namespace
