// Learning: a controller received while learning is mapped to the parameter of the control the
// user operates next, folded from bars and arrows; some controls cannot be learnt at all.
#include <gtest/gtest.h>

#include <cstdint>

#include "midi_effect_fixture.h"
#include "model/param_tag.h"

namespace {

// kLearnt is the controller being learnt, and kEarlier is one that was already mapped before it.
constexpr int kLearnt = 42;
constexpr int kEarlier = 20;
// The empty map entry, as resetMidiMap leaves every controller.
constexpr uint8_t kNone = 218;

class MidiLearn : public ::testing::Test, protected MidiEffectFixture {
protected:
    void SetUp() override { build(); }

    uint8_t entry(int controller) { return effect->getMidiMap()[controller]; }
    void map(int controller, uint8_t parameter)
    {
        std::atomic_ref<uint8_t>(effect->getMidiMap()[controller]).store(parameter);
    }
    void receive(uint8_t controller)
    {
        MidiEventList list;
        // A control change on channel 1 with value 1.
        list.add(0xB0, controller, 1);
        send(list);
    }
    // The steps must run in this order: start learning, receive the controller, then operate the
    // control with the given tag.
    void learn(uint8_t controller, int32_t tag)
    {
        startLearning();
        receive(controller);
        effect->learnControl(tag);
    }
    bool learningEndedVisibly()
    {
        // Learning counts as ended only when the mode is 0, the learnt controller is back to 128,
        // and the editor was notified under kMIDILearnZeqNimbar.
        return effect->parameterModel().learnMode() == 0.0f && effect->parameterModel().learnedController() == 128 &&
               editor().notifications().take().tags.test(kMIDILearnZeqNimbar);
    }
};

// Shift maps a tag to tag minus value, To maps a whole range to one parameter, and EndsLearning
// rows map nothing but still end learning.
enum class Fold { Shift, To, EndsLearning };

struct FoldRow {
    int first;
    int last;
    Fold fold;
    // For example, the row 219 to 226 with Shift 171 maps tag 219 to parameter 48.
    int value;  // Shift: subtracted from the tag; To: the parameter
};

// The fold table row by row, in plain numbers.
constexpr FoldRow kFoldRows[] = {
    {0, 6, Fold::Shift, 0},          {8, 8, Fold::Shift, 0},          {11, 119, Fold::Shift, 0},
    {128, 183, Fold::Shift, 0},      {192, 192, Fold::Shift, 0},      {201, 204, Fold::Shift, 0},
    {206, 215, Fold::Shift, 0},      {217, 217, Fold::Shift, 0},      {9, 10, Fold::To, 11},
    {219, 226, Fold::Shift, 171},    {227, 234, Fold::Shift, 195},    {235, 250, Fold::Shift, 179},
    {251, 290, Fold::Shift, 171},    {291, 298, Fold::Shift, 147},    {299, 306, Fold::Shift, 139},
    {309, 310, Fold::To, 6},         {311, 312, Fold::To, 5},         {313, 320, Fold::Shift, 289},
    {321, 328, Fold::Shift, 297},    {7, 7, Fold::EndsLearning, 0},   {120, 127, Fold::EndsLearning, 0},
    {184, 191, Fold::EndsLearning, 0}, {193, 200, Fold::EndsLearning, 0}, {205, 205, Fold::EndsLearning, 0},
    {307, 308, Fold::EndsLearning, 0}, {329, 338, Fold::EndsLearning, 0}, {358, 358, Fold::EndsLearning, 0},
};

const FoldRow* rowOf(int tag)
{
    // No two rows overlap, so the first match is the only one; tags outside every row return null.
    for (const FoldRow& row : kFoldRows) {
        if (tag >= row.first && tag <= row.last)
            return &row;
    }
    return nullptr;
}

TEST_F(MidiLearn, EveryTagFoldsAsTheTableSays)
{
    // Tags in no row (216, 218, the row resets, tags past the logo, negative ones) map nothing.
    for (int tag = -2; tag <= 430; ++tag) {
        effect->resetMidiMap();
        const FoldRow* row = rowOf(tag);
        // For example, tag 9 folds to 11, tag 300 shifts by 139 to 161, and tag 7 gives -1.
        const int parameter = !row || row->fold == Fold::EndsLearning ? -1
                              : row->fold == Fold::To               ? row->value
                                                                    : tag - row->value;
        // An earlier controller of the parameter is freed; one of an unlearnable tag is kept.
        const int earlierTag = parameter >= 0 ? parameter : tag;
        // An earlier tag that is negative or above 255 cannot be a map byte, so no earlier
        // controller is set for it.
        if (earlierTag >= 0 && earlierTag < 256)
            map(kEarlier, static_cast<uint8_t>(earlierTag));
        const uint8_t earlierBefore = entry(kEarlier);

        learn(kLearnt, tag);

        EXPECT_EQ(entry(kLearnt), parameter >= 0 ? parameter : kNone) << "tag " << tag;
        // A mapped parameter frees its earlier controller; a tag that maps nothing leaves the
        // earlier entry as it was.
        EXPECT_EQ(entry(kEarlier), parameter >= 0 ? kNone : earlierBefore) << "tag " << tag;
        EXPECT_TRUE(learningEndedVisibly()) << "tag " << tag;
    }
}

TEST_F(MidiLearn, TheLastControllerReceivedIsMappedToTheBarClicked)
{
    startLearning();
    receive(10);
    receive(11);
    // Of the two controllers received, the later one, 11, is mapped, and 10 stays unmapped.
    effect->learnControl(kDryWetRev2Display);
    EXPECT_EQ(entry(11), kDryWetRev2);
    EXPECT_EQ(entry(10), kNone);
    EXPECT_TRUE(learningEndedVisibly());
}

TEST_F(MidiLearn, AParameterKeepsOnlyItsNewestController)
{
    learn(20, kGainFB);
    // Learning the same parameter again frees the older controller 20.
    learn(30, kGainFB);
    EXPECT_EQ(entry(20), kNone);
    EXPECT_EQ(entry(30), kGainFB);
    EXPECT_EQ(effect->getControllerForParameter(kGainFB), 30);
}

TEST_F(MidiLearn, ControllerZeroFreesTheParameterAndHighControllersChangeNothing)
{
    map(20, kGainFB);
    // Controller 125 is received but cannot be assigned, so the earlier mapping on 20 stays, and
    // learning still ends.
    learn(125, kGainFB);
    EXPECT_EQ(entry(20), kGainFB);
    EXPECT_EQ(entry(125), kNone);
    EXPECT_TRUE(learningEndedVisibly());

    // Controller 0 assigns nothing but frees the parameter's existing controller.
    learn(0, kGainFB);
    EXPECT_EQ(entry(20), kNone);
    EXPECT_EQ(entry(0), kNone);
    EXPECT_TRUE(learningEndedVisibly());
}

TEST_F(MidiLearn, NothingIsAssignedWithoutLearningOrWithoutAController)
{
    // Without learning, a received controller and a control operation assign nothing.
    receive(15);
    effect->learnControl(kGainFB);
    EXPECT_EQ(entry(15), kNone);

    startLearning();
    effect->learnControl(kGainFB);  // no controller received yet
    for (int c = 0; c < MidiMap::kEntryCount; ++c)
        ASSERT_EQ(entry(c), kNone) << c;
    EXPECT_TRUE(learningEndedVisibly());
}

TEST_F(MidiLearn, ALearntControllerDrivesItsParameterAfterwards)
{
    // The display tag folds to its parameter, so controller 64 on status 0xB4 then drives
    // kPanTap3, with 127 giving 1.0.
    learn(64, kPanTap3Display);
    effect->applied.clear();
    MidiEventList list;
    list.add(0xB4, 64, 127);
    send(list);
    EXPECT_EQ(effect->applied, (std::vector<AppliedValue>{{kPanTap3, 1.0f}}));
}

TEST_F(MidiLearn, TheControllerShownIsTheLowestLearnableOne)
{
    // 128 means none; controller 0 and controllers from 120 up are never reported, and the lowest
    // remaining controller wins.
    EXPECT_EQ(effect->getControllerForParameter(kGainFB), 128);
    map(0, kGainFB);
    EXPECT_EQ(effect->getControllerForParameter(kGainFB), 128) << "controller 0 is never reported";
    map(40, kGainFB);
    map(9, kGainFB);
    EXPECT_EQ(effect->getControllerForParameter(kGainFB), 9);
    map(9, kNone);
    EXPECT_EQ(effect->getControllerForParameter(kGainFB), 40);
    map(120, kAmtRev);
    EXPECT_EQ(effect->getControllerForParameter(kAmtRev), 128);
}

TEST_F(MidiLearn, ResetUnmapsEveryController)
{
    for (int c = 0; c < MidiMap::kEntryCount; ++c)
        map(c, static_cast<uint8_t>(c));
    effect->resetMidiMap();
    for (int c = 0; c < MidiMap::kEntryCount; ++c)
        EXPECT_EQ(entry(c), kNone) << c;
}

}  // namespace
