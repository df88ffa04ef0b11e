// Changes the effect reports to its editor from any thread (host, audio, GUI). Nothing here
// touches a control and nothing waits: marks are lock-free atomic bits and flags, and a preset
// name travels as a whole text handed over by one pointer exchange. The editor's idle, on the
// GUI thread, takes what is pending and applies it.
#pragma once

#include <atomic>
#include <cstdint>

#include "editor_updates.h"
#include "model/param_tag.h"

class EditorNotifications {
public:
    EditorNotifications() = default;
    // Frees a name that no idle took.
    ~EditorNotifications();
    EditorNotifications(const EditorNotifications&) = delete;
    EditorNotifications& operator=(const EditorNotifications&) = delete;

    // Any thread, the audio thread included: tags outside the set are ignored.
    void markTag(int32_t tag);
    void markTempoDisplay(float tempoValue);
    void markDelayGraph() { delayGraphPending.store(true, std::memory_order_release); }
    void markModFreqDisplay() { modFreqPending.store(true, std::memory_order_release); }
    void markControllerActivity(uint32_t tick) { controllerTick.store(tick, std::memory_order_relaxed); }
    uint32_t lastControllerTick() const { return controllerTick.load(std::memory_order_relaxed); }

    // Host and GUI threads only (it allocates the copy): the newest name replaces one not yet
    // taken. At most 24 characters are kept; null is ignored.
    void postPresetName(const char* name);

    // GUI thread: everything marked since the last take, cleared as it is taken.
    EditorUpdates take();

private:
    static constexpr int kWords = (kTagCount + 31) / 32;
    static_assert(std::atomic<uint32_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                      std::atomic<float>::is_always_lock_free && std::atomic<char*>::is_always_lock_free,
                  "the audio thread's marks must never wait");

    std::atomic<uint32_t> words[kWords] = {};
    std::atomic<float> tempoValue{0.0f};
    std::atomic<bool> tempoPending{false};
    std::atomic<bool> delayGraphPending{false};
    std::atomic<bool> modFreqPending{false};
    std::atomic<uint32_t> controllerTick{0};
    std::atomic<char*> pendingName{nullptr};
};
