// The handshake that keeps engine memory alive while a block uses it, without the audio thread
// ever waiting: the block announces itself, then looks whether it may touch the engine; the
// other side closes the gate, then waits until no block is in progress before it frees,
// resizes or zeroes anything. Both orders are sequentially consistent, so at least one side
// sees the other.
#pragma once

#include <atomic>

class BlockGate {
public:
    // Audio thread: true when the engine's memory may be used until leave().
    bool enter()
    {
        processing.store(true, std::memory_order_seq_cst);
        return ready.load(std::memory_order_seq_cst);
    }
    void leave() { processing.store(false, std::memory_order_release); }

    // Other threads. After close() and a true waitUntilIdle() no block uses the engine's memory
    // until open().
    void close() { ready.store(false, std::memory_order_seq_cst); }
    void open() { ready.store(true, std::memory_order_seq_cst); }
    bool isOpen() const { return ready.load(std::memory_order_acquire); }
    // Yields until the block in progress (if any) has ended; false when one is still running
    // after about a tenth of a second.
    bool waitUntilIdle() const;

private:
    std::atomic<bool> ready{false};
    std::atomic<bool> processing{false};
};
