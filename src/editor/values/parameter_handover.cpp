#include "parameter_handover.h"

#include "model/param_tag.h"

ParameterHandover::ParameterHandover()
{
    for (uint32_t i = 0; i < kSlots; ++i)
        slots[i].turn.store(i, std::memory_order_relaxed);
}

void ParameterHandover::attach()
{
    guiThread.store(std::this_thread::get_id(), std::memory_order_release);
    takeTapPads([](float, uint32_t) {});
    midiEvent.store(false, std::memory_order_relaxed);
}

void ParameterHandover::defer(int32_t tag, float value, uint32_t tick, EditorNotifications& marks)
{
    if (tag == kTapPad)
        deferTapPad(value, tick);
    else if (tag == kMIDIEvents)
        midiEvent.store(true, std::memory_order_release);
    else
        marks.markTag(tag);
}

void ParameterHandover::deferTapPad(float value, uint32_t tick)
{
    // A bounded multi-producer ring: a producer claims a position, fills its slot and hands it
    // over by the slot's turn, so the reader never sees a half-written event.
    uint32_t pos = writePos.load(std::memory_order_relaxed);
    for (;;) {
        Slot& slot = slots[pos % kSlots];
        const uint32_t turn = slot.turn.load(std::memory_order_acquire);
        const auto lag = static_cast<int32_t>(turn - pos);
        if (lag == 0) {
            if (writePos.compare_exchange_weak(pos, pos + 1, std::memory_order_relaxed))
                break;
        } else if (lag < 0) {
            return;  // full: the reader is a whole ring behind
        } else {
            pos = writePos.load(std::memory_order_relaxed);
        }
    }
    Slot& slot = slots[pos % kSlots];
    slot.value.store(value, std::memory_order_relaxed);
    slot.tick.store(tick, std::memory_order_relaxed);
    slot.turn.store(pos + 1, std::memory_order_release);
}

bool ParameterHandover::takeTapPad(float& value, uint32_t& tick)
{
    const uint32_t pos = readPos.load(std::memory_order_relaxed);
    Slot& slot = slots[pos % kSlots];
    if (slot.turn.load(std::memory_order_acquire) != pos + 1)
        return false;
    value = slot.value.load(std::memory_order_relaxed);
    tick = slot.tick.load(std::memory_order_relaxed);
    readPos.store(pos + 1, std::memory_order_relaxed);
    // Free for the producer one lap on.
    slot.turn.store(pos + kSlots, std::memory_order_release);
    return true;
}
