// The host side of the boundary, which every other test here relies on: how a callback finds
// its host, what the host answers, and how the record reads as text.
#include <gtest/gtest.h>

#include "host_call_log.h"
#include "host_callback.h"
#include "host_context.h"
#include "vst/opcodes.h"
#include "vst/vst_time_info.h"

namespace {

using zeqhost::HostContext;
using zeqhost::hostCallback;
using zeqhost::HostSettings;

// A record attached to a host reaches that host. Any other record, or null, reaches the host of
// the current LoadingScope. With neither, the call answers 0.
TEST(HostCallback, RoutesByRecordAndToTheLoadingHostBeforeThat)
{
    HostSettings oldHost;
    // Answering 2300 tells this host apart from the loading host, which answers 2400.
    oldHost.versionAnswer = 2300;
    HostContext attachedHost(oldHost);
    HostContext loadingHost;
    AEffect attached{};
    AEffect unknown{};

    // Outside any LoadingScope, a null record finds no host.
    EXPECT_EQ(hostCallback(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f), 0) << "no host is loading";
    zeqhost::attachEffect(&attached, attachedHost);
    {
        zeqhost::LoadingScope loading(loadingHost);
        EXPECT_EQ(hostCallback(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f), 2400);
        EXPECT_EQ(hostCallback(&unknown, audioMasterVersion, 0, 0, nullptr, 0.0f), 2400);
        EXPECT_EQ(hostCallback(&attached, audioMasterVersion, 0, 0, nullptr, 0.0f), 2300);
    }
    zeqhost::detachEffect(&attached);
    // After detaching, the record is unknown again, and with no loading host the call answers 0.
    EXPECT_EQ(hostCallback(&attached, audioMasterVersion, 0, 0, nullptr, 0.0f), 0);

    // Calls answered 0 for want of a host are logged nowhere: the loading host holds its two calls
    // and the attached host its one.
    EXPECT_EQ(loadingHost.calls().size(), 2u);
    ASSERT_EQ(attachedHost.calls().size(), 1u);
    EXPECT_EQ(loadingHost.calls()[1].sequence, 1u);
}

TEST(HostCallback, TimeInfoFollowsTheBlocks)
{
    HostSettings settings;
    settings.transport.tempo = 90.0;
    settings.transport.startPpq = 8.0;
    HostContext host(settings);
    host.setSampleRate(48000.0);
    host.advance(32000);

    const auto* info = reinterpret_cast<const VstTimeInfo*>(host.answer(audioMasterGetTime, 0, 0, nullptr, 0.0f));
    ASSERT_NE(info, nullptr);
    EXPECT_DOUBLE_EQ(info->samplePos, 32000.0);
    EXPECT_DOUBLE_EQ(info->sampleRate, 48000.0);
    EXPECT_DOUBLE_EQ(info->tempo, 90.0);
    EXPECT_DOUBLE_EQ(info->ppqPos, 9.0);  // two thirds of a second at 1.5 beats per second
    // Only tempo, musical position and playing are flagged, so bars, cycle and time signature are
    // marked as not filled.
    EXPECT_EQ(info->flags, kVstTempoValid | kVstPpqPosValid | kVstTransportPlaying);

    // With answersTime off, the new context answers getTime with 0, which getTimeInfo on the
    // plug-in side turns into a null pointer.
    settings.transport.answersTime = false;
    HostContext timeless(settings);
    EXPECT_EQ(timeless.answer(audioMasterGetTime, 0, 0, nullptr, 0.0f), 0);
}

TEST(HostCallback, AnswersCanDoFromItsTable)
{
    HostContext host;
    char yes[] = "receiveVstMidiEvent";
    char no[] = "offline";
    // canDo answers 1 only for strings in the host's table. A null string answers 0, and the log
    // keeps the text of each query.
    EXPECT_EQ(host.answer(audioMasterCanDo, 0, 0, yes, 0.0f), 1);
    EXPECT_EQ(host.answer(audioMasterCanDo, 0, 0, no, 0.0f), 0);
    EXPECT_EQ(host.answer(audioMasterCanDo, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(host.calls()[0].text, "receiveVstMidiEvent");
}

TEST(HostCallLog, DescribesEachCallOnOneLine)
{
    using zeqhost::describeHostCall;
    // Known opcodes are printed by name, with only the values that apply (wantMidi shows none) and
    // opt to six decimals. An unknown opcode prints its number followed by index, value and opt.
    EXPECT_EQ(describeHostCall({0, audioMasterAutomate, 3, 0, 64.0f / 127.0f, {}}), "automate 3 0.503937");
    EXPECT_EQ(describeHostCall({0, audioMasterBeginEdit, 0, 0, 0.0f, {}}), "beginEdit 0");
    EXPECT_EQ(describeHostCall({0, audioMasterEndEdit, 215, 0, 0.0f, {}}), "endEdit 215");
    EXPECT_EQ(describeHostCall({0, audioMasterGetTime, 0, 1024, 0.0f, {}}), "getTime 1024");
    EXPECT_EQ(describeHostCall({0, audioMasterWantMidi, 0, 1, 0.0f, {}}), "wantMidi");
    EXPECT_EQ(describeHostCall({0, audioMasterCanDo, 0, 0, 0.0f, "sizeWindow"}), "canDo sizeWindow");
    EXPECT_EQ(describeHostCall({0, 99, 1, 2, 0.5f, {}}), "opcode 99 1 2 0.500000");
}

}  // namespace
