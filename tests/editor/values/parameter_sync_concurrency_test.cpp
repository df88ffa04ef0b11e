// The window's thread opens, edits and closes the window again and again while the audio thread
// asks for the edited parameter and drives parameters and the tap pad from controllers, and a host
// thread sets parameters. Under AddressSanitizer nothing may touch a released frame; under
// ThreadSanitizer nothing may race; the audio thread never waits for the window.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "editor_threads_fixture.h"
#include "model/param_tag.h"
#include "vst/opcodes.h"

namespace {

constexpr uint8_t kPadController = 1;
constexpr uint8_t kGainController = 2;

class ParameterSyncConcurrency : public EditorThreadsFixture {
protected:
    ParameterSyncConcurrency() : EditorThreadsFixture(3000)
    {
        mapController(kPadController, kTapPad);
        mapController(kGainController, kGainFB);
    }

    // Even and odd rounds differ: an even one closes with an edit open.
    static constexpr int kRounds = repeated(12, 4);
};

TEST_F(ParameterSyncConcurrency, TheEditedParameterIsAskedForWhileTheWindowOpensEditsAndCloses)
{
    std::atomic<bool> strangeAnswer{false};
    callAlongside([&, message = ControllerMessage{}](uint32_t k) mutable {
        const int32_t edited = editor().getParameterUnderEdit();
        if (edited != kNumParams && edited != kGainTap0)
            strangeAnswer.store(true, std::memory_order_relaxed);
        clock.advance(50);
        // Now and then a press or a release: each lit pad loads its picture on the window's thread.
        if (k % 32 < 2)
            sendController(message, kPadController, k % 32 == 0 ? 127 : 0);
        sendController(message, kGainController, static_cast<uint8_t>(k % 128));
        std::this_thread::yield();
    });
    callAlongside([&](uint32_t k) {
        effect->setParameter(k % 2 == 0 ? kOutputMix : kZoomDelay, static_cast<float>(k % 10) / 10.0f);
        std::this_thread::yield();
    });

    int opened = 0;
    for (int round = 0; round < kRounds; ++round) {
        if (!openWindow())
            continue;
        ++opened;
        editor().beginEdit(kGainTap0Display);
        idle();
        effect->setParameter(kGainTap0, static_cast<float>(round % 5) / 5.0f);
        editor().endEdit(kGainTap0Display);
        idle();
        if (round % 2 == 0)
            editor().beginEdit(kGainTap0);  // left open: the close ends it
        closeWindow();
        EXPECT_EQ(editor().getParameterUnderEdit(), kNumParams);
    }
    stopCallers();

    EXPECT_EQ(opened, kRounds);
    EXPECT_FALSE(strangeAnswer.load());
}

}  // namespace
