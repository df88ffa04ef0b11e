// Whatever a user does in the product window, at random from a fixed seed: clicks, drags, double
// clicks, the wheel and keys with any modifiers, anywhere in the window, between idles of a moving
// clock; now and then the host hands over a chunk or renames the program, or closes the window and
// opens it again, with a chunk or a rename in between. The window neither crashes nor leaks (the
// sanitizer builds run the long series), sends the host only parameter indices, ends every edit it
// begins before that index begins again, comes back from every reopen with the tap states and the
// preset name as they were, and closes with nothing left running and no edit open.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "controls/on_off_buttons.h"
#include "controls/preset_name_field.h"
#include "editor_window_fixture.h"
#include "fake_clock.h"
#include "gui/core/cbutton_state.h"
#include "host_bracket_faults.h"
#include "model/param_tag.h"
#include "recording_message_sink.h"
#include "recording_shell_opener.h"
#include "vst/vst_key_code.h"

namespace {

constexpr uint32_t kSeed = 20240617;

// About a minute of input under the sanitizers; a quick pass in the plain build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kEvents = 40000;
#else
constexpr int kEvents = 4000;
#endif

// About a dozen reopens in every series: an open costs far more than a gesture.
constexpr int kReopenOdds = kEvents / 12;

constexpr int kWidth = 870;
constexpr int kHeight = 583;

const uint8_t kKeys[] = {VKEY_BACK,   VKEY_TAB,      VKEY_RETURN, VKEY_ESCAPE, VKEY_SPACE, VKEY_END,
                         VKEY_HOME,   VKEY_LEFT,     VKEY_UP,     VKEY_RIGHT,  VKEY_DOWN,  VKEY_PAGEUP,
                         VKEY_PAGEDOWN, VKEY_ENTER,  VKEY_DELETE, 0};

class RandomUser {
public:
    RandomUser(EditorWindowFixture& fixture, FakeClock& clock, uint32_t seed)
        : fixture(fixture), clock(clock), random(seed)
    {
    }

    void act()
    {
        if (pick(0, kReopenOdds - 1) == 0) {
            reopen();
            return;
        }
        if (pick(0, 199) == 0) {
            pick(0, 1) == 0 ? handChunk() : rename();
            return;
        }
        switch (pick(0, 9)) {
        case 0:
        case 1: click(); break;
        case 2:
        case 3: drag(); break;
        case 4: doubleClick(); break;
        case 5: wheel(); break;
        case 6: key(); break;
        case 7: window().mouseMove(somewhere()); break;
        default: idle(); break;
        }
    }

    void idle()
    {
        const auto ms = static_cast<uint32_t>(pick(0, 700));
        clock.advance(ms);
        fixture.windows.timers().advance(ms);
        fixture.dispatch(effEditIdle, 0, 0, nullptr);
    }

    int reopens = 0;

private:
    using TapStates = std::array<float, 2 * kTaps>;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    const ProductControls& controls() { return fixture.productEditor().productControls(); }

    // The tap switches of the rows, then those of the central display.
    TapStates shownTaps()
    {
        TapStates states{};
        for (int32_t tap = 0; tap < kTaps; ++tap) {
            states[static_cast<size_t>(tap)] = controls().tapOnButtons[tap]->getValue();
            states[static_cast<size_t>(kTaps + tap)] = controls().tapLamps[tap]->getValue();
        }
        return states;
    }
    std::string shownName()
    {
        for (int32_t i = 0; i < fixture.frame()->getNbViews(); ++i) {
            if (auto* field = dynamic_cast<CZeqTextEdit*>(fixture.frame()->getView(i)))
                return field->getText();
        }
        return "(no name field)";
    }
    std::string storedName()
    {
        const PresetRecord& record = fixture.store()[fixture.effect->getCurrentPreset()];
        return std::string(record.name, strnlen(record.name, sizeof record.name));
    }

    void handChunk()
    {
        // A chunk taken now or earlier: the bank as it was then, with its current preset.
        if (chunks.empty() || pick(0, 2) == 0) {
            void* data = nullptr;
            const auto size = static_cast<size_t>(fixture.dispatch(effGetChunk, 0, 0, &data));
            chunks.emplace_back(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        }
        std::vector<uint8_t>& chunk = chunks[static_cast<size_t>(pick(0, static_cast<int>(chunks.size()) - 1))];
        fixture.dispatch(effSetChunk, 0, static_cast<intptr_t>(chunk.size()), chunk.data());
    }

    void rename()
    {
        std::string name;
        for (int length = pick(0, 30); length > 0; --length)
            name.push_back(static_cast<char>(pick(32, 126)));
        fixture.dispatch(effSetProgramName, 0, 0, name.data());
    }

    void reopen()
    {
        ++reopens;
        const TapStates before = shownTaps();
        fixture.closeWindow();
        bool loaded = false;
        if (pick(0, 1) == 0) {
            handChunk();
            loaded = true;
        }
        if (pick(0, 2) == 0)
            rename();
        ASSERT_TRUE(fixture.openWindow());
        const TapStates after = shownTaps();
        for (int32_t tap = 0; tap < kTaps; ++tap) {
            const float engine = fixture.effect->getEngineValue(kOnOffTap0 + tap);
            EXPECT_EQ(after[static_cast<size_t>(tap)], engine) << "tap " << tap + 1 << " in its row";
            EXPECT_EQ(after[static_cast<size_t>(kTaps + tap)], engine) << "tap " << tap + 1 << " on the display";
        }
        if (!loaded) {
            EXPECT_EQ(after, before) << "the window closed and opened again on the same taps";
        }
        EXPECT_EQ(shownName(), storedName());
    }

    HeadlessFrame& window() { return fixture.window(); }
    CPoint somewhere() { return CPoint(pick(0, kWidth - 1), pick(0, kHeight - 1)); }
    int32_t modifiers()
    {
        return (pick(0, 3) == 0 ? kShift : 0) | (pick(0, 3) == 0 ? kControl : 0) | (pick(0, 5) == 0 ? kAlt : 0);
    }
    int32_t button() { return pick(0, 5) == 0 ? kRButton : kLButton; }

    void click()
    {
        const CPoint where = somewhere();
        const int32_t buttons = button() | modifiers();
        // A pop-up the click opens is answered with an entry or dismissed.
        window().setNextMenuChoice(pick(-1, 7));
        window().mouseMove(where);
        window().mouseDown(where, buttons);
        window().mouseUp(where, buttons & ~(kLButton | kRButton));
    }

    void drag()
    {
        CPoint where = somewhere();
        const int32_t buttons = button() | modifiers();
        window().mouseMove(where);
        window().mouseDown(where, buttons);
        for (int step = pick(1, 12); step > 0; --step) {
            where.offset(pick(-40, 40), pick(-40, 40));
            window().mouseMove(where, buttons);
            if (pick(0, 7) == 0)
                idle();
        }
        window().mouseUp(where, buttons & ~(kLButton | kRButton));
    }

    void doubleClick()
    {
        const CPoint where = somewhere();
        window().mouseDown(where, kLButton);
        window().mouseUp(where);
        window().mouseDown(where, kLButton | kDoubleClick | modifiers());
        window().mouseUp(where);
    }

    void wheel()
    {
        const auto notches = static_cast<float>(pick(-3, 3));
        window().wheel(somewhere(), notches, modifiers());
    }

    void key()
    {
        const uint8_t virt = kKeys[pick(0, static_cast<int>(std::size(kKeys)) - 1)];
        const int32_t character = virt == 0 ? pick(32, 126) : 0;
        const auto held = static_cast<float>(pick(0, 7));
        fixture.effect->dispatcher(effEditKeyDown, character, virt, nullptr, held);
        fixture.effect->dispatcher(effEditKeyUp, character, virt, nullptr, held);
    }

    EditorWindowFixture& fixture;
    FakeClock& clock;
    std::mt19937 random;
    std::vector<std::vector<uint8_t>> chunks;
};

class EditorRandomInput : public ::testing::Test, protected EditorWindowFixture {
protected:
    FakeClock clock{4294000000u};  // the tick count wraps during the series
    RecordingMessageSink messages;
    RecordingShellOpener shell;
    platform::ScopedServices fakes{{nullptr, &clock, nullptr, &messages, &shell, nullptr}};
};

TEST_F(EditorRandomInput, NothingAUserDoesCrashesOrSendsTheHostAnIndexOutsideTheParametersOrAnUnbalancedEdit)
{
    std::printf("random input from seed %u, %d events\n", kSeed, kEvents);
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    build();
    ASSERT_TRUE(openWindow());
    RandomUser user(*this, clock, kSeed);
    for (int event = 0; event < kEvents; ++event)
        user.act();
    user.idle();
    closeWindow();
    std::printf("%d reopens\n", user.reopens);

    EXPECT_EQ(frame(), nullptr);
    EXPECT_EQ(windows.timers().runningTimers(), 0);
    for (const HostCall& call : host.calls()) {
        const bool carriesParameter = call.opcode == audioMasterAutomate || call.opcode == audioMasterBeginEdit ||
                                      call.opcode == audioMasterEndEdit;
        if (carriesParameter) {
            EXPECT_TRUE(call.index >= 0 && call.index < kNumParams)
                << "opcode " << call.opcode << " index " << call.index;
        }
    }
    EXPECT_EQ(hostBracketFaults(host.calls()), std::vector<std::string>{});
}

}  // namespace
