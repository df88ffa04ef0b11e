// The product's effect with its editor on the headless kit, for the stresses that call it from a
// host thread, the audio thread and the window's thread at once. The host keeps no lock of its
// own and a pause costs nothing, so that only the plug-in orders those threads; the clock moves
// only when a test moves it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "controller_message.h"
#include "editor/window/product_editor.h"
#include "fake_clock.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "model/product_registry_key.h"
#include "platform/services.h"
#include "platform/sleeper.h"
#include "plugin/product_effect.h"
#include "test_registry.h"

class EditorThreadsFixture : public ::testing::Test {
protected:
    // How often a stress repeats its rounds. ThreadSanitizer finds a race from one pass through
    // the racing calls and checks every access on the way, so more rounds of the same calls only
    // cost it time; the other builds repeat them in full, for a close to meet a call in flight.
    static constexpr int repeated([[maybe_unused]] int times, [[maybe_unused]] int underRaceChecker)
    {
#if defined(__SANITIZE_THREAD__)
        return underRaceChecker;
#else
        return times;
#endif
    }

    explicit EditorThreadsFixture(uint32_t startTick);
    // Stops and joins the other callers first, also when a failed assertion left early.
    ~EditorThreadsFixture() override;

    ZeqNimbarEditor& editor() { return *static_cast<ZeqNimbarEditor*>(effect->getEditor()); }
    intptr_t dispatch(int32_t opcode, intptr_t value = 0, void* ptr = nullptr);
    bool openWindow();
    void idle();
    void closeWindow();
    // From now on controller drives tag; the audio thread reads the map as it goes.
    void mapController(uint8_t controller, int32_t tag);
    // The host's event call with one controller message, in the sending thread's own record.
    void sendController(ControllerMessage& message, uint8_t controller, uint8_t value);

    // Another caller: step(0), step(1), ... on a thread of its own until stopCallers(), which
    // waits for the step in progress.
    void callAlongside(std::function<void(uint32_t)> step);
    void stopCallers();

    // Pauses return at once: a host thread that pauses after a preset selection orders nothing.
    static platform::Sleeper& noPauses();

    TestRegistry settings{kProductRegistryKey};
    FakeClock clock;
    platform::ScopedServices services{{&settings.registry(), &clock, &noPauses(), nullptr, nullptr, nullptr}};
    HeadlessPlatformFactory windows;
    int hostWindow = 0;  // stands for the host's window, which a headless frame does not need
    std::unique_ptr<ZeqNimbar> effect;

private:
    std::atomic<bool> stopping{false};
    std::vector<std::thread> callers;
};
