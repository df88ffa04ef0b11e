// The effect's MIDI handling asks, on the audio thread, which parameter the user is dragging,
// while the GUI thread opens and closes the window and its controls open and end their edits.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/frame/edit_state_frame.h"
#include "editor_threads_fixture.h"
#include "model/param_tag.h"

namespace {

class EditStateConcurrency : public EditorThreadsFixture {
protected:
    EditStateConcurrency() : EditorThreadsFixture(0) {}

    // Each window allocates its whole picture, which the race checker watches byte by byte.
    static constexpr int kRounds = repeated(50, 6);
};

TEST_F(EditStateConcurrency, ThePolledParameterIsAlwaysOneAnEditCouldHaveOpened)
{
    const EditorForEffect& asked = editor();
    int64_t polls = 0;
    std::vector<int32_t> unexpected;
    callAlongside([&](uint32_t) {
        const int32_t parameter = asked.getParameterUnderEdit();
        if (parameter != kNumParams && parameter != kGainTap1 && parameter != kFreqMod)
            unexpected.push_back(parameter);
        ++polls;
    });

    int opened = 0;
    for (int round = 0; round < kRounds; ++round) {
        if (!openWindow())
            continue;
        ++opened;
        NewFrame* frame = editor().getEditFrame();
        frame->beginEdit(kGainTap1Display);
        frame->endEdit(kGainTap1Display);
        // Closed with this edit still open.
        frame->beginEdit(kNumMod);
        closeWindow();
    }
    stopCallers();

    EXPECT_EQ(opened, kRounds);
    EXPECT_GT(polls, 0);
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " polls, the first " << unexpected.front();
    EXPECT_EQ(asked.getParameterUnderEdit(), kNumParams);
}

}  // namespace
