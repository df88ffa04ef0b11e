/*
 * Implements the marks as lock-free atomics that any thread may set, and the one take that clears
 * them on the GUI thread. A tag sets one bit in an array of 32-bit words, the tempo and the two
 * displays ride on pending flags, and a preset name on one pointer. take exchanges every word,
 * flag and pointer back to empty and copies what it found into an EditorUpdates.
 */
#include "editor_notifications.h"

#include <cstring>

#include "model/preset_record.h"

EditorNotifications::~EditorNotifications()
{
    delete[] pendingName.load(std::memory_order_acquire);
}

void EditorNotifications::markTag(int32_t tag)
{
    if (tag < 0 || tag >= kTagCount)
        return;
    // Release: whoever takes the bit also sees the engine value written before it.
    words[tag / 32].fetch_or(uint32_t{1} << (tag % 32), std::memory_order_release);
}

void EditorNotifications::markTempoDisplay(float value)
{
    tempoValue.store(value, std::memory_order_relaxed);
    tempoPending.store(true, std::memory_order_release);
}

void EditorNotifications::postPresetName(const char* name)
{
    if (!name)
        return;
    // The zero-filled buffer is one longer than the kept size, so the copy stays terminated even
    // when the name fills all kPresetNameSize characters.
    auto* copy = new char[kPresetNameSize + 1]();
    std::memcpy(copy, name, strnlen(name, kPresetNameSize));
    // The text swapped out was never taken, so it is ours to free.
    delete[] pendingName.exchange(copy, std::memory_order_acq_rel);
}

EditorUpdates EditorNotifications::take()
{
    EditorUpdates updates;
    for (int w = 0; w < kWords; ++w) {
        const uint32_t bits = words[w].exchange(0, std::memory_order_acq_rel);
        // Example: tag 37 is word 1, bit 5; the bound on w * 32 + b skips the unused high bits of
        // the last word.
        for (int b = 0; b < 32 && w * 32 + b < kTagCount; ++b) {
            if (bits & (uint32_t{1} << b))
                updates.tags.set(static_cast<size_t>(w * 32 + b));
        }
    }
    if (tempoPending.exchange(false, std::memory_order_acq_rel))
        updates.tempoDisplay = tempoValue.load(std::memory_order_relaxed);
    updates.delayGraph = delayGraphPending.exchange(false, std::memory_order_acq_rel);
    updates.modFreqDisplay = modFreqPending.exchange(false, std::memory_order_acq_rel);
    if (char* name = pendingName.exchange(nullptr, std::memory_order_acq_rel)) {
        updates.presetName.emplace(name);
        delete[] name;
    }
    return updates;
}
