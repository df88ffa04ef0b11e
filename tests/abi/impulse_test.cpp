// The built plug-in, driven through its parameters as a host drives it: where an impulse's echo
// lands in each timing mode, how loud and on which side, how a delay edit fades, and what
// nonsense in the audio or the parameters does to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "effect_session.h"
#include "host_context.h"
#include "hosted_plugin.h"
#include "model/param_tag.h"
#include "vst/opcodes.h"

namespace {

using zeqhost::EffectSession;
using zeqhost::HostContext;
using zeqhost::HostedPlugin;
using zeqhost::HostSettings;

constexpr int32_t kBlock = 512;

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;
    explicit Stereo(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t frames() const { return left.size(); }
};

Stereo impulseAt(size_t frames, size_t at, bool rightToo = true)
{
    Stereo s(frames);
    s.left[at] = 1.0f;
    if (rightToo)
        s.right[at] = 1.0f;
    return s;
}

size_t loudest(const std::vector<float>& channel)
{
    return static_cast<size_t>(std::max_element(channel.begin(), channel.end(),
                                                [](float a, float b) { return std::fabs(a) < std::fabs(b); }) -
                               channel.begin());
}

class PluginAudio : public ::testing::Test {
protected:
    void open(double rate = 44100.0, double hostTempo = 120.0)
    {
        HostSettings settings;
        settings.transport.tempo = hostTempo;
        host = std::make_unique<HostContext>(settings);
        plugin = std::make_unique<HostedPlugin>(ZEQ_PLUGIN_PATH, *host);
        plugin->dispatch(effOpen);
        session = std::make_unique<EffectSession>(*plugin, rate, kBlock);
        sampleRate = rate;
    }

    void TearDown() override
    {
        session.reset();
        plugin.reset();
    }

    void set(int32_t index, float value) { plugin->setParameter(index, value); }

    // Power on, unity input and output, wet only, TIME mode, no modulation, feedback or reverb,
    // every tap off and neutral: unity gain, normal stereo, centred, no filter, no drive.
    void quietMix()
    {
        set(kOnOff, 1.0f);
        set(kInputGain, 0.5f);
        set(kOutputGain, 0.5f);
        set(kOutputMix, 1.0f);
        set(kTimeTempoSync, 0.0f);
        set(kActiveMod, 0.0f);
        set(kActiveRev, 0.0f);
        set(kActiveFB, 0.0f);
        set(kModeFB, 0.0f);
        for (int tap = 0; tap < 8; ++tap) {
            set(kOnOffTap0 + tap, 0.0f);
            set(kAmtTap0 + tap, 0.0f);
            set(kTapToFB0 + tap, 0.0f);
            set(kGainTap0 + tap, 0.5f);
            set(kWidthTap0 + tap, 0.875f);
            set(kPanTap0 + tap, 0.5f);
            set(kActiveFilter0 + tap, 0.0f);
            set(kActiveDrv0 + tap, 0.0f);
            set(kActiveRev0 + tap, 0.0f);
        }
    }

    Stereo run(const Stereo& in)
    {
        Stereo out(in.frames());
        for (size_t at = 0; at < in.frames(); at += kBlock) {
            const auto frames = static_cast<int32_t>(std::min<size_t>(kBlock, in.frames() - at));
            session->process(&in.left[at], &in.right[at], &out.left[at], &out.right[at], frames);
        }
        return out;
    }

    // Past the fade a delay edit starts (half a second of silence, half a second of rise) and
    // the smoothing of every gain.
    void settle() { run(Stereo(static_cast<size_t>(1.3 * sampleRate))); }

    std::unique_ptr<HostContext> host;
    std::unique_ptr<HostedPlugin> plugin;
    std::unique_ptr<EffectSession> session;
    double sampleRate = 44100.0;
};

// Gains smoothed in single precision settle within a few 1e-5 of their targets.
constexpr float kSettled = 5e-4f;

TEST_F(PluginAudio, TimeModeTapAt250MsEchoesAtSample11025)
{
    open(44100.0);
    quietMix();
    set(kOnOffTap0, 1.0f);
    set(kGainTap0, 0.25f);  // 4 x 0.25^2 = 0.25
    set(kDelayTimeTap0, 250.0f / 8000.0f);
    settle();
    const Stereo out = run(impulseAt(12000, 0));
    EXPECT_NEAR(static_cast<double>(loudest(out.left)), 11025.0, 1.0);
    EXPECT_NEAR(out.left[loudest(out.left)], 0.25f, kSettled);
    EXPECT_NEAR(out.right[loudest(out.left)], 0.25f, kSettled);
}

// Three eighth notes at the plug-in's 120 BPM: 3 x 11025 samples.
TEST_F(PluginAudio, NoteModeLandsOnThePluginsGrid)
{
    open(44100.0, 97.0);
    quietMix();
    set(kTimeTempoSync, 0.5f);
    set(kCurrentTempo, (120.0f - 30.0f) / 320.0f);
    set(kCurrentNote, 7.0f / 16.0f);  // "8"
    set(kOnOffTap0, 1.0f);
    set(kDelayTimeTap0, 33075.0f / 352800.0f);
    settle();
    const Stereo out = run(impulseAt(34000, 0));
    EXPECT_NEAR(static_cast<double>(loudest(out.left)), 33075.0, 1.0);
    EXPECT_NEAR(out.left[loudest(out.left)], 1.0f, kSettled);
}

// Three eighth notes at the host's 100 BPM: 3 x 13230 samples, whatever the plug-in's tempo.
TEST_F(PluginAudio, SyncModeLandsOnTheHostsGrid)
{
    open(44100.0, 100.0);
    quietMix();
    set(kCurrentTempo, (120.0f - 30.0f) / 320.0f);
    set(kCurrentNote, 7.0f / 16.0f);
    set(kTimeTempoSync, 1.0f);
    set(kOnOffTap0, 1.0f);
    set(kDelayTimeTap0, 39690.0f / 352800.0f);
    settle();
    const Stereo out = run(impulseAt(40000, 0));
    EXPECT_NEAR(static_cast<double>(loudest(out.left)), 39690.0, 1.0);
    EXPECT_NEAR(out.left[loudest(out.left)], 1.0f, kSettled);
}

struct SideCase {
    const char* name;
    float width;
    float pan;
    float left;   // output sides for an impulse on the left input only
    float right;
};

void PrintTo(const SideCase& c, std::ostream* out)
{
    *out << c.name;
}

class PluginSides : public PluginAudio, public ::testing::WithParamInterface<SideCase> {};

TEST_P(PluginSides, PlaceTheEcho)
{
    const SideCase& c = GetParam();
    open(44100.0);
    quietMix();
    set(kOnOffTap0, 1.0f);
    set(kDelayTimeTap0, 0.03125f);  // 11025 samples
    set(kWidthTap0, c.width);
    set(kPanTap0, c.pan);
    settle();
    const Stereo out = run(impulseAt(11100, 0, false));
    EXPECT_NEAR(out.left[11025], c.left, kSettled * 2.5f);
    EXPECT_NEAR(out.right[11025], c.right, kSettled * 2.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, PluginSides,
                         ::testing::Values(SideCase{"normal stereo", 0.875f, 0.5f, 1.0f, 0.0f},
                                           SideCase{"mono at width 0.5", 0.5f, 0.5f, 0.5f, 0.5f},
                                           SideCase{"swapped at 0.125", 0.125f, 0.5f, 0.0f, 1.0f},
                                           SideCase{"swapped and widened at 0", 0.0f, 0.5f, -0.7470375f, 1.2482245f},
                                           SideCase{"widened at 1", 1.0f, 0.5f, 1.2482245f, -0.7470375f},
                                           SideCase{"balance to the right", 0.875f, 0.75f, 0.5f, 0.0f},
                                           SideCase{"balance to the left, mono", 0.5f, 0.25f, 0.5f, 0.25f}));

// A delay edit: the tap falls silent for half a second, then rises by 2 / fs per sample.
TEST_F(PluginAudio, DelayEditFadesTheTapOut)
{
    open(48000.0);
    quietMix();
    set(kOnOffTap0, 1.0f);
    set(kDelayTimeTap0, 0.001f);
    Stereo dc(48000);
    std::fill(dc.left.begin(), dc.left.end(), 0.5f);
    run(dc);
    run(dc);
    set(kDelayTimeTap0, 0.002f);
    Stereo longDc(52000);
    std::fill(longDc.left.begin(), longDc.left.end(), 0.5f);
    const Stereo out = run(longDc);
    for (size_t n = 0; n < 24000; ++n)
        ASSERT_EQ(out.left[n], 0.0f) << n;
    for (size_t n = 24000; n < 52000; n += 500)
        EXPECT_NEAR(out.left[n], 0.5f * std::min(1.0f, float(n - 23999) * 2.0f / 48000.0f), 2e-3f) << n;
}

// A delay edited while taps 5-8 are all off waits: the four-tap routine leaves their fades
// alone, so tap 5 starts its rise when it is switched on. With tap 6 on all along the eight-tap
// routine has run the fade meanwhile.
TEST_F(PluginAudio, TapsFiveToEightSwitchTheirRoutineOn)
{
    for (bool sixOn : {false, true}) {
        open(44100.0);
        quietMix();
        set(kDelayTimeTap4, 0.001f);
        set(kOnOffTap5, sixOn ? 1.0f : 0.0f);
        set(kGainTap5, 0.0f);
        Stereo dc(2 * 44100);
        std::fill(dc.left.begin(), dc.left.end(), 0.5f);
        run(dc);
        set(kOnOffTap4, 1.0f);
        const Stereo out = run(dc);
        if (sixOn) {
            EXPECT_NEAR(out.left[1000], 0.5f, kSettled);
        } else {
            EXPECT_GT(out.left[1000], 0.0f);
            EXPECT_LT(out.left[1000], 0.1f);
            EXPECT_NEAR(out.left[30000], 0.5f, kSettled);
        }
        TearDown();
    }
}

// Input gain 4, dry gain 4 on the input held to +-256, plus the clamped bus at up to 4.
constexpr float kOutputBound = 256.0f * 16 + 64.0f;

::testing::AssertionResult boundedAndFinite(const Stereo& out)
{
    for (size_t n = 0; n < out.frames(); ++n) {
        for (float x : {out.left[n], out.right[n]}) {
            if (!(std::fabs(x) <= kOutputBound))
                return ::testing::AssertionFailure() << "frame " << n << " holds " << x;
        }
    }
    return ::testing::AssertionSuccess();
}

Stereo noise(size_t frames, uint32_t seed)
{
    Stereo s(frames);
    for (size_t n = 0; n < frames; ++n) {
        seed = seed * 1664525u + 1013904223u;
        s.left[n] = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
        s.right[n] = -0.5f * s.left[n];
    }
    return s;
}

// Every parameter at once at -1, then at 2, then not a number, ten seconds each; afterwards a
// sane setting sounds again.
TEST_F(PluginAudio, NonsenseParametersLeaveNoTrace)
{
    open(44100.0);
    for (float v : {-1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        for (int32_t index = 0; index < kNumParams; ++index)
            set(index, v);
        for (int second = 0; second < 10; ++second)
            ASSERT_TRUE(boundedAndFinite(run(noise(44100, 7 + second)))) << v << ", second " << second;
    }
    quietMix();
    set(kOnOffTap0, 1.0f);
    set(kDelayTimeTap0, 0.03125f);
    set(kGainTap0, 0.5f);
    run(Stereo(9 * 44100));  // the lines forget what the nonsense left in them
    const Stereo out = run(impulseAt(11100, 0));
    EXPECT_NEAR(out.left[11025], 1.0f, 5 * kSettled);
}

class HostileAudio : public PluginAudio, public ::testing::WithParamInterface<float> {};

TEST_P(HostileAudio, TenSecondsLeaveNoTrace)
{
    open(44100.0);
    quietMix();
    set(kOutputMix, 0.5f);
    for (int tap = 0; tap < 8; ++tap) {
        set(kOnOffTap0 + tap, 1.0f);
        set(kDelayTimeTap0 + tap, 0.002f + 0.003f * tap);
        set(kActiveFilter0 + tap, 1.0f);
        set(kTypeFilter0 + tap, tap / 7.0f);
        set(kResoBandFilter0 + tap, 1.0f);
        set(kActiveDrv0 + tap, 1.0f);
    }
    set(kActiveMod, 1.0f);
    Stereo bad(44100);
    std::fill(bad.left.begin(), bad.left.end(), GetParam());
    std::fill(bad.right.begin(), bad.right.end(), -GetParam());
    for (int second = 0; second < 10; ++second)
        ASSERT_TRUE(boundedAndFinite(run(bad))) << second;
    run(Stereo(9 * 44100));
    const Stereo after = run(noise(44100, 3));
    EXPECT_TRUE(boundedAndFinite(after));
    float peak = 0.0f;
    for (float x : after.left)
        peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Values, HostileAudio,
                         ::testing::Values(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                           1e30f));

// Switched off, the plug-in hands back the very bits it got, nonsense included.
TEST_F(PluginAudio, PowerOffIsAnExactCopy)
{
    open(44100.0);
    quietMix();
    set(kOnOff, 0.0f);
    Stereo in = noise(2048, 11);
    in.left[5] = std::numeric_limits<float>::quiet_NaN();
    in.right[6] = -std::numeric_limits<float>::infinity();
    in.left[7] = 1e30f;
    const Stereo out = run(in);
    EXPECT_EQ(std::memcmp(in.left.data(), out.left.data(), in.frames() * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(in.right.data(), out.right.data(), in.frames() * sizeof(float)), 0);
}

// Feedback through the plug-in's parameters: PRE and POST own feedback, the module in MultiTap,
// and MultiFB holding the module off.
constexpr float kLineFrames = 352800.0f;  // 8 s at 44.1 kHz

float delayValue(int32_t samples)
{
    return static_cast<float>(samples) / kLineFrames;
}

struct OwnEchoCase {
    const char* name;
    float post;       // kAmtPostTap
    int32_t spacing;  // samples between echoes
    float ratio;      // each echo over the one before, tap gain 0.25 and amount 0.5
};

void PrintTo(const OwnEchoCase& c, std::ostream* out)
{
    *out << c.name;
}

class PluginOwnFeedback : public PluginAudio, public ::testing::WithParamInterface<OwnEchoCase> {};

TEST_P(PluginOwnFeedback, EchoTrainFallsByTheFeedbackAmount)
{
    const OwnEchoCase& c = GetParam();
    open(44100.0);
    quietMix();
    set(kOnOffTap0, 1.0f);
    set(kDelayTimeTap0, 250.0f / 8000.0f);  // 11025 samples, long enough for POST
    set(kGainTap0, 0.25f);                  // 0.25
    set(kAmtTap0, 0.5f);
    set(kTapToFB0, 1.0f);
    set(kAmtPostTap0, c.post);
    settle();
    const Stereo out = run(impulseAt(11025 + 3 * 11026 + 10, 0));
    float expected = 0.25f;
    for (int echo = 0; echo < 4; ++echo) {
        const size_t at = 11025 + static_cast<size_t>(echo * c.spacing);
        EXPECT_NEAR(out.left[at], expected, expected * 2e-3f) << "echo " << echo;
        EXPECT_NEAR(out.left[at + 1] + out.left[at - 1], 0.0f, 1e-6f) << "echo " << echo;
        expected *= c.ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Points, PluginOwnFeedback,
                         ::testing::Values(OwnEchoCase{"PRE: the raw read, same sample", 0.0f, 11025, 0.5f},
                                           OwnEchoCase{"POST: the tap's output, a sample later", 1.0f, 11026,
                                                       0.125f}));

TEST_F(PluginAudio, MultiTapFeedsTheChosenTapThroughTheModuleIntoEveryTap)
{
    open(44100.0);
    quietMix();
    set(kModeFB, 1.0f);
    for (const auto& [tap, samples] : {std::pair{0, 2205}, std::pair{2, 4410}, std::pair{5, 3087}}) {
        set(kOnOffTap0 + tap, 1.0f);
        set(kDelayTimeTap0 + tap, delayValue(samples));
    }
    set(kAmtTap2, 0.5f);
    set(kTapToFB2, 1.0f);
    set(kActiveFB, 1.0f);
    set(kGainFB, 1.0f);
    set(kPanLFB, 0.0f);
    set(kPanRFB, 1.0f);
    set(kActiveFilterFB, 0.0f);
    set(kActiveDrvFB, 0.0f);
    settle();
    const Stereo out = run(impulseAt(10000, 0));
    // Tap 3's read at 4410 reaches the module one sample later, at half its level.
    EXPECT_NEAR(out.left[2205], 1.0f, kSettled);
    EXPECT_NEAR(out.left[4410], 1.0f, kSettled);
    EXPECT_NEAR(out.left[4411 + 2205], 0.5f, kSettled);
    EXPECT_NEAR(out.left[4411 + 3087], 0.5f, kSettled);
    EXPECT_NEAR(out.left[4411 + 4410], 0.5f, kSettled);
    EXPECT_NEAR(out.left[2 * 4410], 0.0f, 1e-6f);  // no own feedback in MultiTap
}

struct ModuleModeCase {
    const char* name;
    float mode;
    float repeat;  // the module's repeat of tap 1 at twice its delay
};

void PrintTo(const ModuleModeCase& c, std::ostream* out)
{
    *out << c.name;
}

class PluginModuleMode : public PluginAudio, public ::testing::WithParamInterface<ModuleModeCase> {};

TEST_P(PluginModuleMode, ModuleRunsOutsideMultiFbOnly)
{
    open(44100.0);
    quietMix();
    set(kModeFB, GetParam().mode);
    set(kOnOffTap0, 1.0f);
    set(kDelayTimeTap0, delayValue(4410));
    set(kSelectFB, 0.125f);  // tap 1
    set(kGainFB, 0.5f);
    set(kPanLFB, 0.0f);
    set(kPanRFB, 1.0f);
    set(kActiveFilterFB, 0.0f);
    set(kActiveDrvFB, 0.0f);
    set(kActiveFB, 1.0f);
    settle();
    const Stereo out = run(impulseAt(10000, 0));
    EXPECT_NEAR(out.left[4410], 1.0f, kSettled);
    EXPECT_NEAR(out.left[2 * 4410], GetParam().repeat, kSettled);
}

INSTANTIATE_TEST_SUITE_P(Modes, PluginModuleMode,
                         ::testing::Values(ModuleModeCase{"Polyrepeat", 0.0f, 0.5f},
                                           ModuleModeCase{"MultiFB", 2.0f, 0.0f}));

}  // namespace
