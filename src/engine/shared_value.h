// Values that one thread writes and another reads without a lock: relaxed atomics,
// laid out exactly like the plain values they hold.
#pragma once

#include <atomic>
#include <cstdint>

constexpr int kTapCount = 8;

template <typename T>
class Shared {
public:
    constexpr Shared() : value(T{}) {}
    constexpr explicit Shared(T initial) : value(initial) {}
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T load() const { return value.load(std::memory_order_relaxed); }
    void store(T newValue) { value.store(newValue, std::memory_order_relaxed); }
    T exchange(T newValue) { return value.exchange(newValue, std::memory_order_acq_rel); }
    // The value, leaving empty behind; the exchange, a locked instruction that waits for every
    // store before it, runs only when there is something to take.
    T take(T empty) { return value.load(std::memory_order_relaxed) == empty ? empty : exchange(empty); }
    T fetchOr(T bits) { return value.fetch_or(bits, std::memory_order_acq_rel); }
    // Raises the value to candidate unless it already holds at least as much (a NaN never wins).
    void raiseTo(T candidate)
    {
        T current = value.load(std::memory_order_relaxed);
        while (current < candidate && !value.compare_exchange_weak(current, candidate, std::memory_order_relaxed)) {
        }
    }

private:
    std::atomic<T> value;
    static_assert(std::atomic<T>::is_always_lock_free);
};

using SharedFloat = Shared<float>;
using SharedInt = Shared<int32_t>;
using SharedMask = Shared<uint32_t>;

// A 16-byte aligned block of lanes: eight taps, or the four master lanes.
template <int N>
struct alignas(16) SharedLanes {
    Shared<float> lane[N];

    float load(int i) const { return lane[i].load(); }
    void store(int i, float v) { lane[i].store(v); }
    void fill(float v)
    {
        for (Shared<float>& l : lane)
            l.store(v);
    }
    // Copies every lane into a plain aligned block the audio loop can load as vectors.
    void copyTo(float* out) const
    {
        for (int i = 0; i < N; ++i)
            out[i] = lane[i].load();
    }
};

using TapLanes = SharedLanes<kTapCount>;
using MasterLanes = SharedLanes<4>;

template <int N>
struct SharedInts {
    Shared<int32_t> lane[N];

    int32_t load(int i) const { return lane[i].load(); }
    void store(int i, int32_t v) { lane[i].store(v); }
};

using TapInts = SharedInts<kTapCount>;

static_assert(sizeof(TapLanes) == 32 && alignof(TapLanes) == 16);
