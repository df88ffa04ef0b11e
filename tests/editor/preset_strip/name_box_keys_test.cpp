// The keys a host passes on to the preset-name box (effEditKeyDown) after the user clicked the
// name field: editing keys edit the box and are answered as used, and Escape ends the edit
// without a rename, also when the host renamed the preset or handed over a chunk meanwhile.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "controls/preset_name_field.h"
#include "gui/controls/coption_menu.h"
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

// The user clicks the name field; while the box is open the host acts; the user presses Escape.
TEST_F(NameBoxKeys, EscapeAfterAHostsRenameOrChunkRenamesNoPreset)
{
    struct Case {
        const char* what;
        std::function<void()> hostAction;
        int32_t currentAfter;
    };
    effect->selectPreset(9);
    void* data = nullptr;
    const auto size = static_cast<int32_t>(dispatch(effGetChunk, 0, 0, &data));
    const std::vector<uint8_t> chunkOfNine(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    const Case cases[] = {
        {"a rename",
         [&] {
             char renamed[] = "HostName";
             dispatch(effSetProgramName, 0, 0, renamed);
         },
         5},
        {"a chunk whose current preset is 9",
         [&] {
             std::vector<uint8_t> chunk = chunkOfNine;
             dispatch(effSetChunk, 0, size, chunk.data());
         },
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect->selectPreset(5);
        ASSERT_TRUE(openWindow());
        idle(1);
        clickTheNameField();
        press({'X', 0, 0});
        c.hostAction();
        idle(5);
        const std::vector<std::string> namesBefore = names();
        EXPECT_EQ(press({0, VKEY_ESCAPE, 0}), 1);
        idle(5);
        EXPECT_EQ(effect->getCurrentPreset(), c.currentAfter);
        EXPECT_EQ(names(), namesBefore) << "Escape renamed a preset";
        EXPECT_EQ(shownName(), recordName(c.currentAfter));
        closeWindow();
    }
}

// A name longer than a preset keeps, typed into the box or given by the host: the strip shows the
// name as the preset keeps it, and a window opened again shows the same.
TEST_F(NameBoxKeys, ALongNameShowsAsThePresetKeepsItAlsoAfterAReopen)
{
    const std::string longName = "123456789012345678901234567890";
    const std::string kept = longName.substr(0, 23);
    struct Case {
        const char* what;
        std::function<void()> rename;
    };
    const Case cases[] = {
        {"typed",
         [&] {
             clickTheNameField();
             for (const char character : longName)
                 press({character, 0, 0});
             press({0, VKEY_RETURN, 0});
         }},
        {"the host's rename",
         [&] {
             std::string name = longName;
             dispatch(effSetProgramName, 0, 0, name.data());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effect->selectPreset(3);
        ASSERT_TRUE(openWindow());
        c.rename();
        idle(5);
        EXPECT_EQ(recordName(3), kept);
        EXPECT_EQ(shownName(), kept);
        EXPECT_STREQ(static_cast<COptionMenu*>(stripControl(kPresetMenu))->getCurrent()->getTitle(), kept.c_str());
        closeWindow();
        ASSERT_TRUE(openWindow());
        idle(5);
        EXPECT_EQ(shownName(), kept) << "after a reopen";
        closeWindow();
    }
}

}  // namespace
