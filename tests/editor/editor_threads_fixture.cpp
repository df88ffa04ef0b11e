/*
 * Drives the product's effect through its dispatcher for the threading stresses. The constructor
 * installs the headless platform factory, builds the effect with a stateless host callback, and
 * points the editor at pictures decoded once. `callAlongside` starts threads that each run a step
 * with a rising counter until `stopCallers` raises a shared flag and joins them. The destructor
 * stops those threads before the effect is destroyed, so no caller can reach a freed effect, and
 * only then clears the factory.
 */
#include "editor_threads_fixture.h"

#include <utility>

#include "gui/core/platform_factory.h"
#include "vst/opcodes.h"
#include "window/decoded_once_pictures.h"

namespace {

intptr_t VSTCALLBACK lockFreeHost(AEffect*, int32_t opcode, int32_t, intptr_t, void*, float)
{
    // Answers the version query with a fixed number and every other opcode with 0. It keeps no
    // state, so host calls from any thread need no lock.
    return opcode == audioMasterVersion ? 2400 : 0;
}

}  // namespace

EditorThreadsFixture::EditorThreadsFixture(uint32_t startTick) : clock(startTick)
{
    // Installed before the effect is built, and cleared in the destructor only after the effect is
    // gone.
    setPlatformFactory(&windows);
    effect = std::make_unique<ZeqNimbar>(lockFreeHost);
    // Only the GUI thread opens and closes the window, so the shared pictures see one thread.
    static_cast<ZeqNimbarEditor*>(effect->getEditor())->setImageSource(&picturesDecodedOnce());
}

EditorThreadsFixture::~EditorThreadsFixture()
{
    // Joining first matters: a caller thread still running when `effect.reset()` runs would call
    // into a destroyed effect.
    stopCallers();
    effect.reset();
    setPlatformFactory(nullptr);
}

platform::Sleeper& EditorThreadsFixture::noPauses()
{
    struct NoPause final : platform::Sleeper {
        void sleepMs(uint32_t) override {}
    };
    // A single function-local instance shared by every test. Its pause does nothing, so sharing it
    // is harmless.
    static NoPause sleeper;
    return sleeper;
}

intptr_t EditorThreadsFixture::dispatch(int32_t opcode, intptr_t value, void* ptr)
{
    return effect->dispatcher(opcode, 0, value, ptr, 0.0f);
}

bool EditorThreadsFixture::openWindow()
{
    // `hostWindow`'s address stands for the parent window. Opening counts as successful only when
    // the dispatcher returns 1.
    return dispatch(effEditOpen, 0, &hostWindow) == 1;
}

void EditorThreadsFixture::idle()
{
    dispatch(effEditIdle);
}

void EditorThreadsFixture::closeWindow()
{
    dispatch(effEditClose);
}

void EditorThreadsFixture::mapController(uint8_t controller, int32_t tag)
{
    // The default sequentially consistent store pairs with the audio thread's reads of the same
    // byte.
    std::atomic_ref<uint8_t>(effect->getMidiMap()[controller]).store(static_cast<uint8_t>(tag));
}

void EditorThreadsFixture::sendController(ControllerMessage& message, uint8_t controller, uint8_t value)
{
    // `message.set` fills the caller's own message and returns the pointer the dispatcher receives
    // as the event list.
    dispatch(effProcessEvents, 0, message.set(controller, value));
}

void EditorThreadsFixture::callAlongside(std::function<void(uint32_t)> step)
{
    callers.emplace_back([this, step = std::move(step)] {
        // The flag is checked before each step, so a step in progress always finishes.
        // `stopCallers` waits for it through `join`.
        for (uint32_t k = 0; !stopping.load(std::memory_order_acquire); ++k)
            step(k);
    });
}

void EditorThreadsFixture::stopCallers()
{
    // The release store pairs with the callers' acquire loads.
    stopping.store(true, std::memory_order_release);
    for (std::thread& caller : callers)
        caller.join();
    callers.clear();
    // Reset after the joins, so threads started by a later `callAlongside` run again. No thread
    // remains to need a stronger order.
    stopping.store(false, std::memory_order_relaxed);
}
