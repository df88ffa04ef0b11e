// The effect's threads and the editor's window at once: MIDI on the audio thread, chunks, renames
// and parameters on a host thread, the window opened, idled and closed on the GUI thread. Run
// under ThreadSanitizer it must report nothing; the audio thread never waits for the GUI thread.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "editor_threads_fixture.h"
#include "model/param_tag.h"
#include "recording_update_applier.h"
#include "vst/opcodes.h"

namespace {

// The parameters the controllers 1..6 drive.
constexpr std::array<int32_t, 6> kDriven = {kOutputMix, kGainFB, kFreqMod, kInputGain, kGainTap0, kCurrentTempo};

class EditorHandoverConcurrency : public EditorThreadsFixture {
protected:
    EditorHandoverConcurrency() : EditorThreadsFixture(7000)
    {
        editor().setUpdateApplier(&shown);
        for (size_t i = 0; i < kDriven.size(); ++i)
            mapController(static_cast<uint8_t>(i + 1), kDriven[i]);
    }
    ~EditorHandoverConcurrency() override { editor().setUpdateApplier(nullptr); }

    static constexpr int kWindowRounds = repeated(30, 6);
    // Every tenth a chunk, every tenth a rename, parameters between.
    static constexpr int kHostSteps = repeated(60, 20);

    void setProgramName(std::string name) { dispatch(effSetProgramName, 0, name.data()); }
    std::vector<std::byte> savedChunk()
    {
        void* data = nullptr;
        const intptr_t size = dispatch(effGetChunk, 0, &data);
        const auto* bytes = static_cast<const std::byte*>(data);
        return size > 0 ? std::vector<std::byte>(bytes, bytes + size) : std::vector<std::byte>{};
    }
    void loadChunk(std::vector<std::byte> chunk)
    {
        dispatch(effSetChunk, static_cast<intptr_t>(chunk.size()), chunk.data());
    }

    RecordingUpdateApplier shown;
};

TEST_F(EditorHandoverConcurrency, MidiChunksAndParametersWhileTheWindowOpensIdlesAndCloses)
{
    const std::vector<std::byte> chunk = savedChunk();
    ASSERT_FALSE(chunk.empty());
    std::atomic<int64_t> controllerMessages{0};

    callAlongside([&, message = ControllerMessage{}, seed = uint32_t{3}](uint32_t) mutable {
        seed = seed * 1664525u + 1013904223u;
        sendController(message, static_cast<uint8_t>(1 + (seed >> 8) % kDriven.size()),
                       static_cast<uint8_t>((seed >> 16) % 128));
        controllerMessages.fetch_add(1, std::memory_order_relaxed);
    });
    std::thread host([&] {
        uint32_t seed = 11;
        for (int k = 0; k < kHostSteps; ++k) {
            seed = seed * 1664525u + 1013904223u;
            if (k % 10 == 0)
                loadChunk(chunk);
            else if (k % 10 == 5)
                setProgramName("Host " + std::to_string(k));
            else
                effect->setParameter(kDriven[(seed >> 8) % kDriven.size()], static_cast<float>((seed >> 16) % 1001) / 1000.0f);
            std::this_thread::yield();
        }
    });

    int opened = 0;
    for (int round = 0; round < kWindowRounds; ++round) {
        if (!openWindow())
            continue;
        ++opened;
        for (int pass = 0; pass < 4; ++pass)
            idle();
        closeWindow();
        idle();  // a host may idle a closed editor
    }
    host.join();
    ASSERT_TRUE(openWindow());
    stopCallers();

    EXPECT_EQ(opened, kWindowRounds);
    EXPECT_GT(controllerMessages.load(), 0);
    idle();
    for (const int32_t tag : kDriven)
        EXPECT_EQ(shown.shownValue(tag), effect->getEngineValue(tag)) << "tag " << tag;
    closeWindow();
}

TEST_F(EditorHandoverConcurrency, TheAudioThreadNotifiesWhileTheGuiThreadIsHeldInsideAnIdle)
{
    // Holds the GUI thread inside the idle's hand-over until the audio thread is through; an
    // audio thread that waited for the GUI thread would never get through.
    class HeldApplier : public RecordingUpdateApplier {
    public:
        std::atomic<bool> held{false};
        std::atomic<bool> released{false};
        void showEngineValue(int32_t tag, float engineValue) override
        {
            if (!held.exchange(true, std::memory_order_acq_rel)) {
                while (!released.load(std::memory_order_acquire))
                    std::this_thread::yield();
            }
            RecordingUpdateApplier::showEngineValue(tag, engineValue);
        }
    } stalled;

    ASSERT_TRUE(openWindow());
    idle();
    editor().setUpdateApplier(&stalled);
    std::thread([&] { effect->setParameter(kGainFB, 0.5f); }).join();  // marked for the idle below

    constexpr int kMessages = repeated(2000, 200);
    std::thread audio([&] {
        while (!stalled.held.load(std::memory_order_acquire))
            std::this_thread::yield();
        ControllerMessage message;
        for (int k = 0; k < kMessages; ++k)
            sendController(message, static_cast<uint8_t>(1 + k % kDriven.size()), static_cast<uint8_t>(k % 128));
        stalled.released.store(true, std::memory_order_release);
    });
    idle();  // held here until the audio thread has sent every message
    audio.join();

    EXPECT_TRUE(stalled.released.load());
    idle();
    for (const int32_t tag : kDriven)
        EXPECT_EQ(stalled.shownValue(tag), effect->getEngineValue(tag)) << "tag " << tag;
    EXPECT_EQ(editor().notifications().lastControllerTick(), 7000u);
    editor().setUpdateApplier(nullptr);
    closeWindow();
}

TEST_F(EditorHandoverConcurrency, ARenameAndAChunkFromAHostThreadReachTheNameDisplayAtTheNextIdle)
{
    setProgramName("Saved In Chunk");
    const std::vector<std::byte> chunk = savedChunk();
    ASSERT_TRUE(openWindow());
    idle();

    struct Case {
        const char* what;
        std::function<void()> onHostThread;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"rename", [&] { setProgramName("Renamed By Host"); }, "Renamed By Host"},
        {"chunk", [&] { loadChunk(chunk); }, "Saved In Chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.forget();
        std::thread host(c.onHostThread);
        host.join();
        EXPECT_TRUE(shown.names.empty()) << "shown off the GUI thread's idle";
        idle();
        EXPECT_EQ(shown.names, std::vector<std::string>{c.name});
    }
    closeWindow();
}

}  // namespace
