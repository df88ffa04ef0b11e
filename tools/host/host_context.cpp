/*
 * Holds the answers the host gives to plug-in callbacks. answer first appends each call to a
 * mutex-guarded record, then answers from the settings, the transport, and sample rate, block size
 * and audio-thread values that setters store atomically. calls() hands out a copy of the record
 * under the same mutex, so it can be read while callbacks continue.
 */
#include "host_context.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zeqhost {

namespace {

// audioMasterGetCurrentProcessLevel answers.
constexpr intptr_t kProcessLevelUser = 1;
constexpr intptr_t kProcessLevelRealtime = 2;

intptr_t copyAnswer(void* ptr, const char* text)
{
    if (!ptr)
        return 0;
    auto* out = static_cast<char*>(ptr);
    // Clamps the copy to kVstMaxVendorStrLen - 1 bytes so the terminator still fits in a buffer of
    // that size; "Zeq Works" copies 9 bytes plus a 0.
    std::size_t length = std::min<std::size_t>(std::strlen(text), kVstMaxVendorStrLen - 1);
    std::memcpy(out, text, length);
    out[length] = 0;
    return 1;
}

}  // namespace

bool hostCanDo(const char* question)
{
    if (!question)
        return false;
    static constexpr std::string_view kCanDo[] = {"sendVstEvents",    "sendVstMidiEvent",    "sendVstTimeInfo",
                                                  "receiveVstEvents", "receiveVstMidiEvent", "sizeWindow"};
    // An exact, case-sensitive match against the six names; a null question is answered false.
    return std::find(std::begin(kCanDo), std::end(kCanDo), std::string_view(question)) != std::end(kCanDo);
}

HostContext::HostContext(const HostSettings& settings) : settings_(settings), transport_(settings.transport) {}

void HostContext::setSampleRate(double rate)
{
    sampleRate_.store(rate, std::memory_order_relaxed);
    transport_.setSampleRate(rate);
}

intptr_t HostContext::answer(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt)
{
    {
        std::lock_guard lock(callsMutex_);
        // The sequence number is taken from the record's size under the lock, so numbers run 0, 1,
        // 2 in the order callbacks arrive, across threads.
        HostCall call{calls_.size(), opcode, index, value, opt, {}};
        if (opcode == audioMasterCanDo && ptr)
            call.text = static_cast<const char*>(ptr);
        calls_.push_back(std::move(call));
    }

    switch (opcode) {
    case audioMasterVersion:
        return settings_.versionAnswer;
    case audioMasterGetTime:
        // The transport's time info is returned as a pointer carried in the integer result.
        return reinterpret_cast<intptr_t>(transport_.timeInfo());
    case audioMasterWantMidi:
        return 1;
    case audioMasterGetSampleRate:
        // The rate is truncated to an integer: 48000.7 is answered as 48000.
        return static_cast<intptr_t>(sampleRate_.load(std::memory_order_relaxed));
    case audioMasterGetBlockSize:
        return blockSize_.load(std::memory_order_relaxed);
    case audioMasterGetCurrentProcessLevel:
        // Before claimAudioThread, the stored default id matches no running thread, so every
        // thread gets the user level.
        return audioThread_.load() == std::this_thread::get_id() ? kProcessLevelRealtime : kProcessLevelUser;
    case audioMasterGetVendorString:
        return copyAnswer(ptr, kHostVendor);
    case audioMasterGetProductString:
        return copyAnswer(ptr, kHostProduct);
    case audioMasterGetVendorVersion:
        return kHostVendorVersion;
    case audioMasterCanDo:
        return hostCanDo(static_cast<const char*>(ptr)) ? 1 : 0;
    case audioMasterUpdateDisplay:
        return 1;
    default:
        // Automate, begin/end edit and idle are only recorded; the rest is not offered.
        return 0;
    }
}

std::vector<HostCall> HostContext::calls() const
{
    std::lock_guard lock(callsMutex_);
    return calls_;
}

}  // namespace zeqhost
