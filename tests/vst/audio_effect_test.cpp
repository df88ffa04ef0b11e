/*
 * Checks the layer between a host callback and an AudioEffectX subclass by driving the effect
 * through the raw AEffect dispatcher. ProbeEffect records what the layer forwards to it
 * (parameters, programs, suspend and resume), and RecordingHost records what reaches the host. The
 * effect is built with 1 program and 4 parameters, and that is why later tests treat only program
 * 0 and indices 0 to 3 as valid. TearDown closes the effect through effClose unless a test has
 * already closed it and cleared the pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "recording_host.h"
#include "vst/aeff_editor.h"
#include "vst/audio_effect_x.h"
#include "vst/opcodes.h"

namespace {

// Counts ProbeEffect destructors across all tests, so the test that checks it resets it to 0
// first.
int destroyed = 0;

class ProbeEffect : public AudioEffectX {
public:
    // One program and four parameters: program 0 and parameter indices 0 to 3 are the only ones
    // the layer accepts.
    explicit ProbeEffect(audioMasterCallback host) : AudioEffectX(host, 1, 4) {}
    ~ProbeEffect() override { ++destroyed; }

    void setParameter(int32_t index, float value) override { lastSet = {index, value}; }
    void getParameterName(int32_t, char* text) override { std::strcpy(text, "Name"); }
    void setProgram(int32_t program) override { programSet = program; }
    void suspend() override { ++suspends; }
    void resume() override
    {
        ++resumes;
        // The base resume still runs, because it is what asks the host for MIDI, and MainsChanged
        // counts that request.
        AudioEffectX::resume();
    }
    // Only "receiveVstMidiEvent" gets a yes, which is what makes the base resume ask for MIDI.
    int32_t canDo(const char* text) override { return std::strcmp(text, "receiveVstMidiEvent") == 0 ? 1 : 0; }

    // The -99 sentinels mean that nothing has reached the probe yet.
    std::pair<int32_t, float> lastSet{-99, 0.0f};
    int32_t programSet = -99;
    int suspends = 0;
    int resumes = 0;
};

struct Layer : ::testing::Test {
    RecordingHost host;
    // Allocated with new because effClose deletes the effect. Members initialize in declaration
    // order, so host exists before its callback is taken.
    ProbeEffect* effect = new ProbeEffect(host.callback());
    AEffect* record = effect->getAeffect();

    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr, float opt = 0.0f)
    {
        return record->dispatcher(record, opcode, index, value, ptr, opt);
    }
    // Skipped when a test has closed the effect itself and set the pointer to null, since closing
    // twice would delete it twice.
    void TearDown() override
    {
        if (effect)
            dispatch(effClose);
    }
};

TEST_F(Layer, CloseDeletesTheEffectAndItsEditor)
{
    destroyed = 0;
    // The editor attaches itself to the effect and sets the has-editor flag; it is not deleted
    // here because effClose is expected to delete it along with the effect.
    new AEffEditor(effect);
    EXPECT_EQ(record->flags & effFlagsHasEditor, effFlagsHasEditor);
    EXPECT_EQ(dispatch(effClose), 1);
    effect = nullptr;
    EXPECT_EQ(destroyed, 1);
}

// An editor that claims no window clears effFlagsHasEditor, makes effEditGetRect answer 0 and
// stays attached. Once it is detached with setEditor(nullptr), claiming a window sets no flag, so
// the test deletes the editor itself.
TEST_F(Layer, AnEditorWithoutAWindowKeepsItsPlaceButClaimsNone)
{
    auto* editor = new AEffEditor(effect);
    effect->claimEditorWindow(false);
    EXPECT_EQ(record->flags & effFlagsHasEditor, 0);
    ERect* rect = nullptr;
    EXPECT_EQ(dispatch(effEditGetRect, 0, 0, &rect), 0);
    EXPECT_NE(effect->getEditor(), nullptr);
    effect->claimEditorWindow(true);
    EXPECT_EQ(record->flags & effFlagsHasEditor, effFlagsHasEditor);
    effect->setEditor(nullptr);
    effect->claimEditorWindow(true);  // nothing to claim without an editor
    EXPECT_EQ(record->flags & effFlagsHasEditor, 0);
    delete editor;
}

// Each text opcode gets a null pointer and must answer 0 without writing.
TEST_F(Layer, TextRequestsWithoutABufferAreIgnored)
{
    for (int32_t opcode : {effGetParamName, effGetParamLabel, effGetParamDisplay, effGetProgramName,
                           effSetProgramName, effGetEffectName, effGetVendorString, effGetProductString, effCanDo,
                           effGetProgramNameIndexed, effGetChunk})
        EXPECT_EQ(dispatch(opcode, 0, 0, nullptr), 0) << "opcode " << opcode;
}

// Indices 0 to 3 reach the host as automate, begin-edit and end-edit calls. Indices 4, -1 and 333
// reach only the local setParameter.
TEST_F(Layer, AutomationAndEditGesturesReachTheHostOnlyForItsParameters)
{
    struct Case {
        int32_t index;
        bool reachesHost;
    };
    for (const Case& c : {Case{0, true}, Case{3, true}, Case{4, false}, Case{-1, false}, Case{333, false}}) {
        host.clear();
        effect->setParameterAutomated(c.index, 0.25f);
        EXPECT_EQ(effect->lastSet.first, c.index) << "applied locally in every case";
        EXPECT_EQ(host.count(audioMasterAutomate), c.reachesHost ? 1u : 0u) << c.index;
        if (c.reachesHost) {
            EXPECT_FLOAT_EQ(host.calls().front().opt, 0.25f);
        }
        effect->beginEdit(c.index);
        effect->endEdit(c.index);
        EXPECT_EQ(host.count(audioMasterBeginEdit), c.reachesHost ? 1u : 0u) << c.index;
        EXPECT_EQ(host.count(audioMasterEndEdit), c.reachesHost ? 1u : 0u) << c.index;
    }
}

// With one program, the values 1 and -1 are dropped and only 0 reaches setProgram.
TEST_F(Layer, ProgramIsSetOnlyBelowTheProgramCount)
{
    dispatch(effSetProgram, 0, 1);
    dispatch(effSetProgram, 0, -1);
    EXPECT_EQ(effect->programSet, -99);
    dispatch(effSetProgram, 0, 0);
    EXPECT_EQ(effect->programSet, 0);
}

// A value of 0 suspends, and any other value (1 and 7 here) resumes. Each resume asks for MIDI,
// which gives 2 requests.
TEST_F(Layer, MainsChangedSuspendsOnZeroAndResumesOtherwise)
{
    dispatch(effMainsChanged, 0, 0);
    dispatch(effMainsChanged, 0, 1);
    dispatch(effMainsChanged, 0, 7);
    EXPECT_EQ(effect->suspends, 1);
    EXPECT_EQ(effect->resumes, 2);
    EXPECT_EQ(host.count(audioMasterWantMidi), 2u) << "resume asks for MIDI when the effect receives it";
}

// effCanBeAutomated follows the parameter count: 3 is automatable and 4 is not. An unknown opcode
// such as 9999 answers 0.
TEST_F(Layer, DefaultAnswers)
{
    EXPECT_EQ(dispatch(effCanBeAutomated, 3), 1);
    EXPECT_EQ(dispatch(effCanBeAutomated, 4), 0);
    EXPECT_EQ(dispatch(effGetVstVersion), 2400);
    EXPECT_EQ(dispatch(effEditGetRect), 0) << "no editor";
    EXPECT_EQ(dispatch(effEditOpen), 0);
    EXPECT_EQ(dispatch(9999), 0);
    dispatch(effSetSampleRate, 0, 0, nullptr, 48000.0f);
    EXPECT_EQ(effect->getSampleRate(), 48000.0f);
    dispatch(effSetBlockSize, 0, 256);
    EXPECT_EQ(effect->getBlockSize(), 256);
}

// Records each key as "down" or "up" followed by character, virtual key and modifier. The uses
// field decides what the editor reports back to the dispatcher.
class KeyRecordingEditor : public AEffEditor {
public:
    using AEffEditor::AEffEditor;
    bool onKeyDown(VstKeyCode& key) override { return record("down", key); }
    bool onKeyUp(VstKeyCode& key) override { return record("up", key); }
    std::vector<std::string> keys;
    bool uses = true;

private:
    bool record(const char* what, const VstKeyCode& key)
    {
        keys.push_back(std::string(what) + " " + std::to_string(key.character) + " " + std::to_string(key.virt) +
                       " " + std::to_string(key.modifier));
        return uses;
    }
};

// The host passes the character in index, the virtual key in value and the modifiers as a float in
// opt. For example SHIFT|CONTROL arrives as 9 in "up 0 6 9". A NaN or 1e9 opt is no byte, so it is
// recorded as modifier 0.
TEST_F(Layer, HostKeysReachTheEditorAsCharacterVirtualKeyAndModifiers)
{
    EXPECT_EQ(dispatch(effEditKeyDown, 'a', 0, nullptr, 0.0f), 0) << "no editor, nothing used";
    auto* editor = new KeyRecordingEditor(effect);
    EXPECT_EQ(dispatch(effEditKeyDown, 'a', 0, nullptr, 0.0f), 1);
    EXPECT_EQ(dispatch(effEditKeyUp, 0, VKEY_ESCAPE, nullptr, float(MODIFIER_SHIFT | MODIFIER_CONTROL)), 1);
    dispatch(effEditKeyDown, 0, VKEY_TAB, nullptr, std::nanf(""));
    dispatch(effEditKeyDown, 0, VKEY_TAB, nullptr, 1e9f);
    EXPECT_EQ(editor->keys, (std::vector<std::string>{"down 97 0 0", "up 0 6 9", "down 0 2 0", "down 0 2 0"}))
        << "modifiers that are no byte count as none";
    editor->uses = false;
    EXPECT_EQ(dispatch(effEditKeyUp, 'a'), 0) << "a key the editor did not use is the host's again";
}

// getTimeInfo returns the host's VstTimeInfo, or nullptr once the host stops answering.
TEST_F(Layer, TimeInfoComesFromTheHost)
{
    host.timeInfo.tempo = 97.5;
    VstTimeInfo* info = effect->getTimeInfo(kVstTempoValid);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->tempo, 97.5);
    host.answersTime = false;
    EXPECT_EQ(effect->getTimeInfo(kVstTempoValid), nullptr);
}

}  // namespace
