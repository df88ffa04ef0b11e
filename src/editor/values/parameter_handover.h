// Decides where the effect's parameter notifications are carried out. The thread that opened the
// window runs them at once; any other thread (a host thread, the audio thread) must not touch a
// control, so it only leaves them for the GUI thread's idle. Most notifications need only their
// tag (the rows re-read the engine); two are events the engine keeps no value for: a MIDI event,
// which lights the MIDI lamp, and a tap-pad press or release, which also needs the tick it came
// at. Those wait here, the pad's in a small lock-free ring. Nothing here waits or allocates.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "editor_notifications.h"

class ParameterHandover {
public:
    ParameterHandover();
    ParameterHandover(const ParameterHandover&) = delete;
    ParameterHandover& operator=(const ParameterHandover&) = delete;

    // The calling thread opens the window and is the GUI thread from now on; pad events left from
    // before belong to no window and are dropped.
    void attach();
    // Any thread.
    bool onGuiThread() const { return guiThread.load(std::memory_order_acquire) == std::this_thread::get_id(); }

    // Any thread: the notification of tag, for the next idle. A tag's mark goes to marks; a pad
    // event is kept with its value and tick, and with the ring full dropped rather than waited for.
    void defer(int32_t tag, float value, uint32_t tick, EditorNotifications& marks);
    // GUI thread: whether a MIDI event came since the last call.
    bool takeMidiEvent() { return midiEvent.exchange(false, std::memory_order_acq_rel); }
    // GUI thread: the oldest pad event not yet taken, if any.
    bool takeTapPad(float& value, uint32_t& tick);
    // GUI thread: the pad events not yet taken, oldest first, to apply(value, tick), at most one
    // ringful. Applying an event takes longer than sending one, so events that keep coming while
    // the ring is emptied wait for the next call instead of holding the GUI thread here for ever.
    template <class Apply>
    void takeTapPads(Apply&& apply)
    {
        float value = 0.0f;
        uint32_t tick = 0;
        for (uint32_t taken = 0; taken < kSlots && takeTapPad(value, tick); ++taken)
            apply(value, tick);
    }

    // How many pad events wait at most.
    static constexpr uint32_t kSlots = 32;

private:
    void deferTapPad(float value, uint32_t tick);

    struct Slot {
        // Which lap of the ring the slot is ready for: pos when free to write, pos + 1 when written.
        std::atomic<uint32_t> turn{0};
        std::atomic<float> value{0.0f};
        std::atomic<uint32_t> tick{0};
    };
    static_assert(std::atomic<std::thread::id>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                      std::atomic<uint32_t>::is_always_lock_free &&
                      std::atomic<float>::is_always_lock_free,
                  "the audio thread's notifications must never wait");

    std::atomic<std::thread::id> guiThread{};
    std::atomic<bool> midiEvent{false};
    Slot slots[kSlots];
    std::atomic<uint32_t> writePos{0};
    std::atomic<uint32_t> readPos{0};
};
