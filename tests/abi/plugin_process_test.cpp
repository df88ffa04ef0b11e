// Blocks as hosts send them: rates, block sizes, with and without time info.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "effect_session.h"
#include "host_context.h"
#include "hosted_plugin.h"
#include "vst/opcodes.h"

namespace {

using zeqhost::EffectSession;
using zeqhost::HostContext;
using zeqhost::HostedPlugin;
using zeqhost::HostSettings;

// One host setup: the rate passed to the session, frames per process call, and whether the host
// answers time-info requests.
struct ProcessCase {
    double sampleRate;
    int32_t blockSize;
    bool answersTime;
};

void PrintTo(const ProcessCase& c, std::ostream* out)
{
    *out << c.sampleRate << " Hz, blocks of " << c.blockSize << (c.answersTime ? ", time info" : ", no time info");
}

class PluginProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(PluginProcess, TurnsASignalIntoFiniteOutput)
{
    const ProcessCase& c = GetParam();
    HostSettings settings;
    // With this false, the host gives no transport information, so the plug-in must process
    // without tempo or position from the host.
    settings.transport.answersTime = c.answersTime;
    HostContext host(settings);
    HostedPlugin plugin(ZEQ_PLUGIN_PATH, host);
    plugin.dispatch(effOpen);
    EffectSession session(plugin, c.sampleRate, c.blockSize);

    // Half a second of a decaying tone with a click at the start.
    std::vector<float> in(static_cast<std::size_t>(c.blockSize)), left(in.size()), right(in.size());
    // The loop steps in whole blocks, so it can run past half a second: at 48000 Hz in blocks of
    // 333 the total of 24000 takes 73 blocks, 24309 frames.
    const auto total = static_cast<std::size_t>(c.sampleRate / 2);
    std::size_t nonFinite = 0;
    for (std::size_t at = 0; at < total; at += in.size()) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            const double t = static_cast<double>(at + i) / c.sampleRate;
            // Sample 0 is a full-scale click; after that a sine at 2200 rad/s decays by e^-4t,
            // down to about 0.135 of its start at half a second.
            in[i] = (at + i == 0) ? 1.0f : static_cast<float>(0.5 * std::exp(-4.0 * t) * std::sin(2200.0 * t));
        }
        // The same buffer feeds both inputs, so the plug-in sees an identical left and right
        // signal.
        session.process(in.data(), in.data(), left.data(), right.data(), c.blockSize);
        for (std::size_t i = 0; i < in.size(); ++i)
            nonFinite += !std::isfinite(left[i]) + !std::isfinite(right[i]);
    }
    EXPECT_EQ(nonFinite, 0u);
}

// Covers a one-frame block, an odd size that is not a power of two, and both time-info answers.
INSTANTIATE_TEST_SUITE_P(Table, PluginProcess,
                         ::testing::Values(ProcessCase{44100.0, 512, true}, ProcessCase{44100.0, 512, false},
                                           ProcessCase{96000.0, 4096, true}, ProcessCase{22050.0, 1, true},
                                           ProcessCase{48000.0, 333, false}));

}  // namespace
