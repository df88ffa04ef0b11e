// The entry call: what the plug-in exports, asks the host and returns.
#include <gtest/gtest.h>

#include <algorithm>

#include "dynamic_library.h"
#include "host_context.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

namespace {

using zeqhost::HostCall;
using zeqhost::HostContext;
using zeqhost::HostedPlugin;
using zeqhost::HostSettings;
using zeqhost::LoadFailure;
using zeqhost::PluginLoadError;

// Opens the library directly, without creating an instance, and requires both exported entry names
// to resolve.
TEST(PluginEntry, ExportsBothEntryNames)
{
    zeqhost::DynamicLibrary library(ZEQ_PLUGIN_PATH);
    EXPECT_NE(library.symbol("VSTPluginMain"), nullptr);
    EXPECT_NE(library.symbol("main"), nullptr);
}

TEST(PluginEntry, AsksForMidiDuringTheEntryCall)
{
    HostContext host;
    // Constructing the wrapper runs only the entry call, with no effOpen, so any request logged
    // here was made during that call.
    HostedPlugin plugin(ZEQ_PLUGIN_PATH, host);
    const auto calls = host.calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const HostCall& call) {
        return call.opcode == audioMasterWantMidi && call.value == 1;
    }));
}

// With the host answering 0 to the version query, the entry must hand back no record, which the
// wrapper reports by throwing with NullEffect.
TEST(PluginEntry, DeclinesAHostThatAnswersNoVersion)
{
    HostSettings settings;
    settings.versionAnswer = 0;
    HostContext host(settings);
    try {
        HostedPlugin plugin(ZEQ_PLUGIN_PATH, host);
        // Reached only if construction succeeded despite the zero version.
        FAIL() << "the entry returned a record to a host without a version";
    } catch (const PluginLoadError& error) {
        EXPECT_EQ(error.failure(), LoadFailure::NullEffect) << error.what();
    }
}

}  // namespace
