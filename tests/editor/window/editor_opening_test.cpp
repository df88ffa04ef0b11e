// Opening and closing the product's window: the pictures it loads and lets go, the about line,
// what an open leaves alone (the host, the engine), what it shows of a learning that outlived the
// last window, and what a failed open leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "controller_message.h"
#include "controls/delay_graph.h"
#include "controls/filmstrip_knobs.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/text_lines.h"
#include "editor_window_fixture.h"
#include "fake_clock.h"
#include "gui/core/cbutton_state.h"
#include "gui/image/cbitmap.h"
#include "model/param_tag.h"

namespace {

// The pictures in the order the window loads them; 164 twice, one for each lamp that shows it.
const std::vector<int32_t> kPictureOrder{
    219, 220, 197, 196, 237, 195, 133, 238, 240, 131, 222, 225, 226, 227, 228, 229, 223, 224, 141, 194,
    135, 138, 137, 211, 212, 213, 214, 215, 216, 217, 218, 198, 203, 204, 143, 249, 250, 251, 252, 142,
    201, 134, 232, 233, 234, 235, 236, 231, 132, 193, 199, 144, 210, 241, 242, 171, 172, 188, 163, 165,
    166, 164, 164, 192, 178, 177, 176, 154, 185, 155, 156, 181, 180, 184, 167, 168, 145, 146, 147, 148,
    149, 150, 151, 152, 179, 169, 187, 191, 158, 189, 186, 182, 183, 160, 170, 190, 153, 159, 161, 157,
    162, 208, 248, 207, 209, 205, 206, 221, 129, 174, 173, 175, 243, 244, 245, 246, 247};

// Loaded but shown by no control.
const int32_t kUnusedPictures[] = {220, 154, 155, 156};

// Loads the real pictures and keeps two references of its own on each, so the test reads how many
// the window holds without a picture ever dying under it: a picture the window let go of once too
// often shows one reference too few.
class CountingImageSource : public EditorImageSource {
public:
    static constexpr int32_t kOwn = 2;

    ~CountingImageSource() override
    {
        for (CBitmap* bitmap : loaded) {
            for (int32_t i = 0; i < kOwn; ++i)
                bitmap->forget();
        }
    }

    CBitmap* load(int32_t pictureId) override
    {
        if (loaded.size() == failingLoad)
            throw std::bad_alloc();
        auto* bitmap = new CBitmap(CResourceDescription(pictureId));
        for (int32_t i = 0; i < kOwn; ++i)
            bitmap->remember();
        loaded.push_back(bitmap);
        return bitmap;
    }

    std::vector<int32_t> loadedIds() const
    {
        std::vector<int32_t> ids;
        for (const CBitmap* bitmap : loaded)
            ids.push_back(bitmap->getResourceDescription().id);
        return ids;
    }
    // The references the window holds on the picture of this load.
    int32_t heldByWindow(size_t load) const { return loaded[load]->getNbReference() - kOwn; }
    // The loads whose pictures the window still holds or let go of too often.
    std::vector<int32_t> notLetGo() const
    {
        std::vector<int32_t> ids;
        for (size_t i = 0; i < loaded.size(); ++i) {
            if (heldByWindow(i) != 0)
                ids.push_back(loaded[i]->getResourceDescription().id);
        }
        return ids;
    }

    std::vector<CBitmap*> loaded;
    size_t failingLoad = std::numeric_limits<size_t>::max();
};

bool noControl(const ProductControls& controls)
{
    const ProductControls none{};
    return std::memcmp(&controls, &none, sizeof controls) == 0;
}

class EditorOpening : public ::testing::Test, protected EditorWindowFixture {
protected:
    EditorOpening()
    {
        build();
        productEditor().setImageSource(&pictures);
    }
    // The window's controls let go of their pictures before the source does.
    ~EditorOpening() override { destroy(); }

    std::vector<float> engineValues()
    {
        std::vector<float> values;
        for (int32_t tag = 0; tag < kAllParams; ++tag)
            values.push_back(effect->getEngineValue(tag));
        return values;
    }

    CountingImageSource pictures;
    FakeClock clock{7000};
    platform::ScopedServices clockService{{nullptr, &clock, nullptr, nullptr, nullptr, nullptr}};
};

enum class Ending { kClose, kEffectDestroyed };

struct WindowLife {
    const char* name;
    float graphMode;
    int8_t page;
    Ending ending;
};

class EditorWindowLife : public EditorOpening, public ::testing::WithParamInterface<WindowLife> {};

TEST_P(EditorWindowLife, EveryPictureIsLoadedInOrderAndLetGoOfOnce)
{
    const WindowLife& life = GetParam();
    ASSERT_TRUE(leaveDisplayIn(life.graphMode, life.page));
    ASSERT_TRUE(openWindow());

    EXPECT_EQ(pictures.loadedIds(), kPictureOrder);
    // While the window is open only its controls hold pictures: none holds those no control shows.
    for (size_t i = 0; i < pictures.loaded.size(); ++i) {
        const int32_t id = pictures.loaded[i]->getResourceDescription().id;
        EXPECT_GE(pictures.heldByWindow(i), 0) << "picture " << id;
        if (std::find(std::begin(kUnusedPictures), std::end(kUnusedPictures), id) != std::end(kUnusedPictures)) {
            EXPECT_EQ(pictures.heldByWindow(i), 0) << "picture " << id;
        }
    }

    if (life.ending == Ending::kClose) {
        closeWindow();
        EXPECT_EQ(productEditor().getFrame(), nullptr);
        EXPECT_TRUE(noControl(productEditor().productControls()));
        EXPECT_EQ(productEditor().centralDisplay().graphMode(), life.graphMode);
        EXPECT_EQ(productEditor().centralDisplay().editPage(), life.page);
    } else {
        destroy();
    }
    EXPECT_EQ(pictures.notLetGo(), std::vector<int32_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    TextAndGraphView, EditorWindowLife,
    ::testing::Values(WindowLife{"TextViewClosed", 0.0f, 0, Ending::kClose},
                      WindowLife{"TextViewPage3EffectDestroyed", 0.0f, 3, Ending::kEffectDestroyed},
                      WindowLife{"GraphViewClosed", 1.0f, 7, Ending::kClose},
                      WindowLife{"GraphViewEffectDestroyed", 1.0f, 0, Ending::kEffectDestroyed}),
    [](const ::testing::TestParamInfo<WindowLife>& info) { return std::string(info.param.name); });

TEST_F(EditorOpening, TheAboutLineNamesTheBuildAndVersionAndFitsItsBuffer)
{
    EXPECT_EQ(productEditor().aboutTextLength(), 0);
    char version[64] = {};
    effect->getVersionText(version);
    ASSERT_STRNE(version, "");
    EXPECT_STREQ(productEditor().versionText(), version);

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(openWindow());
        const char* about = productEditor().aboutText();
        const size_t length = strnlen(about, 1024);
        ASSERT_LT(length, 1024u);
        EXPECT_EQ(productEditor().aboutTextLength(), static_cast<int16_t>(length));
        const std::string line(about, length);
        const std::string build = sizeof(void*) == 8 ? "64bit" : "32Bit";
        EXPECT_EQ(line.rfind("Zeq Nimbar Polyrepeat  " + build + " " + version + "        ", 0), 0u) << line;
        // The last section ends with one blank, then twenty more close the line.
        ASSERT_GT(length, 22u);
        EXPECT_EQ(line.substr(length - 21), std::string(21, ' '));
        EXPECT_NE(line[length - 22], ' ');
        closeWindow();
    }
}

TEST_F(EditorOpening, OpeningTellsTheHostNothingAndChangesNoEngineValue)
{
    effect->selectPreset(31);
    const std::vector<float> before = engineValues();
    host.clear();
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(host.calls().size(), 0u);
    EXPECT_EQ(engineValues(), before);
}

TEST_F(EditorOpening, TheMidiLampAndTimeGridWaitForTheirOwnRefreshWhileLearningShowsAtOnce)
{
    effect->setParameter(kZoomDelay, 9.0f);
    effect->setParameter(kMIDILearnZeqNimbar, 1.0f);
    ControllerMessage message;
    dispatch(effProcessEvents, 0, 0, message.set(20, 64));
    ASSERT_EQ(effect->lastMidiEventTick(), 7000u) << "an event the moment before the open";

    ASSERT_TRUE(openWindow());
    const ProductControls& controls = productEditor().productControls();
    EXPECT_EQ(controls.midiLamp->getValue(), 0.0f);
    EXPECT_EQ(controls.learnButton->getValue(), 1.0f) << "learning went on while the window was closed";
    for (const CDelayTimeVolume* graph : controls.delayGraphs)
        EXPECT_EQ(graph->getZoom(), 1) << "the grid's step waits for the idle's look at the range";
    dispatch(effEditIdle, 0, 0, nullptr);
    for (const CDelayTimeVolume* graph : controls.delayGraphs)
        EXPECT_EQ(graph->getZoom(), 9);
}

TEST_F(EditorOpening, AWindowReopenedWhileLearningShowsLearnLitAndTheControllerLineOfWhatIsUnderTheMouse)
{
    ASSERT_TRUE(openWindow());
    const CRect& learn = productEditor().productControls().learnButton->getViewSize();
    const CPoint onLearn((learn.left + learn.right) / 2, (learn.top + learn.bottom) / 2);
    window().mouseMove(onLearn);
    window().mouseDown(onLearn, kLButton);
    window().mouseUp(onLearn, 0);
    ASSERT_NE(effect->getEngineValue(kMIDILearnZeqNimbar), 0.0f);
    closeWindow();
    ASSERT_TRUE(openWindow());
    clock.advance(500);
    dispatch(effEditIdle, 0, 0, nullptr);

    const ProductControls& controls = productEditor().productControls();
    EXPECT_EQ(controls.learnButton->getValue(), 1.0f);
    EXPECT_STREQ(controls.smallTextLine->getText(), "MIDI Impossible for This Control   ")
        << "the line of the LEARN button, which no controller can drive";

    // Still learning: the control touched next is the one the next controller will drive.
    const CRect& mix = controls.mixKnob->getViewSize();
    const CPoint onMix((mix.left + mix.right) / 2, (mix.top + mix.bottom) / 2);
    window().mouseMove(onMix);
    dispatch(effEditIdle, 0, 0, nullptr);
    EXPECT_STREQ(controls.smallTextLine->getText(), "MIDI ControlChange not Assigned    ");
    window().mouseDown(onMix, kLButton);
    window().mouseMove(CPoint(onMix.x, onMix.y - 10), kLButton);
    window().mouseUp(CPoint(onMix.x, onMix.y - 10), 0);
    EXPECT_EQ(effect->getEngineValue(kMIDILearnZeqNimbar), 0.0f);
    EXPECT_EQ(controls.learnButton->getValue(), 0.0f);
}

TEST_F(EditorOpening, AControllerMoveBeforeTheOpenHoldsNothingBack)
{
    productEditor().markMidiActivity();
    ASSERT_EQ(productEditor().notifications().lastControllerTick(), 7000u);
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(productEditor().notifications().lastControllerTick(), 0u);
}

TEST_F(EditorOpening, AnIdleWithNothingChangedAsksForNoRepaint)
{
    ASSERT_TRUE(openWindow());
    dispatch(effEditIdle, 0, 0, nullptr);
    window().render();
    dispatch(effEditIdle, 0, 0, nullptr);
    EXPECT_TRUE(window().pendingArea().isEmpty()) << window().pendingArea().left << ", "
                                                  << window().pendingArea().top << ", "
                                                  << window().pendingArea().right << ", "
                                                  << window().pendingArea().bottom;
}

TEST_F(EditorOpening, WithoutAnEffectNothingIsMade)
{
    ZeqNimbarEditor orphan(nullptr, *effect);
    orphan.setImageSource(&pictures);
    EXPECT_FALSE(orphan.open(&hostWindow));
    EXPECT_EQ(orphan.getFrame(), nullptr);
    EXPECT_FALSE(orphan.isOpen());
    EXPECT_TRUE(pictures.loaded.empty());
    EXPECT_TRUE(noControl(orphan.productControls()));
    EXPECT_EQ(orphan.aboutTextLength(), 0);
}

// Memory running out in the middle of an open: nothing crosses the host's call, whatever was made
// is let go of, and the next open builds the whole window.
TEST_F(EditorOpening, AnOpenThatRunsOutOfMemoryLeavesNothingBehind)
{
    pictures.failingLoad = 50;
    EXPECT_FALSE(openWindow());
    EXPECT_EQ(productEditor().getFrame(), nullptr);
    EXPECT_FALSE(productEditor().isOpen());
    EXPECT_TRUE(noControl(productEditor().productControls()));
    EXPECT_EQ(pictures.loaded.size(), 50u);
    EXPECT_EQ(pictures.notLetGo(), std::vector<int32_t>{});

    pictures.failingLoad = std::numeric_limits<size_t>::max();
    ASSERT_TRUE(openWindow());
    EXPECT_EQ(pictures.loaded.size(), 50u + kPictureOrder.size());
    closeWindow();
    EXPECT_EQ(pictures.notLetGo(), std::vector<int32_t>{});
}

}  // namespace
