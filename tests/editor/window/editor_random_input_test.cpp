// Whatever a user does in the product window, at random from a fixed seed: clicks, drags, double
// clicks, the wheel and keys with any modifiers, anywhere in the window, between idles of a moving
// clock. The window neither crashes nor leaks (the sanitizer builds run the long series), sends the
// host only parameter indices, ends every edit it begins before that index begins again, and
// closes with nothing left running and no edit open.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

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

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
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
