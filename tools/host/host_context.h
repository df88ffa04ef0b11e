// The host behind the callback: its answers, its transport, and the record of every call.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "host_call.h"
#include "transport.h"
#include "vst/opcodes.h"

namespace zeqhost {

struct HostSettings {
    int32_t versionAnswer = kVstVersion;  // what audioMasterVersion answers
    TransportSettings transport;
};

inline constexpr char kHostVendor[] = "Zeq Works";
inline constexpr char kHostProduct[] = "zeqhost";
inline constexpr int32_t kHostVendorVersion = 1;

class HostContext {
public:
    explicit HostContext(const HostSettings& settings = {});
    HostContext(const HostContext&) = delete;
    HostContext& operator=(const HostContext&) = delete;

    // Answers one callback and records it.
    intptr_t answer(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);

    void setSampleRate(double rate);
    void setBlockSize(int32_t frames) { blockSize_.store(frames, std::memory_order_relaxed); }
    // The calling thread is the audio thread from now on (the process level answers "realtime").
    void claimAudioThread() { audioThread_.store(std::this_thread::get_id()); }
    // Moves the transport on after a block; called on the audio thread.
    void advance(int32_t frames) { transport_.advance(frames); }

    std::vector<HostCall> calls() const;

private:
    HostSettings settings_;
    Transport transport_;
    std::atomic<double> sampleRate_{44100.0};
    std::atomic<int32_t> blockSize_{512};
    std::atomic<std::thread::id> audioThread_{};

    mutable std::mutex callsMutex_;
    std::vector<HostCall> calls_;
};

// What the host answers to audioMasterCanDo.
bool hostCanDo(const char* question);

}  // namespace zeqhost
