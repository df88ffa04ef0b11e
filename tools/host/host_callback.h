// The one callback every loaded plug-in gets, and how it finds the host a call is meant for.
// The callback carries no user pointer, and during the entry call the plug-in's record is not
// known yet, so calls are routed by AEffect* once it is attached and to the host that is
// loading a plug-in before that.
#pragma once

#include <cstdint>
#include <mutex>

#include "vst/aeffect.h"

namespace zeqhost {

class HostContext;

intptr_t VSTCALLBACK hostCallback(AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                  float opt);

// While alive, calls from unknown records (null during the entry call) go to `host`.
// Loads are serialised: one scope at a time in the process.
class LoadingScope {
public:
    explicit LoadingScope(HostContext& host);
    ~LoadingScope();
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    std::lock_guard<std::mutex> serialise_;
};

// Routes calls that carry `effect` to `host` until detached.
void attachEffect(AEffect* effect, HostContext& host);
void detachEffect(AEffect* effect);

}  // namespace zeqhost
