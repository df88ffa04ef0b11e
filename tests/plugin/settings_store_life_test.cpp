// The settings store over instances' lives, as a host drives them through the entry and the
// dispatcher: each key file an instance changed is replaced once, when the instance is done with
// it, and the next instance reads all of it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>

#include "file_replacements.h"
#include "midi/midi_map.h"
#include "midi_effect_fixture.h"
#include "model/param_tag.h"
#include "model/product_registry_key.h"
#include "persistence/registry_values.h"
#include "platform/file_registry.h"
#include "platform/file_system.h"
#include "plugin/host_links.h"
#include "temp_folder.h"

namespace {

constexpr int kLearnt = 11;

class SettingsStoreLife : public ::testing::Test {
protected:
    // One instance from the entry to effClose; it learns kLearnt for kOutputMix when asked, as
    // the editor's learn button, a controller and a click on the control do.
    void liveOnce(bool learn)
    {
        AEffect* record = pluginMain(host.callback());
        ASSERT_NE(record, nullptr);
        dispatch(record, effOpen);
        dispatch(record, effSetSampleRate, 0, 0, nullptr, 44100.0f);
        dispatch(record, effSetBlockSize, 0, kFrames);
        dispatch(record, effMainsChanged, 0, 1);
        record->setParameter(record, kOutputMix, 0.75f);
        if (learn) {
            auto* effect = static_cast<ZeqNimbar*>(record->object);
            effect->setParameter(kMIDILearnZeqNimbar, 1.0f);
            controller(record, kLearnt, 1);
            effect->learnControl(kOutputMix);
        }
        for (int block = 0; block < 4; ++block)
            process(record);
        dispatch(record, effMainsChanged, 0, 0);
        dispatch(record, effClose);
    }

    static intptr_t dispatch(AEffect* record, int32_t opcode, int32_t index = 0, intptr_t value = 0,
                             void* ptr = nullptr, float opt = 0.0f)
    {
        return record->dispatcher(record, opcode, index, value, ptr, opt);
    }
    static void controller(AEffect* record, uint8_t number, uint8_t value)
    {
        MidiEventList list;
        list.add(0xB0, number, value);
        dispatch(record, effProcessEvents, 0, 0, list.events());
    }
    static void process(AEffect* record)
    {
        std::array<float, kFrames> left{}, right{};
        float* channels[2] = {left.data(), right.data()};
        record->processReplacing(record, channels, channels, kFrames);
    }

    std::string valuesFile(const std::string& keyFolder) const
    {
        return folder.utf8("config/" + keyFolder + "/" + platform::FileRegistry::kValuesFileName);
    }

    static constexpr int32_t kFrames = 64;
    TempFolder folder;
    platform::FileRegistry store{folder.utf8("config")};
    RecordingHost host;
    RecordingSleeper sleeper;
    RecordingTraceSink trace;
    platform::ScopedServices services{{&store, nullptr, &sleeper, nullptr, nullptr, &trace}};
};

struct Life {
    const char* name;
    bool earlierInstance;  // the store holds what an earlier instance left
    bool learn;
};

void PrintTo(const Life& life, std::ostream* out)
{
    *out << life.name;
}

class OneInstanceLife : public SettingsStoreLife, public ::testing::WithParamInterface<Life> {};

TEST_P(OneInstanceLife, ReplacesEachFileItChangedAtMostOnce)
{
    if (GetParam().earlierInstance)
        liveOnce(false);
    clearFileReplacements();
    liveOnce(GetParam().learn);
    const std::map<std::string, int> replaced = fileReplacements();
    for (const auto& [file, count] : replaced)
        EXPECT_LE(count, 1) << file;
    if (!GetParam().earlierInstance) {
        // A first instance leaves both keys' values behind.
        EXPECT_EQ(replaced.count(valuesFile("SOFTWARE/Zeq-works/Zeq Nimbar Polyrepeat")), 1u);
        EXPECT_EQ(replaced.count(valuesFile("SOFTWARE/Zeq-works/Zeq Nimbar Polyrepeat/MIDI")), 1u);
    }
}

const Life kLives[] = {
    {"FirstInstanceTouchingNothing", false, false},
    {"FirstInstanceLearning", false, true},
    {"LaterInstanceTouchingNothing", true, false},
    {"LaterInstanceLearning", true, true},
};

INSTANTIATE_TEST_SUITE_P(Lives, OneInstanceLife, ::testing::ValuesIn(kLives),
                         [](const ::testing::TestParamInfo<Life>& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreLife, TheNextInstanceReadsEverythingAnInstanceWrote)
{
    liveOnce(true);

    // Every value is in the files, as a new process reads them.
    platform::FileRegistry files{folder.utf8("config")};
    char name[16];
    for (int c = MidiMap::kFirstLearnt; c <= MidiMap::kLastLearnt; ++c) {
        midiControllerValueName(c, name);
        EXPECT_EQ(files.readDword(kMidiMapRegistryKey, name), static_cast<uint32_t>(c == kLearnt ? int{kOutputMix} : int{MidiMap::kNone})) << name;
    }
    EXPECT_EQ(files.readString(kProductRegistryKey, persistence::kCurrDirValue), platform::currentDirectory());
    EXPECT_EQ(files.readString(kProductRegistryKey, persistence::kCurrBankValue), "");
    EXPECT_EQ(files.readString(kProductRegistryKey, persistence::kCurrPresetValue), "");

    // The next instance's map drives the parameter learnt.
    AEffect* next = pluginMain(host.callback());
    ASSERT_NE(next, nullptr);
    dispatch(next, effOpen);
    controller(next, kLearnt, 127);
    EXPECT_EQ(next->getParameter(next, kOutputMix), 1.0f);
    controller(next, kLearnt + 1, 0);
    EXPECT_EQ(next->getParameter(next, kOutputMix), 1.0f);
    dispatch(next, effClose);
}

}  // namespace
