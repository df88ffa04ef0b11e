/*
 * Loads the effect through EffectFixture and checks what a VST 2 host sees. The tests cover the
 * refusal of a host that reports no version, the calls made while building, the fields of the
 * returned record, and the answers to canDo, name and version queries. They also cover parameter
 * scaling at the host link, the editor rectangle, and audio passed through before the engine is
 * ready. The version text builder and the MXCSR mask chooser are checked on their own. Each test
 * that gets a record back closes it with effClose, which writes the stop line to the trace.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "effect_fixture.h"
#include "plugin/cpu_features.h"
#include "model/param_tag.h"
#include "texts/version_text.h"
#include "vst/opcodes.h"

namespace {

class EffectEntry : public ::testing::Test, protected EffectFixture {};

#ifdef _WIN32
// The choice follows the platform only, and both the record's flags and the effEditGetRect answer
// depend on it.
constexpr bool kEditorClaimed = true;
#else
constexpr bool kEditorClaimed = false;
#endif

TEST_F(EffectEntry, RefusesAHostThatReportsNoVersion)
{
    host.versionAnswer = 0;
    // Both entry paths must return null for a host whose version answer is 0.
    EXPECT_EQ(load(), nullptr);
    EXPECT_EQ(createEffectInstance(host.callback()), nullptr);
    EXPECT_TRUE(trace.lines.empty()) << "nothing may be built for a refused host";
}

TEST_F(EffectEntry, AsksForTheVersionTwiceAndForMidiOnceWhileBuilding)
{
    AEffect* record = load();
    ASSERT_NE(record, nullptr);
    // These counts pin the exact number of version and MIDI queries the host receives while the
    // effect is built.
    EXPECT_EQ(host.count(audioMasterVersion), 2u);
    EXPECT_EQ(host.count(audioMasterWantMidi), 1u);
    dispatch(record, effClose);
}

TEST_F(EffectEntry, ConstructionEndsWithPresetZeroThenTheStartLine)
{
    AEffect* record = load();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_EQ(trace.lines[0], "Zeq Nimbar Polyrepeat::start effect\r\n");

    // The preset selection's display update, pause, update, begin and end of edit come before the line.
    std::vector<int32_t> tail;
    // Fixture markers are recorded with opcode -1 and their kind in index; -100 - index keeps them
    // apart from the host opcodes kept in this list.
    for (const HostCall& call : host.calls()) {
        if (call.opcode == audioMasterUpdateDisplay || call.opcode == audioMasterBeginEdit ||
            call.opcode == audioMasterEndEdit || call.opcode == -1)
            tail.push_back(call.opcode == -1 ? -100 - call.index : call.opcode);
    }
    const std::vector<int32_t> expected = {audioMasterUpdateDisplay, -100 - kMarkSleep, audioMasterUpdateDisplay,
                                           audioMasterBeginEdit,     audioMasterEndEdit,  -100 - kMarkTrace};
    // Only the last six filtered calls are compared, so matching calls made earlier in building do
    // not matter.
    ASSERT_GE(tail.size(), expected.size());
    EXPECT_EQ(std::vector<int32_t>(tail.end() - static_cast<long>(expected.size()), tail.end()), expected);
    // The pause between the two display updates is 150, and it is the last pause recorded.
    EXPECT_EQ(sleeper.pauses.back(), 150u);

    dispatch(record, effClose);
    // effClose adds the stop line as the second and last trace line.
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_EQ(trace.lines[1], "Zeq Nimbar Polyrepeat::stop effect\r\n");
}

TEST_F(EffectEntry, RecordShowsWhatAHostExpects)
{
    AEffect* record = load();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->magic, kEffectMagic);
    EXPECT_EQ(record->numPrograms, 1);
    EXPECT_EQ(record->numParams, 216);
    EXPECT_EQ(record->numInputs, 2);
    EXPECT_EQ(record->numOutputs, 2);
    // The two flag values differ only in 0x01, which is present only where the editor is claimed.
    EXPECT_EQ(record->flags, kEditorClaimed ? 0x31 : 0x30);
    EXPECT_EQ(record->uniqueID, 0x4B76374D);
    EXPECT_EQ(record->version, 1);
    EXPECT_NE(record->processReplacing, nullptr);
    // Only single-precision processing is offered; the double-precision entry stays null.
    EXPECT_EQ(record->processDoubleReplacing, nullptr);
    dispatch(record, effClose);
}

TEST_F(EffectEntry, CanDoAnswersExactlyTheListedCapabilities)
{
    AEffect* record = load();
    ASSERT_NE(record, nullptr);
    struct Case {
        const char* text;
        intptr_t answer;
    };
    // Matching is exact: a different case, a trailing space or a near name all answer 0.
    const Case cases[] = {
        {"offline", 1},          {"plugAsChannelInsert", 1}, {"1in1out", 1},         {"1in2out", 1},
        {"2in2out", 1},          {"receiveVstMidiEvent", 1}, {"receiveVstTimeInfo", 1},
        {"sendVstMidiEvent", 0}, {"Offline", 0},             {"", 0},                {"receiveVstEvents", 0},
        {"2in2out ", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dispatch(record, effCanDo, 0, 0, const_cast<char*>(c.text)), c.answer) << '"' << c.text << '"';
    // A null text is answered 0.
    EXPECT_EQ(dispatch(record, effCanDo, 0, 0, nullptr), 0);
    dispatch(record, effClose);
}

TEST_F(EffectEntry, IdentityQueries)
{
    AEffect* record = load();
    ASSERT_NE(record, nullptr);
    char text[256];
    struct Case {
        int32_t opcode;
        const char* expected;
    };
    const Case cases[] = {{effGetEffectName, "Zeq Nimbar Polyrepeat"},
                          {effGetProductString, "Zeq Nimbar Polyrepeat - 8 tap delay plug-in"},
                          {effGetVendorString, "www.zeq-works.example"}};
    for (const Case& c : cases) {
        // Filling the buffer with x first shows that each answer is written with its own
        // terminator.
        std::memset(text, 'x', sizeof(text));
        EXPECT_EQ(dispatch(record, c.opcode, 0, 0, text), 1);
        EXPECT_STREQ(text, c.expected);
    }
    EXPECT_EQ(dispatch(record, effGetVendorVersion), 0x01070100);
    EXPECT_EQ(dispatch(record, effGetPlugCategory), 1);
    EXPECT_EQ(dispatch(record, effGetVstVersion), 2400);

    char version[32];
    // Prefilled again, so the version text must carry its own terminator.
    std::memset(version, 'x', sizeof(version));
    EffectFixture::effectOf(record)->getVersionText(version);
    EXPECT_STREQ(version, "1.7.1 build 478");
    dispatch(record, effClose);
}

TEST_F(EffectEntry, ZoomRangeIsScaledByEighteenAtTheHostLinkOnly)
{
    AEffect* record = load();
    ASSERT_NE(record, nullptr);
    ZeqNimbar* effect = EffectFixture::effectOf(record);

    // For kZoomDelay the host's 1.0 becomes 18.0 inside the effect and reads back as 1.0 at the
    // host link; kCurrentNote passes through unscaled.
    record->setParameter(record, kZoomDelay, 1.0f);
    EXPECT_FLOAT_EQ(effect->getParameter(kZoomDelay), 18.0f);
    EXPECT_FLOAT_EQ(record->getParameter(record, kZoomDelay), 1.0f);

    record->setParameter(record, kCurrentNote, 0.5f);
    EXPECT_FLOAT_EQ(effect->getParameter(kCurrentNote), 0.5f);
    EXPECT_FLOAT_EQ(record->getParameter(record, kCurrentNote), 0.5f);

    // Tags beyond the host's parameters are the editor's own; the host link never reaches them.
    record->setParameter(record, kNumParams, 0.7f);
    record->setParameter(record, -1, 0.7f);
    // Reads of tags outside the host's parameters answer 0.
    EXPECT_EQ(record->getParameter(record, kNumParams), 0.0f);
    EXPECT_EQ(record->getParameter(record, -1), 0.0f);
    dispatch(record, effClose);
}

// Where the kit has window back end the editor is claimed with its full rectangle; elsewhere hosts
// are told there is none, and keep to their own controls.
TEST_F(EffectEntry, EditorRectangleIsTheFullWindowWhereTheEditorIsClaimed)
{
    AEffect* record = load();
    ASSERT_NE(record, nullptr);
    ERect* rect = nullptr;
    // Where the editor is claimed, the answer is 1 with an 870 by 583 rectangle; elsewhere the
    // answer is 0 and the rectangle is not inspected.
    EXPECT_EQ(dispatch(record, effEditGetRect, 0, 0, &rect), kEditorClaimed ? 1 : 0);
    if (kEditorClaimed) {
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->right - rect->left, 870);
        EXPECT_EQ(rect->bottom - rect->top, 583);
    }
#ifndef _WIN32
    // A host that opens it anyway, inside a window of its own or with none, gets a clean refusal.
    int hostWindow = 0;
    EXPECT_EQ(dispatch(record, effEditOpen, 0, 0, &hostWindow), 0);
    EXPECT_EQ(dispatch(record, effEditOpen, 0, 0, nullptr), 0);
#endif
    dispatch(record, effClose);
}

TEST_F(EffectEntry, PassesAudioThroughBeforeTheEngineIsReady)
{
    AEffect* record = load();
    ASSERT_NE(record, nullptr);
    float left[4] = {0.1f, -0.2f, 0.3f, -0.4f}, right[4] = {1.0f, 0.5f, -0.5f, -1.0f};
    float outLeft[4] = {}, outRight[4] = {};
    float* in[2] = {left, right};
    float* out[2] = {outLeft, outRight};
    // Before the engine is ready, the output must be a byte-for-byte copy of the input.
    record->processReplacing(record, in, out, 4);
    EXPECT_EQ(std::memcmp(outLeft, left, sizeof(left)), 0);
    EXPECT_EQ(std::memcmp(outRight, right, sizeof(right)), 0);
    // With input and output as the same buffers, every sample must stay as it was.
    record->processReplacing(record, in, in, 4);  // in place
    EXPECT_EQ(left[3], -0.4f);
    dispatch(record, effClose);
}

TEST(VersionText, BuildsTheTextFromTheFourNumbers)
{
    struct Case {
        const char* literal;
        const char* expected;
    };
    // The first three numbers keep their dots and the rest follows the word build; a fifth part
    // runs into the fourth without its dot, so 1.2.3.4.5 gives build 45.
    const Case cases[] = {{"1.7.1.478", "1.7.1 build 478"},
                          {"10.0.25.3", "10.0.25 build 3"},
                          {"2.0.0.0", "2.0.0 build 0"},
                          {"1.2.3.4.5", "1.2.3 build 45"}};
    for (const Case& c : cases) {
        char text[32];
        formatVersionText(c.literal, text, sizeof(text));
        EXPECT_STREQ(text, c.expected) << c.literal;
    }
}

TEST(MxcsrMask, DenormalsAreZeroOnlyWhereSse2IsPresentAndUsable)
{
    struct Case {
        CpuProbe probe;
        uint32_t mask;
    };
    // The masks differ only in 0x40, which only the case with all three probe flags true receives.
    const Case cases[] = {{{false, false, false}, 0x8800},
                          {{true, false, false}, 0x8800},
                          {{true, true, false}, 0x8800},
                          {{true, false, true}, 0x8800},
                          {{true, true, true}, 0x8840}};
    for (const Case& c : cases)
        EXPECT_EQ(mxcsrMaskFor(c.probe), c.mask);
#if defined(__x86_64__)
    // On x86-64 the real probe is expected to pass all three checks.
    EXPECT_EQ(chooseMxcsrMask(), 0x8840u);
#endif
}

}  // namespace
