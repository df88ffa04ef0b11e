/*
 * Polls the flag enter() sets and leave() clears, yielding between looks, and gives up after 100
 * ms rather than waiting forever.
 */
#include "block_gate.h"

#include <chrono>
#include <thread>

bool BlockGate::waitUntilIdle() const
{
    constexpr auto kPatience = std::chrono::milliseconds(100);
    const auto start = std::chrono::steady_clock::now();
    while (processing.load(std::memory_order_seq_cst)) {
        if (std::chrono::steady_clock::now() - start > kPatience)
            return false;
        std::this_thread::yield();
    }
    return true;
}
