// A VST 2.4 plug-in loaded as a host loads it: library, entry call, record check; closed with
// effClose before the library is unloaded.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "vst/aeffect.h"

namespace zeqhost {

class DynamicLibrary;
class HostContext;

enum class LoadFailure {
    LibraryNotLoaded,
    NoEntry,     // exports neither VSTPluginMain nor main
    NullEffect,  // the entry declined, e.g. because the host is too old
    BadMagic,
};

class PluginLoadError : public std::runtime_error {
public:
    PluginLoadError(LoadFailure failure, const std::string& message)
        : std::runtime_error(message), failure_(failure)
    {
    }
    LoadFailure failure() const { return failure_; }

private:
    LoadFailure failure_;
};

class HostedPlugin {
public:
    // Throws PluginLoadError. `host` answers this plug-in's callbacks and must outlive it.
    HostedPlugin(const std::string& path, HostContext& host);
    // A plug-in linked into this program, entered the same way.
    HostedPlugin(VstPluginEntry entry, HostContext& host);
    ~HostedPlugin();
    HostedPlugin(const HostedPlugin&) = delete;
    HostedPlugin& operator=(const HostedPlugin&) = delete;

    AEffect& effect() { return *effect_; }
    HostContext& host() { return host_; }

    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr,
                      float opt = 0.0f);
    // A string request into a zeroed buffer of `bufferSize` bytes, read back up to its terminator
    // (or the end of the buffer, should the plug-in not terminate it).
    struct TextAnswer {
        intptr_t result;
        std::string text;
    };
    TextAnswer textRequest(int32_t opcode, int32_t index, intptr_t value, std::size_t bufferSize);
    std::string text(int32_t opcode, int32_t index = 0, std::size_t bufferSize = 256)
    {
        return textRequest(opcode, index, 0, bufferSize).text;
    }

    // The record's parameter entries, as a host's automation uses them.
    void setParameter(int32_t index, float value) { effect_->setParameter(effect_, index, value); }
    float getParameter(int32_t index) { return effect_->getParameter(effect_, index); }

private:
    void enter(VstPluginEntry entry, const std::string& path);

    std::unique_ptr<DynamicLibrary> library_;
    HostContext& host_;
    AEffect* effect_ = nullptr;
};

}  // namespace zeqhost
