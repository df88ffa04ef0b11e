/*
 * Loads a plug-in library, finds its entry point, calls it with the shared host callback, and
 * checks the record it returns. enter runs the entry call inside a LoadingScope and attaches the
 * record to the host before that scope ends. The destructor sends effClose, then detaches the
 * record. The library is unloaded only after that, because library_ is destroyed after the
 * destructor body.
 */
#include "hosted_plugin.h"

#include <vector>

#include "dynamic_library.h"
#include "host_callback.h"
#include "vst/opcodes.h"

namespace zeqhost {

namespace {

std::unique_ptr<DynamicLibrary> openLibrary(const std::string& path)
{
    try {
        return std::make_unique<DynamicLibrary>(path);
    } catch (const std::runtime_error& error) {
        // The library's runtime_error is rethrown as a load error of kind LibraryNotLoaded,
        // keeping its message.
        throw PluginLoadError(LoadFailure::LibraryNotLoaded, error.what());
    }
}

VstPluginEntry findEntry(const DynamicLibrary& library, const std::string& path)
{
    // VSTPluginMain is tried first; main is used only when it is absent.
    void* entry = library.symbol("VSTPluginMain");
    if (!entry)
        entry = library.symbol("main");
    if (!entry)
        throw PluginLoadError(LoadFailure::NoEntry, path + " exports neither VSTPluginMain nor main");
    return reinterpret_cast<VstPluginEntry>(entry);
}

}  // namespace

HostedPlugin::HostedPlugin(const std::string& path, HostContext& host) : library_(openLibrary(path)), host_(host)
{
    enter(findEntry(*library_, path), path);
}

HostedPlugin::HostedPlugin(VstPluginEntry entry, HostContext& host) : host_(host)
{
    enter(entry, "the linked plug-in");
}

void HostedPlugin::enter(VstPluginEntry entry, const std::string& path)
{
    {
        // While the scope lives, callbacks made from inside the entry call, which carry no record
        // yet, reach host_.
        LoadingScope loading(host_);
        effect_ = entry(hostCallback);
        // The record is attached inside the scope, so there is no moment where calls carrying it
        // go unrouted. A record with the wrong magic is never attached.
        if (effect_ && effect_->magic == kEffectMagic)
            attachEffect(effect_, host_);
    }
    if (!effect_)
        throw PluginLoadError(LoadFailure::NullEffect, path + ": the entry returned no plug-in");
    if (effect_->magic != kEffectMagic)
        throw PluginLoadError(LoadFailure::BadMagic, path + ": the record's magic is not 'VstP'");
}

HostedPlugin::~HostedPlugin()
{
    // effClose is sent before detaching, so callbacks the plug-in makes while closing still reach
    // the host.
    effect_->dispatcher(effect_, effClose, 0, 0, nullptr, 0.0f);
    detachEffect(effect_);
}

intptr_t HostedPlugin::dispatch(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt)
{
    return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

HostedPlugin::TextAnswer HostedPlugin::textRequest(int32_t opcode, int32_t index, intptr_t value,
                                                   std::size_t bufferSize)
{
    std::vector<char> buffer(bufferSize, 0);
    intptr_t result = dispatch(opcode, index, value, buffer.data());
    std::size_t length = 0;
    // The scan stops at the first 0 or at the end of the buffer, so an unterminated answer of 256
    // bytes yields all 256 bytes.
    while (length < buffer.size() && buffer[length] != 0)
        ++length;
    return TextAnswer{result, std::string(buffer.data(), length)};
}

}  // namespace zeqhost
