/*
 * Routes each plug-in callback to a HostContext through one process-wide table. attachEffect and
 * detachEffect add and remove AEffect* to host pairs. LoadingScope names the host that takes calls
 * whose record is not in the table. findHost checks the table first and falls back to the loading
 * host; with neither, the callback answers 0.
 */
#include "host_callback.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host_context.h"

namespace zeqhost {

namespace {

struct Routes {
    std::mutex mutex;
    std::vector<std::pair<AEffect*, HostContext*>> attached;
    HostContext* loading = nullptr;
};

Routes& routes()
{
    static Routes instance;
    return instance;
}

std::mutex& loadMutex()
{
    // A separate mutex from the routes one: a load holds it for the whole entry call, while
    // callbacks made during that call lock the routes mutex. Holding the non-recursive routes
    // mutex instead would deadlock the first callback.
    static std::mutex instance;
    return instance;
}

HostContext* findHost(AEffect* effect)
{
    Routes& r = routes();
    std::lock_guard lock(r.mutex);
    // A null record skips the table and goes straight to the loading host. An attached record wins
    // over the loading host.
    if (effect) {
        auto it = std::find_if(r.attached.begin(), r.attached.end(),
                               [&](const auto& route) { return route.first == effect; });
        if (it != r.attached.end())
            return it->second;
    }
    return r.loading;
}

}  // namespace

intptr_t VSTCALLBACK hostCallback(AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                  float opt)
{
    HostContext* host = findHost(effect);
    return host ? host->answer(opcode, index, value, ptr, opt) : 0;
}

// serialise_ is initialised before the body runs, so a second scope blocks here until the first
// one is destroyed.
LoadingScope::LoadingScope(HostContext& host) : serialise_(loadMutex())
{
    Routes& r = routes();
    std::lock_guard lock(r.mutex);
    r.loading = &host;
}

LoadingScope::~LoadingScope()
{
    Routes& r = routes();
    std::lock_guard lock(r.mutex);
    r.loading = nullptr;
}

void attachEffect(AEffect* effect, HostContext& host)
{
    Routes& r = routes();
    std::lock_guard lock(r.mutex);
    r.attached.emplace_back(effect, &host);
}

void detachEffect(AEffect* effect)
{
    Routes& r = routes();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.attached, [&](const auto& route) { return route.first == effect; });
}

}  // namespace zeqhost
