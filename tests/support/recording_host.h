// A host callback that answers like a real host and records every call the plug-in makes.
// One recorder is active at a time (the callback carries no user pointer of its own).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "vst/aeffect.h"
#include "vst/vst_time_info.h"

struct HostCall {
    int32_t opcode;
    int32_t index;
    intptr_t value;
    float opt;
    // The plug-in that called, for a test that runs two on one recorder.
    const AEffect* caller = nullptr;
};

class RecordingHost {
public:
    RecordingHost();
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    audioMasterCallback callback() const;

    std::vector<HostCall> calls() const;
    size_t count(int32_t opcode) const;
    void clear();
    // Appends a marker to the call log (opcode -1), so tests can order other events against host calls.
    void mark(int32_t index);

    intptr_t versionAnswer = 2400;
    VstTimeInfo timeInfo{};
    bool answersTime = true;

private:
    static intptr_t VSTCALLBACK dispatch(AEffect* effect, int32_t opcode, int32_t index, intptr_t value,
                                         void* ptr, float opt);
    intptr_t answer(const AEffect* caller, int32_t opcode, int32_t index, intptr_t value, float opt);

    mutable std::mutex mutex;
    std::vector<HostCall> log;
};
