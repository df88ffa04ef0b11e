// The central display's MIDI lines for the hovered control: which parameter the editor asks a
// controller for, and the two lines for controls MIDI cannot drive, assigned and unassigned ones.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "controls/text_lines.h"
#include "editor/display/midi_info_display.h"
#include "editor/frame/product_controls.h"
#include "fake_editor_effect.h"
#include "gui/image/cbitmap.h"
#include "product_fixture.h"

namespace {

// The lower lines' trailing spaces are part of the text the display must hold.
constexpr const char* kDisableUpper = "MIDI Disable";
constexpr const char* kDisableLower = "MIDI Impossible for This Control   ";
constexpr const char* kAssignedLower = "MIDI ControlChange is Assigned     ";
constexpr const char* kUnassignedLower = "MIDI ControlChange not Assigned    ";

class MidiInfoTest : public ::testing::Test {
protected:
    MidiInfoTest()
    {
        // Both text lines share the fixture's single picture. The destructor releases them before
        // releasing the picture.
        controls.bigTextLine = new CBigText_2(CRect(0, 0, 120, 10), nullptr, 420, picture, picture, picture);
        controls.smallTextLine = new CSmallText_2(CRect(0, 0, 210, 10), nullptr, 421, picture);
    }
    ~MidiInfoTest() override
    {
        controls.bigTextLine->forget();
        controls.smallTextLine->forget();
        picture->forget();
    }

    // The upper line's characters without the separators between them.
    std::string upper() const
    {
        // Characters sit at even indices, separators at odd ones.
        const std::string coded = controls.bigTextLine->getText();
        std::string plain;
        for (size_t i = 0; i < coded.size(); i += 2)
            plain += coded[i];
        return plain;
    }
    std::string lower() const { return controls.smallTextLine->getText(); }

    CBitmap* picture = new CBitmap(1, 1);
    ProductControls controls;
};

}  // namespace

TEST_F(MidiInfoTest, ControlsMidiCannotDriveSayItWithoutAskingTheEffect)
{
    FakeEditorEffect effect;
    // Each of these tags must yield the two "disable" lines without a controller query.
    for (const int32_t tag : {-1, 7, 120, 127, 184, 191, 193, 200, 205, 307, 308, 329, 333, 338, 358}) {
        // Both lines are reset to "x" first, so text left over from the previous tag cannot pass
        // the check.
        controls.bigTextLine->setDisplayText("x");
        controls.smallTextLine->setDisplayText("x");
        showMidiInfo(controls, effect, tag);
        EXPECT_EQ(upper(), kDisableUpper) << tag;
        EXPECT_EQ(lower(), kDisableLower) << tag;
    }
    // None of the tags above may reach `getControllerForParameter`.
    EXPECT_TRUE(effect.controllerQueries.empty());
}

TEST_F(MidiInfoTest, TheEditorAsksForTheParameterTheControlEditsAndShowsItsController)
{
    struct Case {
        int32_t tag;
        int32_t parameter;
        int32_t controller;  // 128: none
        const char* upper;
        const char* lower;
    };
    // Each row pairs a hovered tag with the parameter the editor must ask about. For example, tags
    // 311 and 312 both ask about parameter 5, while 400 and 24 ask about themselves. Controller
    // numbers are right-aligned in three places after "MIDI CC#".
    const Case cases[] = {
        {312, 5, 128, "NotConnected", kUnassignedLower},
        {311, 5, 7, "MIDI CC#   7", kAssignedLower},
        {309, 6, 42, "MIDI CC#  42", kAssignedLower},
        {10, 11, 119, "MIDI CC# 119", kAssignedLower},
        {219, 48, 1, "MIDI CC#   1", kAssignedLower},
        {234, 39, 20, "MIDI CC#  20", kAssignedLower},
        {243, 64, 20, "MIDI CC#  20", kAssignedLower},
        {290, 119, 20, "MIDI CC#  20", kAssignedLower},
        {291, 144, 20, "MIDI CC#  20", kAssignedLower},
        {306, 167, 20, "MIDI CC#  20", kAssignedLower},
        {320, 31, 20, "MIDI CC#  20", kAssignedLower},
        {321, 24, 20, "MIDI CC#  20", kAssignedLower},
        {24, 24, 20, "MIDI CC#  20", kAssignedLower},
        {400, 400, 128, "NotConnected", kUnassignedLower},
    };
    for (const Case& c : cases) {
        // A fresh effect per case, so `controllerQueries` holds only this case's calls.
        FakeEditorEffect effect;
        // Rows expecting 128 store nothing and rely on the fake's answer for a missing parameter.
        if (c.controller < 128)
            effect.controllers[c.parameter] = c.controller;
        showMidiInfo(controls, effect, c.tag);
        // Exactly one query per call, for exactly this parameter.
        EXPECT_EQ(effect.controllerQueries, std::vector<int32_t>{c.parameter}) << c.tag;
        EXPECT_EQ(upper(), c.upper) << c.tag;
        EXPECT_EQ(lower(), c.lower) << c.tag;
    }
}

TEST_F(MidiInfoTest, TheLowestOfTheProductsControllersForAParameterIsShown)
{
    ProductFixture product;
    ZeqNimbar& effect = product.build();
    uint8_t* map = effect.getMidiMap();
    // Every controller is first set to 255, so only controllers 7 and 20 point at `kGainTap2`
    // afterwards. The lower of the two, 7, is the one expected.
    for (int cc = 0; cc < 127; ++cc)
        std::atomic_ref<uint8_t>(map[cc]).store(255, std::memory_order_relaxed);
    std::atomic_ref<uint8_t>(map[20]).store(kGainTap2, std::memory_order_relaxed);
    std::atomic_ref<uint8_t>(map[7]).store(kGainTap2, std::memory_order_relaxed);
    showMidiInfo(controls, effect, kGainTap2Display);
    EXPECT_EQ(upper(), "MIDI CC#   7");
    EXPECT_EQ(lower(), kAssignedLower);
    // Tag 400 finds no controller in the product's map either.
    showMidiInfo(controls, effect, 400);
    EXPECT_EQ(upper(), "NotConnected");
    EXPECT_EQ(lower(), kUnassignedLower);
}

TEST(MidiInfoClosedWindow, WithoutTextLinesNothingIsWritten)
{
    ProductControls none;
    FakeEditorEffect effect;
    // A controller is mapped, so any text written would come from a real lookup that the null
    // lines must stop.
    effect.controllers[5] = 7;
    for (const int32_t tag : {-1, 5, 400})
        showMidiInfo(none, effect, tag);
    SUCCEED();
}
