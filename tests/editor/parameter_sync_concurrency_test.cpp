// The window's thread opens, edits and closes the window again and again while the audio thread
// asks for the edited parameter and drives parameters and the tap pad from controllers, and a host
// thread sets parameters. Under AddressSanitizer nothing may touch a released frame; under
// ThreadSanitizer nothing may race; the audio thread never waits for the window.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "editor/product_editor.h"
#include "fake_clock.h"
#include "gui/core/platform_factory.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "model/param_tag.h"
#include "model/product_registry_key.h"
#include "platform/services.h"
#include "platform/sleeper.h"
#include "plugin/product_effect.h"
#include "test_registry.h"
#include "vst/opcodes.h"
#include "vst/vst_events.h"

namespace {

intptr_t VSTCALLBACK quietHost(AEffect*, int32_t opcode, int32_t, intptr_t, void*, float)
{
    return opcode == audioMasterVersion ? 2400 : 0;
}

class NoPause final : public platform::Sleeper {
public:
    void sleepMs(uint32_t) override {}
};

constexpr uint8_t kPadController = 1;
constexpr uint8_t kGainController = 2;

// One controller message in the host's record layout.
struct ControllerEvent {
    VstMidiEvent midi{};
    struct {
        int32_t numEvents = 1;
        intptr_t reserved = 0;
        VstEvent* events[2] = {};
    } record;

    VstEvents* set(uint8_t controller, uint8_t value)
    {
        midi = VstMidiEvent{};
        midi.type = kVstMidiType;
        midi.byteSize = sizeof(VstMidiEvent);
        midi.midiData[0] = static_cast<char>(0xB0);
        midi.midiData[1] = static_cast<char>(controller);
        midi.midiData[2] = static_cast<char>(value);
        record.events[0] = reinterpret_cast<VstEvent*>(&midi);
        return reinterpret_cast<VstEvents*>(&record);
    }
};

class ParameterSyncConcurrency : public ::testing::Test {
protected:
    ParameterSyncConcurrency()
    {
        setPlatformFactory(&windows);
        effect = std::make_unique<ZeqNimbar>(quietHost);
        std::atomic_ref<uint8_t>(effect->getMidiMap()[kPadController]).store(static_cast<uint8_t>(kTapPad));
        std::atomic_ref<uint8_t>(effect->getMidiMap()[kGainController]).store(static_cast<uint8_t>(kGainFB));
    }
    ~ParameterSyncConcurrency() override
    {
        effect.reset();
        setPlatformFactory(nullptr);
    }
    ZeqNimbarEditor& editor() { return *static_cast<ZeqNimbarEditor*>(effect->getEditor()); }
    intptr_t dispatch(int32_t opcode, intptr_t value = 0, void* ptr = nullptr)
    {
        return effect->dispatcher(opcode, 0, value, ptr, 0.0f);
    }

    TestRegistry settings{kProductRegistryKey};
    FakeClock clock{3000};
    NoPause sleeper;
    platform::ScopedServices services{{&settings.registry(), &clock, &sleeper, nullptr, nullptr, nullptr}};
    HeadlessPlatformFactory windows;
    int hostWindow = 0;
    std::unique_ptr<ZeqNimbar> effect;
};

TEST_F(ParameterSyncConcurrency, TheEditedParameterIsAskedForWhileTheWindowOpensEditsAndCloses)
{
    std::atomic<bool> done{false};
    std::atomic<bool> strangeAnswer{false};
    std::thread audio([&] {
        ControllerEvent event;
        for (uint32_t k = 0; !done.load(std::memory_order_acquire); ++k) {
            const int32_t edited = editor().getParameterUnderEdit();
            if (edited != kNumParams && edited != kGainTap0)
                strangeAnswer.store(true, std::memory_order_relaxed);
            clock.advance(50);
            // Now and then a press or a release: each lit pad loads its picture on the window's thread.
            if (k % 32 < 2)
                dispatch(effProcessEvents, 0, event.set(kPadController, k % 32 == 0 ? 127 : 0));
            dispatch(effProcessEvents, 0, event.set(kGainController, static_cast<uint8_t>(k % 128)));
            std::this_thread::yield();
        }
    });
    std::thread host([&] {
        for (int k = 0; !done.load(std::memory_order_acquire); ++k) {
            effect->setParameter(k % 2 == 0 ? kOutputMix : kZoomDelay, static_cast<float>(k % 10) / 10.0f);
            std::this_thread::yield();
        }
    });

    int opened = 0;
    for (int round = 0; round < 12; ++round) {
        if (dispatch(effEditOpen, 0, &hostWindow) != 1)
            continue;
        ++opened;
        editor().beginEdit(kGainTap0Display);
        dispatch(effEditIdle);
        effect->setParameter(kGainTap0, static_cast<float>(round % 5) / 5.0f);
        editor().endEdit(kGainTap0Display);
        dispatch(effEditIdle);
        if (round % 2 == 0)
            editor().beginEdit(kGainTap0);  // left open: the close ends it
        dispatch(effEditClose);
        EXPECT_EQ(editor().getParameterUnderEdit(), kNumParams);
    }
    done.store(true, std::memory_order_release);
    audio.join();
    host.join();

    EXPECT_EQ(opened, 12);
    EXPECT_FALSE(strangeAnswer.load());
}

}  // namespace
