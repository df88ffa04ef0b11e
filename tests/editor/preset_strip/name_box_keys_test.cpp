// The keys a host passes on to the preset-name box (effEditKeyDown) after the user clicked the
// name field: editing keys edit the box and are answered as used.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "controls/preset_name_field.h"
#include "model/param_tag.h"
#include "name_box_key_cases.h"
#include "preset_strip_fixture.h"

namespace {

const CPoint kOnTheNameField(295, 575);

class NameBoxKeys : public PresetStripWindow {
protected:
    void clickTheNameField()
    {
        window().mouseDown(kOnTheNameField, kLButton);
        window().mouseUp(kOnTheNameField, 0);
    }
    // As the host passes a key on: down, then up; answers what the key-down answered.
    intptr_t press(VstKeyCode key)
    {
        const intptr_t used = dispatch(effEditKeyDown, key.character, key.virt, nullptr);
        dispatch(effEditKeyUp, key.character, key.virt, nullptr);
        return used;
    }
    void idle(int passes)
    {
        for (int pass = 0; pass < passes; ++pass) {
            clock.advance(10);
            dispatch(effEditIdle, 0, 0, nullptr);
        }
    }
    std::vector<std::string> names()
    {
        std::vector<std::string> all;
        for (int32_t i = 0; i < 259; ++i)
            all.push_back(recordName(i));
        return all;
    }
    std::string shownName() { return static_cast<CZeqTextEdit*>(stripControl(kPresetName))->getText(); }
};

class NameBoxEditingKeys : public NameBoxKeys, public ::testing::WithParamInterface<NameBoxKeyCase> {};

TEST_P(NameBoxEditingKeys, EditTheBoxAndAreAnsweredAsUsed)
{
    const NameBoxKeyCase& c = GetParam();
    effect->selectPreset(5);
    char before[32] = {};
    std::snprintf(before, sizeof before, "%s", c.nameBefore);
    dispatch(effSetProgramName, 0, 0, before);
    ASSERT_TRUE(openWindow());
    host.clear();
    clickTheNameField();
    for (const VstKeyCode key : nameBoxKeys(c.keys))
        EXPECT_EQ(press(key), 1) << "character " << key.character << ", key " << int(key.virt);
    EXPECT_EQ(press({0, VKEY_RETURN, 0}), 1);
    EXPECT_EQ(recordName(5), c.nameAfter);
    EXPECT_EQ(shownName(), c.nameAfter);
    EXPECT_TRUE(hostBrackets().empty()) << "the name field's edit bracket is not the host's";
}

INSTANTIATE_TEST_SUITE_P(Keys, NameBoxEditingKeys, ::testing::ValuesIn(kNameBoxKeyCases),
                         [](const auto& info) { return nameBoxKeyCaseName(info.param); });

TEST_F(NameBoxKeys, WithoutAnOpenBoxEditingKeysAreNotUsed)
{
    effect->selectPreset(5);
    ASSERT_TRUE(openWindow());
    const std::string name = recordName(5);
    for (const uint8_t virt : {VKEY_BACK, VKEY_DELETE, VKEY_LEFT, VKEY_RIGHT, VKEY_HOME, VKEY_END})
        EXPECT_EQ(press({0, virt, 0}), 0) << int(virt);
    EXPECT_EQ(recordName(5), name);
}

}  // namespace
