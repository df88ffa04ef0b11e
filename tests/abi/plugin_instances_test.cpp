// Hosts load a plug-in several times, one after another and side by side.
#include <gtest/gtest.h>

#include "effect_session.h"
#include "host_context.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

namespace {

using zeqhost::EffectSession;
using zeqhost::HostContext;
using zeqhost::HostedPlugin;

TEST(PluginInstances, LoadAgainAfterUnloading)
{
    // Each round gets a fresh host and instance, so the second round shows that unloading leaves
    // nothing that changes what the next load reports.
    for (int round = 0; round < 2; ++round) {
        HostContext host;
        HostedPlugin plugin(ZEQ_PLUGIN_PATH, host);
        plugin.dispatch(effOpen);
        EXPECT_EQ(plugin.text(effGetEffectName), "Zeq Nimbar Polyrepeat") << "round " << round;
        EXPECT_EQ(plugin.effect().numParams, 216) << "round " << round;
        EXPECT_FALSE(host.calls().empty()) << "round " << round;
    }
}

TEST(PluginInstances, SideBySideKeepTheirOwnStateAndHost)
{
    HostContext hostA;
    HostContext hostB;
    HostedPlugin a(ZEQ_PLUGIN_PATH, hostA);
    HostedPlugin b(ZEQ_PLUGIN_PATH, hostB);
    // Distinct record addresses mean each instance has its own state, not a shared one.
    ASSERT_NE(&a.effect(), &b.effect());
    EXPECT_FALSE(hostA.calls().empty());
    EXPECT_FALSE(hostB.calls().empty());
    a.dispatch(effOpen);
    b.dispatch(effOpen);

    const float before = b.getParameter(1);
    // Picks a value far from B's current one, e.g. 0.3 gives 0.875, so a write leaking from A into
    // B would show.
    const float other = before > 0.5f ? 0.125f : 0.875f;
    a.setParameter(1, other);
    EXPECT_FLOAT_EQ(a.getParameter(1), other);
    EXPECT_FLOAT_EQ(b.getParameter(1), before);

    // Whatever B asks of its host while it runs must not land with A's host.
    const std::size_t callsOfA = hostA.calls().size();
    {
        // The session is scoped so B's processing, and its teardown, finish before A's host log is
        // checked again.
        EffectSession session(b, 44100.0, 256);
        session.applySets(std::vector<zeqhost::ParameterSet>{{1, other}});
        std::vector<float> in(256, 0.25f), left(256), right(256);
        for (int block = 0; block < 8; ++block)
            session.process(in.data(), in.data(), left.data(), right.data(), 256);
    }
    EXPECT_EQ(hostA.calls().size(), callsOfA);
}

}  // namespace
