// What a host reads from the record and asks the dispatcher before it shows the plug-in.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "loaded_plugin.h"

namespace {

using PluginRecord = LoadedPlugin;

TEST_F(PluginRecord, HoldsTheLayoutAndCountsAHostReads)
{
    // The fixture has already opened the plug-in, so these are the values after effOpen.
    const AEffect& effect = plugin->effect();
    EXPECT_EQ(effect.magic, kEffectMagic);
    EXPECT_EQ(effect.uniqueID, 0x4B76374D);
    // Checks that the raw ID and the four-character helper built from the letters agree.
    EXPECT_EQ(effect.uniqueID, vstFourCharId('K', 'v', '7', 'M'));
    EXPECT_EQ(effect.numParams, 216);
    EXPECT_EQ(effect.numPrograms, 1);
    EXPECT_EQ(effect.numInputs, 2);
    EXPECT_EQ(effect.numOutputs, 2);
#ifdef _WIN32
    EXPECT_EQ(effect.flags, 0x31);
#else
    EXPECT_EQ(effect.flags, 0x30);  // no editor window claimed where the kit has no window back end
#endif
    EXPECT_EQ(effect.version, 1);
    // Every entry point a host calls through the record must be set.
    EXPECT_NE(effect.dispatcher, nullptr);
    EXPECT_NE(effect.setParameter, nullptr);
    EXPECT_NE(effect.getParameter, nullptr);
    EXPECT_NE(effect.processReplacing, nullptr);
}

TEST_F(PluginRecord, AnswersItsIdentity)
{
    EXPECT_EQ(plugin->text(effGetEffectName), "Zeq Nimbar Polyrepeat");
    EXPECT_EQ(plugin->text(effGetProductString), "Zeq Nimbar Polyrepeat - 8 tap delay plug-in");
    EXPECT_EQ(plugin->text(effGetVendorString), "www.zeq-works.example");
    // Compared as one packed integer against the literal, not field by field.
    EXPECT_EQ(plugin->dispatch(effGetVendorVersion), 0x01070100);
    EXPECT_EQ(plugin->dispatch(effGetPlugCategory), kPlugCategEffect);
}

// A can-do question and the dispatcher's expected return for it.
struct CanDoCase {
    const char* question;
    intptr_t answer;
};

void PrintTo(const CanDoCase& c, std::ostream* out)
{
    *out << '"' << c.question << '"';
}

class PluginCanDo : public LoadedPlugin, public ::testing::WithParamInterface<CanDoCase> {};

TEST_P(PluginCanDo, AnswersTheQuestion)
{
    // Copied into a string so a writable char pointer can be passed to the dispatcher.
    std::string question = GetParam().question;
    EXPECT_EQ(plugin->dispatch(effCanDo, 0, 0, question.data()), GetParam().answer);
}

// Matching is case-sensitive ("Offline" gets 0 while "offline" gets 1), an empty question is
// declined, and sending MIDI is refused while receiving it is accepted.
INSTANTIATE_TEST_SUITE_P(Table, PluginCanDo,
                         ::testing::Values(CanDoCase{"offline", 1}, CanDoCase{"plugAsChannelInsert", 1},
                                           CanDoCase{"1in1out", 1}, CanDoCase{"1in2out", 1},
                                           CanDoCase{"2in2out", 1}, CanDoCase{"receiveVstMidiEvent", 1},
                                           CanDoCase{"receiveVstTimeInfo", 1}, CanDoCase{"sendVstMidiEvent", 0},
                                           CanDoCase{"Offline", 0}, CanDoCase{"", 0}));

}  // namespace
