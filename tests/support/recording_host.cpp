/*
 * The host callback is a static function with no user pointer, so the one live RecordingHost is
 * found through a process-wide atomic pointer. The constructor sets that pointer and the
 * destructor clears it. Each call is logged under the mutex and then answered: the version number,
 * a pointer to the time info, 1 for the MIDI, display, edit and automation opcodes, and 0
 * otherwise.
 */
#include "recording_host.h"

#include <atomic>
#include <cassert>

#include "vst/opcodes.h"

namespace {
std::atomic<RecordingHost*> activeHost{nullptr};
}

RecordingHost::RecordingHost()
{
    timeInfo.sampleRate = 44100.0;
    timeInfo.tempo = 120.0;
    timeInfo.timeSigNumerator = 4;
    timeInfo.timeSigDenominator = 4;
    // Answers as a host at 44.1 kHz, 120 BPM in 4/4, with tempo and musical position marked valid.
    timeInfo.flags = kVstTempoValid | kVstPpqPosValid;
    RecordingHost* expected = nullptr;
    // The pointer is installed only if none is active; a second host fails the assert in debug
    // builds and stays uninstalled.
    [[maybe_unused]] const bool installed = activeHost.compare_exchange_strong(expected, this);
    assert(installed && "one RecordingHost at a time");
}

RecordingHost::~RecordingHost()
{
    activeHost.store(nullptr);
}

audioMasterCallback RecordingHost::callback() const
{
    return &RecordingHost::dispatch;
}

intptr_t VSTCALLBACK RecordingHost::dispatch(AEffect* caller, int32_t opcode, int32_t index, intptr_t value, void*,
                                             float opt)
{
    RecordingHost* host = activeHost.load();
    // With no active host, every call answers 0 and nothing is logged.
    return host ? host->answer(caller, opcode, index, value, opt) : 0;
}

intptr_t RecordingHost::answer(const AEffect* caller, int32_t opcode, int32_t index, intptr_t value, float opt)
{
    std::lock_guard<std::mutex> lock(mutex);
    log.push_back({opcode, index, value, opt, caller});
    switch (opcode) {
    case audioMasterVersion:
        return versionAnswer;
    case audioMasterGetTime:
        // Points at this object's own field, so the plug-in reads whatever the test put there;
        // with answersTime off, the host has no time to give.
        return answersTime ? reinterpret_cast<intptr_t>(&timeInfo) : 0;
    case audioMasterWantMidi:
    case audioMasterUpdateDisplay:
    case audioMasterBeginEdit:
    case audioMasterEndEdit:
    case audioMasterAutomate:
        return 1;
    default:
        return 0;
    }
}

std::vector<HostCall> RecordingHost::calls() const
{
    std::lock_guard<std::mutex> lock(mutex);
    // Returns a copy taken under the lock, so a test can go through it while the plug-in keeps
    // calling.
    return log;
}

size_t RecordingHost::count(int32_t opcode) const
{
    std::lock_guard<std::mutex> lock(mutex);
    size_t n = 0;
    for (const HostCall& call : log)
        n += call.opcode == opcode ? 1 : 0;
    return n;
}

void RecordingHost::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
}

void RecordingHost::mark(int32_t index)
{
    std::lock_guard<std::mutex> lock(mutex);
    // A marker carries no caller.
    log.push_back({-1, index, 0, 0.0f});
}
