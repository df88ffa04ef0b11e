// A fixture holding the built plug-in, loaded and opened as a host does.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host_context.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

class LoadedPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        plugin = std::make_unique<zeqhost::HostedPlugin>(ZEQ_PLUGIN_PATH, host);
        plugin->dispatch(effOpen);
    }

    zeqhost::HostContext host;
    std::unique_ptr<zeqhost::HostedPlugin> plugin;  // closed before the host goes
};
