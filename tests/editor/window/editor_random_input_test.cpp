// Whatever a user does in the product window, at random from a fixed seed: clicks, drags, double
// clicks, the wheel and keys with any modifiers, anywhere in the window, and now and then on the
// controls that change the window's own state (LEARN, a tap solo, the graph view and its pages,
// the name box), between idles of a moving clock; now and then the host hands over a chunk,
// renames the program, sets a parameter or passes on a MIDI controller. The window neither crashes
// nor leaks (the sanitizer builds run the long series), sends the host only parameter indices, ends
// every edit it begins before that index begins again, and closes with nothing left running and no
// edit open.
//
// Two instances take the same input side by side, so that what the host does while one window is
// closed can be held against the other. At checkpoints, in text and graph view, learning, with a
// solo held or the name box open:
// - one window closes and opens again with nothing between: after an idle it shows what the other
//   shows, the window that stayed open (an open name box there ends its edit with Return, as the
//   close ends it), and both hold the same chunk;
// - the host acts while one window is closed and opens it afterwards, and acts on the other while
//   it is open: after an idle both show the same and hold the same chunk.
// The pictures leave out what moves with time (steady_picture.h), and the idle before them waits
// out what only time ends. Between checkpoints the two must keep every parameter, the preset and
// its name alike: what the editor keeps of its own (a solo, learning) shows in what the same input
// does next.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "controller_message.h"
#include "controls/kick_buttons.h"
#include "controls/loop_selector_with_list.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/preset_name_field.h"
#include "decoded_once_pictures.h"
#include "editor_window_fixture.h"
#include "fake_clock.h"
#include "gui/core/cbutton_state.h"
#include "host_bracket_faults.h"
#include "model/param_tag.h"
#include "recording_message_sink.h"
#include "recording_shell_opener.h"
#include "steady_picture.h"
#include "vst/vst_key_code.h"

namespace {

constexpr uint32_t kSeed = 20240617;

// About a minute of input under the sanitizers, where fewer visits end in a checkpoint; a quick
// pass in the plain build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kEvents = 40000;
constexpr int kCheckpointAfterVisitOdds = 24;
#else
constexpr int kEvents = 4000;
constexpr int kCheckpointAfterVisitOdds = 3;
#endif

// A checkpoint costs two opens and two pictures, far more than a gesture: a few dozen in every
// series, besides those that follow a visit to one of the window's own states.
constexpr int kCheckpointOdds = kEvents / 30;

constexpr int kWidth = 870;
constexpr int kHeight = 583;

const uint8_t kKeys[] = {VKEY_BACK,   VKEY_TAB,      VKEY_RETURN, VKEY_ESCAPE, VKEY_SPACE, VKEY_END,
                         VKEY_HOME,   VKEY_LEFT,     VKEY_UP,     VKEY_RIGHT,  VKEY_DOWN,  VKEY_PAGEUP,
                         VKEY_PAGEDOWN, VKEY_ENTER,  VKEY_DELETE, 0};

using Bytes = std::vector<uint8_t>;

// One instance of the product as a host holds it, with its window on the headless kit.
struct Instance {
    ZeqNimbar& effect;
    int parentWindow = 0;

    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr, float opt = 0.0f)
    {
        return effect.dispatcher(opcode, index, value, ptr, opt);
    }
    ZeqNimbarEditor& editor() { return *static_cast<ZeqNimbarEditor*>(effect.getEditor()); }
    const ProductControls& controls() { return editor().productControls(); }
    NewFrame* frame() { return editor().getEditFrame(); }
    HeadlessFrame& window() { return *HeadlessFrame::of(frame()); }
    bool open() { return dispatch(effEditOpen, 0, 0, &parentWindow) == 1; }
    void close() { dispatch(effEditClose); }
    void key(int32_t character, uint8_t virt, float held)
    {
        dispatch(effEditKeyDown, character, virt, nullptr, held);
        dispatch(effEditKeyUp, character, virt, nullptr, held);
    }
    Bytes chunk()
    {
        void* data = nullptr;
        const auto size = static_cast<size_t>(dispatch(effGetChunk, 0, 0, &data));
        return Bytes(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    }
    CZeqTextEdit* nameField()
    {
        for (int32_t i = 0; i < frame()->getNbViews(); ++i) {
            if (auto* field = dynamic_cast<CZeqTextEdit*>(frame()->getView(i)))
                return field;
        }
        return nullptr;
    }
    std::string storedName()
    {
        const PresetRecord& record = effect.presetStore()[effect.getCurrentPreset()];
        return std::string(record.name, strnlen(record.name, sizeof record.name));
    }
    // What the host and the sound see: every parameter, the preset and its name.
    std::vector<float> hostView()
    {
        std::vector<float> view;
        for (int32_t index = 0; index < kNumParams; ++index)
            view.push_back(effect.getParameter(index));
        view.push_back(static_cast<float>(effect.getCurrentPreset()));
        char name[kVstMaxProgNameLen + 1] = {};
        dispatch(effGetProgramName, 0, 0, name);
        for (const char c : name)
            view.push_back(static_cast<float>(c));
        return view;
    }
};

// Something the host does on its own: hand over a chunk, rename the program, set a parameter, or
// pass on a MIDI controller message (on channel 1, as a host passes on a device's).
struct HostAction {
    enum Kind { kChunk, kRename, kParameter, kController } kind = kChunk;
    Bytes chunk;
    std::string name;
    int32_t index = 0;
    float value = 0.0f;

    void apply(Instance& instance) const
    {
        switch (kind) {
        case kChunk: {
            Bytes bytes = chunk;
            instance.dispatch(effSetChunk, 0, static_cast<intptr_t>(bytes.size()), bytes.data());
            return;
        }
        case kRename: {
            std::string text = name;
            instance.dispatch(effSetProgramName, 0, 0, text.data());
            return;
        }
        case kParameter: {
            AEffect* plugin = instance.effect.getAeffect();
            plugin->setParameter(plugin, index, value);
            return;
        }
        case kController: {
            ControllerMessage message;
            instance.dispatch(effProcessEvents, 0, 0,
                              message.set(static_cast<uint8_t>(index), static_cast<uint8_t>(value)));
            return;
        }
        }
    }
    std::string describe() const
    {
        switch (kind) {
        case kChunk: return "a chunk";
        case kRename: return "the rename \"" + name + "\"";
        case kParameter: return "parameter " + std::to_string(index) + " set to " + std::to_string(value);
        case kController: return "controller " + std::to_string(index) + " at " + std::to_string(value);
        }
        return "";
    }
};

// The window states the checkpoints are about, counted where a checkpoint met them.
struct VisitedStates {
    int checkpoints = 0;
    int textView = 0;
    int graphView = 0;
    int learning = 0;
    int soloHeld = 0;
    int nameBoxOpen = 0;
};

class RandomUser {
public:
    RandomUser(Instance& one, Instance& other, HeadlessPlatformFactory& windows, FakeClock& clock, uint32_t seed)
        : first(one), second(other), windows(windows), clock(clock), random(seed)
    {
    }

    // False once the two instances parted: what follows would only repeat it.
    bool act()
    {
        ++event;
        if (pick(0, kCheckpointOdds - 1) == 0)
            return checkpoint();
        if (pick(0, 199) == 0) {
            const HostAction action = hostAction();
            describe("the host's " + action.describe());
            both([&](Instance& instance) { action.apply(instance); });
            return stillAlike();
        }
        switch (pick(0, 11)) {
        case 0:
        case 1: click(somewhere(), button() | modifiers()); break;
        case 2:
        case 3: drag(); break;
        case 4: doubleClick(); break;
        case 5: wheel(); break;
        case 6: key(); break;
        case 7: move(); break;
        case 8:
            if (visit() && pick(0, kCheckpointAfterVisitOdds - 1) == 0)
                return checkpoint();
            break;
        default: idle(); break;
        }
        return stillAlike();
    }

    void idle() { idleFor(static_cast<uint32_t>(pick(0, 700))); }
    void idleFor(uint32_t ms)
    {
        clock.advance(ms);
        windows.timers().advance(ms);
        both([](Instance& instance) { instance.dispatch(effEditIdle); });
    }

    VisitedStates visited;
    int reopens = 0;

private:
    using TapStates = std::array<float, 2 * kTaps>;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    void both(const std::function<void(Instance&)>& action)
    {
        action(first);
        action(second);
    }
    void describe(const std::string& what) { lastEvent = "event " + std::to_string(event) + ": " + what; }
    std::string history() const
    {
        std::string text = lastEvent + "; the checkpoints before:";
        for (const std::string& checkpoint : lastCheckpoints)
            text += " [" + checkpoint + "]";
        return text;
    }

    bool stillAlike()
    {
        const std::vector<float> one = first.hostView();
        const std::vector<float> other = second.hostView();
        for (size_t i = 0; i < one.size(); ++i) {
            if (one[i] != other[i]) {
                ADD_FAILURE() << "the two instances parted at " << (i < kNumParams ? "parameter " : "host view item ")
                              << i << ": " << one[i] << " and " << other[i] << " after " << history();
                return false;
            }
        }
        return true;
    }

    // Both windows after an idle: the same picture, outside what moves with time, and the same chunk.
    bool sameWindows(const std::string& what)
    {
        // Long enough for what only time ends: a tap series has ended (a new window's pad shows no
        // running series), and the hint line a control left blank shows the maker's address again,
        // as a new window's line does from the start.
        idleFor(static_cast<uint32_t>(pick(8001, 9000)));
        const SteadyPicture one(first.window(), *first.frame(), first.controls());
        const SteadyPicture other(second.window(), *second.frame(), second.controls());
        const bool samePicture = one == other;
        EXPECT_TRUE(samePicture) << what << ": the pictures differ first at "
                                 << one.firstDifference(other, *first.frame()) << " (" << lastCheckpoint << ")";
        const bool sameChunk = first.chunk() == second.chunk();
        EXPECT_TRUE(sameChunk) << what << ": the chunks differ (" << lastCheckpoint << ")";
        return samePicture && sameChunk && stillAlike();
    }

    void countStates()
    {
        ++visited.checkpoints;
        const bool graphView = first.editor().centralDisplay().graphMode() != 0.0f;
        ++(graphView ? visited.graphView : visited.textView);
        visited.learning += first.effect.getEngineValue(kMIDILearnZeqNimbar) != 0.0f ? 1 : 0;
        visited.soloHeld += first.editor().tapSolo().tapsSoloed ? 1 : 0;
        visited.nameBoxOpen += first.window().activeTextEdit() ? 1 : 0;
    }

    std::string stateText()
    {
        std::string text = first.editor().centralDisplay().graphMode() != 0.0f ? "graph view" : "text view";
        if (first.effect.getEngineValue(kMIDILearnZeqNimbar) != 0.0f)
            text += ", learning";
        if (first.editor().tapSolo().tapsSoloed)
            text += ", a solo held";
        if (first.window().activeTextEdit())
            text += ", the name box open";
        return text;
    }

    bool checkpoint()
    {
        closeOpenList();
        countStates();
        lastCheckpoint = "event " + std::to_string(event) + ", " + stateText() + ": ";
        const bool alike = pick(0, 2) == 0 ? reopenAlone() : hostActsOnAClosedWindow();
        // What a checkpoint leaves different may show only a few gestures later.
        lastCheckpoints.push_back(lastCheckpoint);
        if (lastCheckpoints.size() > 3)
            lastCheckpoints.erase(lastCheckpoints.begin());
        if (!alike)
            return false;
        // Every window makes its controls anew, and what a control keeps of its own (the next
        // value a double click cycles to) starts afresh with it: the second window opens anew too,
        // so the two go on from the same start.
        reopen(second, nullptr);
        return true;
    }

    // A filter-type list left open is gone from a new window: the checkpoints come with the lists
    // closed, by the wheel over an open list, in both windows.
    void closeOpenList()
    {
        const ProductControls& c = first.controls();
        std::vector<const CZeqNimbarLoopSelectorWithList*> selectors(std::begin(c.tapFilterTypeSelectors),
                                                                     std::end(c.tapFilterTypeSelectors));
        selectors.push_back(c.feedbackFilterTypeSelector);
        for (const CZeqNimbarLoopSelectorWithList* selector : selectors) {
            if (selector->isListOpen()) {
                const CPoint where = centreOf(selector);
                describe("the wheel over an open list");
                both([&](Instance& instance) { instance.window().wheel(where, 1.0f); });
            }
        }
    }

    // The first window closes and opens again; the second stays open, its name box (if open)
    // ending the edit with Return, as the close ends it.
    bool reopenAlone()
    {
        lastCheckpoint += "one window closed and opened again";
        describe(lastCheckpoint);
        const TapStates before = shownTaps(first);
        reopen(first, nullptr);
        if (!shownAsTheEngineHasIt(first))
            return false;
        EXPECT_EQ(shownTaps(first), before) << "the window closed and opened again on the same taps";
        if (second.window().activeTextEdit())
            second.key(0, VKEY_RETURN, 0.0f);
        return sameWindows("closed and opened again");
    }

    // The host acts on the first instance while its window is closed, on the second while its
    // window is open (its name box, if open, ending the edit with Return, as the close ends it).
    bool hostActsOnAClosedWindow()
    {
        const HostAction action = hostAction();
        lastCheckpoint += action.describe() + " while one window was closed";
        describe(lastCheckpoint);
        reopen(first, &action);
        if (!shownAsTheEngineHasIt(first))
            return false;
        if (second.window().activeTextEdit())
            second.key(0, VKEY_RETURN, 0.0f);
        action.apply(second);
        return sameWindows(action.describe() + " with the window closed, and with it open");
    }

    // The mouse stays where it was: the new window finds it there, as a window system tells it.
    void reopen(Instance& instance, const HostAction* meanwhile)
    {
        ++reopens;
        CPoint mouse;
        instance.window().getCurrentMousePosition(mouse);
        instance.close();
        if (meanwhile)
            meanwhile->apply(instance);
        ASSERT_TRUE(instance.open());
        instance.window().setMouseState(mouse, 0);
    }

    // A window just opened shows the taps and the preset name as the engine and the store have them.
    bool shownAsTheEngineHasIt(Instance& instance)
    {
        if (!instance.frame()) {
            ADD_FAILURE() << "no window after " << history();
            return false;
        }
        const TapStates shown = shownTaps(instance);
        for (int32_t tap = 0; tap < kTaps; ++tap) {
            const float engine = instance.effect.getEngineValue(kOnOffTap0 + tap);
            EXPECT_EQ(shown[static_cast<size_t>(tap)], engine) << "tap " << tap + 1 << " in its row";
            EXPECT_EQ(shown[static_cast<size_t>(kTaps + tap)], engine) << "tap " << tap + 1 << " on the display";
        }
        CZeqTextEdit* field = instance.nameField();
        EXPECT_EQ(field ? std::string(field->getText()) : "(no name field)", instance.storedName());
        return true;
    }

    // The tap switches of the rows, then those of the central display.
    static TapStates shownTaps(Instance& instance)
    {
        TapStates states{};
        for (int32_t tap = 0; tap < kTaps; ++tap) {
            states[static_cast<size_t>(tap)] = instance.controls().tapOnButtons[tap]->getValue();
            states[static_cast<size_t>(kTaps + tap)] = instance.controls().tapLamps[tap]->getValue();
        }
        return states;
    }

    HostAction hostAction()
    {
        HostAction action;
        switch (pick(0, 3)) {
        case 0:
            action.kind = HostAction::kChunk;
            // A chunk taken now or earlier: the bank as it was then, with its current preset.
            if (chunks.empty() || pick(0, 2) == 0)
                chunks.push_back(first.chunk());
            action.chunk = chunks[static_cast<size_t>(pick(0, static_cast<int>(chunks.size()) - 1))];
            break;
        case 1:
            action.kind = HostAction::kRename;
            // Longer than a preset keeps, now and then.
            for (int length = pick(0, 30); length > 0; --length)
                action.name.push_back(static_cast<char>(pick(32, 126)));
            break;
        case 2:
            action.kind = HostAction::kParameter;
            action.index = pick(0, kNumParams - 1);
            action.value = static_cast<float>(pick(0, 100)) / 100.0f;
            break;
        default:
            action.kind = HostAction::kController;
            action.index = pick(1, 127);
            action.value = static_cast<float>(pick(0, 127));
            break;
        }
        return action;
    }

    CPoint somewhere() { return CPoint(pick(0, kWidth - 1), pick(0, kHeight - 1)); }
    static CPoint centreOf(const CView* view)
    {
        const CRect& size = view->getViewSize();
        return CPoint((size.left + size.right) / 2, (size.top + size.bottom) / 2);
    }
    int32_t modifiers()
    {
        return (pick(0, 3) == 0 ? kShift : 0) | (pick(0, 3) == 0 ? kControl : 0) | (pick(0, 5) == 0 ? kAlt : 0);
    }
    int32_t button() { return pick(0, 5) == 0 ? kRButton : kLButton; }

    void click(const CPoint& where, int32_t buttons)
    {
        // A pop-up the click opens is answered with an entry or dismissed.
        const int32_t menuChoice = pick(-1, 7);
        describe("click at " + std::to_string(where.x) + ", " + std::to_string(where.y) + " with buttons " +
                 std::to_string(buttons));
        both([&](Instance& instance) {
            instance.window().setNextMenuChoice(menuChoice);
            instance.window().mouseMove(where);
            instance.window().mouseDown(where, buttons);
            instance.window().mouseUp(where, buttons & ~(kLButton | kRButton));
        });
    }

    // A click on a control that changes the window's own state: LEARN, a tap switch's solo, the
    // graph view, a page arrow or the name box. False when the window lacks it.
    bool visit()
    {
        const ProductControls& c = first.controls();
        switch (pick(0, 4)) {
        case 0: click(centreOf(c.learnButton), kLButton); return true;
        case 1: click(centreOf(c.tapOnButtons[pick(0, kTaps - 1)]), kRButton); return true;
        case 2: click(centreOf(c.graphButton), kLButton); return true;
        case 3: click(centreOf(pick(0, 1) == 0 ? c.pageRightButton : c.pageLeftButton), kLButton); return true;
        default:
            if (const CZeqTextEdit* field = first.nameField()) {
                click(centreOf(field), kLButton);
                return true;
            }
            return false;
        }
    }

    void move()
    {
        const CPoint where = somewhere();
        describe("move to " + std::to_string(where.x) + ", " + std::to_string(where.y));
        both([&](Instance& instance) { instance.window().mouseMove(where); });
    }

    void drag()
    {
        CPoint where = somewhere();
        const int32_t buttons = button() | modifiers();
        describe("drag from " + std::to_string(where.x) + ", " + std::to_string(where.y));
        both([&](Instance& instance) {
            instance.window().mouseMove(where);
            instance.window().mouseDown(where, buttons);
        });
        for (int step = pick(1, 12); step > 0; --step) {
            where.offset(pick(-40, 40), pick(-40, 40));
            both([&](Instance& instance) { instance.window().mouseMove(where, buttons); });
            if (pick(0, 7) == 0)
                idle();
        }
        both([&](Instance& instance) { instance.window().mouseUp(where, buttons & ~(kLButton | kRButton)); });
    }

    void doubleClick()
    {
        const CPoint where = somewhere();
        const int32_t held = modifiers();
        describe("double click at " + std::to_string(where.x) + ", " + std::to_string(where.y));
        both([&](Instance& instance) {
            instance.window().mouseDown(where, kLButton);
            instance.window().mouseUp(where);
            instance.window().mouseDown(where, kLButton | kDoubleClick | held);
            instance.window().mouseUp(where);
        });
    }

    void wheel()
    {
        const auto notches = static_cast<float>(pick(-3, 3));
        const CPoint where = somewhere();
        const int32_t held = modifiers();
        describe("wheel at " + std::to_string(where.x) + ", " + std::to_string(where.y));
        both([&](Instance& instance) { instance.window().wheel(where, notches, held); });
    }

    void key()
    {
        const uint8_t virt = kKeys[pick(0, static_cast<int>(std::size(kKeys)) - 1)];
        const int32_t character = virt == 0 ? pick(32, 126) : 0;
        const auto held = static_cast<float>(pick(0, 7));
        describe("key " + std::to_string(virt) + " character " + std::to_string(character));
        both([&](Instance& instance) { instance.key(character, virt, held); });
    }

    Instance& first;
    Instance& second;
    HeadlessPlatformFactory& windows;
    FakeClock& clock;
    std::mt19937 random;
    std::vector<Bytes> chunks;
    int event = 0;
    std::string lastEvent = "none";
    std::string lastCheckpoint = "none";
    std::vector<std::string> lastCheckpoints;
};

class EditorRandomInput : public ::testing::Test, protected EditorWindowFixture {
protected:
    // The controls keep references of their own on its pictures.
    DecodedOncePictures pictures;
    // The second instance shares the first one's host, settings store and window kit.
    std::unique_ptr<ZeqNimbar> twin;

    FakeClock clock{4294000000u};  // the tick count wraps during the series
    RecordingMessageSink messages;
    RecordingShellOpener shell;
    platform::ScopedServices fakes{{nullptr, &clock, nullptr, &messages, &shell, nullptr}};
};

void expectOnlyParameterIndicesAndBalancedEdits(const RecordingHost& host, Instance& instance)
{
    std::vector<HostCall> calls;
    for (const HostCall& call : host.calls()) {
        if (call.caller == instance.effect.getAeffect())
            calls.push_back(call);
    }
    for (const HostCall& call : calls) {
        const bool carriesParameter = call.opcode == audioMasterAutomate || call.opcode == audioMasterBeginEdit ||
                                      call.opcode == audioMasterEndEdit;
        if (carriesParameter) {
            EXPECT_TRUE(call.index >= 0 && call.index < kNumParams)
                << "opcode " << call.opcode << " index " << call.index;
        }
    }
    EXPECT_EQ(hostBracketFaults(calls), std::vector<std::string>{});
}

TEST_F(EditorRandomInput, NothingAUserOrHostDoesCrashesMisleadsTheHostOrDependsOnTheWindowBeingOpen)
{
    std::printf("random input from seed %u, %d events\n", kSeed, kEvents);
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    build();
    twin = std::make_unique<ZeqNimbar>(host.callback());
    Instance first{*effect};
    Instance second{*twin};
    for (Instance* instance : {&first, &second})
        instance->editor().setImageSource(&pictures);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());
    RandomUser user(first, second, windows, clock, kSeed);
    for (int event = 0; event < kEvents; ++event) {
        if (!user.act())
            break;
    }
    user.idle();
    first.close();
    second.close();
    const VisitedStates& seen = user.visited;
    std::printf("%d reopens; %d checkpoints: %d in the text view, %d in the graph view, %d learning, %d with a solo "
                "held, %d with the name box open\n",
                user.reopens, seen.checkpoints, seen.textView, seen.graphView, seen.learning, seen.soloHeld,
                seen.nameBoxOpen);

    // The series met every state the checkpoints are about.
    EXPECT_GT(seen.textView, 0);
    EXPECT_GT(seen.graphView, 0);
    EXPECT_GT(seen.learning, 0);
    EXPECT_GT(seen.soloHeld, 0);
    EXPECT_GT(seen.nameBoxOpen, 0);

    EXPECT_EQ(first.frame(), nullptr);
    EXPECT_EQ(second.frame(), nullptr);
    EXPECT_EQ(windows.timers().runningTimers(), 0);
    expectOnlyParameterIndicesAndBalancedEdits(host, first);
    expectOnlyParameterIndicesAndBalancedEdits(host, second);
    twin.reset();
}

}  // namespace
