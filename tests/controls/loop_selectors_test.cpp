// The loop selectors through the headless frame at their places in the editor: drags, half
// clicks and their brackets, the values shown for values set, and the filter row that opens in
// place, takes the item pressed and closes on the wheel or from outside.
#include <cstdio>
#include <limits>

#include "controls/loop_selector.h"
#include "controls/loop_selector_with_list.h"
#include "controls_fixture.h"
#include "model/param_tag.h"
#include "special_floats.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

namespace {


// The envelope source: IN, TAP1 .. TAP8, OUT.
const CRect kSourceRect(615, 134, 642, 145);
// The filter type of tap 1; its row is eight cells wide.
const CRect kFilterClosed(513, 196, 540, 226);
// The open row is eight cells of kCell pixels, 513 to 729, 216 wide; the closed list is one such
// cell.
const CRect kFilterRow(513, 196, 729, 226);
// The width of one cell in a side-by-side strip; shownItem divides a horizontal read offset by it.
constexpr CCoord kCell = 27;

// Builds the log expected around one gesture: listener begin, frame begin, the reports, listener
// end, frame end. With no reports it gives only the four bracket lines.
Lines inBracket(int32_t tag, const Lines& reports)
{
    const std::string t = std::to_string(tag);
    Lines lines{"begin " + t, "frame begin " + t};
    lines.insert(lines.end(), reports.begin(), reports.end());
    lines.insert(lines.end(), {"end " + t, "frame end " + t});
    return lines;
}

// The value a selector reports for an item, spread evenly over 0..1: item 3 of 8 is 3/7, logged as
// 0.43, and item 1 of 10 is 1/9, logged as 0.11. It needs at least two items.
float itemValue(int32_t item, int32_t items)
{
    return static_cast<float>(item) / static_cast<float>(items - 1);
}

class LoopSelectorTest : public ControlsTest {
protected:
    LoopSelectorTest() : ControlsTest(CRect(0, 0, 870, 583)) {}

    CZeqNimbarLoopSelector* addSelector(const CRect& rect, int32_t tag, int32_t stripId, int32_t items,
                                        CNewControlListener* owner)
    {
        // Each call replaces strip with a fresh recorder; the test's reference is dropped at once,
        // and the pointer is still read later by shownItem.
        strip = new OffsetRecordingStrip(stripId);
        auto* selector = new CZeqNimbarLoopSelector(rect, owner, tag, strip, items);
        strip->forget();
        return add(selector);
    }
    CZeqNimbarLoopSelector* addSource(CNewControlListener* owner)
    {
        // The source has ten items, so each step changes the value by 1/9.
        return addSelector(kSourceRect, kSourceMod, 186, 10, owner);
    }
    // The item the strip shows now, counted along the strip.
    int32_t shownItem(bool sideBySide = false)
    {
        // Clearing first makes the last read one from this render. A vertical strip gives the item
        // as its offset over the read's height, a side-by-side one as its offset over kCell: a
        // read from 81 is item 3.
        strip->reads.clear();
        window().render();
        const CPoint at = strip->reads.back().offset;
        return static_cast<int32_t>(sideBySide ? at.x / kCell : at.y / strip->reads.back().height);
    }

    OffsetRecordingStrip* strip = nullptr;
};

// start and after are items, release is where the button comes up, and reported is the value text
// of the single report.
struct LoopClickCase {
    const char* name;
    int32_t start;
    CPoint release;
    int32_t after;
    const char* reported;
};

void PrintTo(const LoopClickCase& c, std::ostream* out)
{
    *out << c.name;
}

class SourceClickTest : public LoopSelectorTest, public ::testing::WithParamInterface<LoopClickCase> {};

TEST_P(SourceClickTest, AReleaseLeftOfTheMiddleStepsBackAndRightOfItForwardWrapping)
{
    const LoopClickCase& c = GetParam();
    CZeqNimbarLoopSelector* source = addSource(&listener);
    source->setValue(itemValue(c.start, 10));
    // The press at the middle only starts the gesture and reports nothing.
    EXPECT_EQ(window().mouseDown(CPoint(628, 140), kLButton), kMouseEventHandled);
    // The release steps back when x is at most 628 and forward beyond it, wrapping between IN and
    // OUT: from 0, a release at 620 reaches 9 and reports 1.00; from 4, a release at 628.5 reaches
    // 5 and reports 0.56.
    EXPECT_EQ(window().mouseUp(c.release, 0), kMouseEventHandled);
    EXPECT_EQ(shownItem(), c.after);
    EXPECT_EQ(source->getValue(), itemValue(c.after, 10));
    EXPECT_THAT(log.lines, ElementsAreArray(inBracket(kSourceMod, {report(kSourceMod, c.reported)})));
}

// The middle is int(615 + 27 / 2) = 628.
INSTANTIATE_TEST_SUITE_P(Clicks, SourceClickTest,
                         ::testing::Values(LoopClickCase{"LeftHalfAtInWrapsToOut", 0, CPoint(620, 140), 9, "1.00"},
                                           LoopClickCase{"RightHalfAtInGivesTap1", 0, CPoint(635, 140), 1, "0.11"},
                                           LoopClickCase{"RightHalfAtOutWrapsToIn", 9, CPoint(635, 140), 0, "0.00"},
                                           LoopClickCase{"TheMiddleItselfStepsBack", 4, CPoint(628, 140), 3, "0.33"},
                                           LoopClickCase{"JustRightOfTheMiddleStepsForward", 4, CPoint(628.5, 140), 5,
                                                     "0.56"}),
                         [](const ::testing::TestParamInfo<LoopClickCase>& info) { return std::string(info.param.name); });

// A move's target and the buttons held during it.
struct LoopMove {
    CPoint to;
    int32_t buttons;
};

// reports lists every value line expected inside the bracket: one per move made with the left
// button, plus one more when the release still clicks.
struct LoopDragCase {
    const char* name;
    int32_t start;
    CPoint press;
    std::vector<LoopMove> moves;
    int32_t after;
    Lines reports;
};

void PrintTo(const LoopDragCase& c, std::ostream* out)
{
    *out << c.name;
}

class SourceDragTest : public LoopSelectorTest, public ::testing::WithParamInterface<LoopDragCase> {};

TEST_P(SourceDragTest, EachMoveReportsAndStepsOnceItHasGoneFarEnough)
{
    const LoopDragCase& c = GetParam();
    addSource(&listener)->setValue(itemValue(c.start, 10));
    window().mouseDown(c.press, kLButton);
    // Each move with the left button reports the current item whether or not it stepped.
    for (const LoopMove& move : c.moves)
        EXPECT_EQ(window().mouseMove(move.to, move.buttons), kMouseEventHandled);
    // The release comes where the last move ended, so it may still click against the middle at
    // 628.
    window().mouseUp(c.moves.back().to, 0);
    EXPECT_EQ(shownItem(), c.after);
    EXPECT_THAT(log.lines, ElementsAreArray(inBracket(kSourceMod, c.reports)));
}

const std::string kSource = std::to_string(kSourceMod);

// A move steps once when it has gone 25 pixels: 24 does not, one 50-pixel move steps only once,
// and moves to 653 then 678 step twice while 690 adds nothing. Right and up count forward, left
// and down back, and a drag holds at IN and at the last item instead of wrapping. A drift of two
// pixels still lets the release click, four does not, and right and down cancel out. Moves without
// the left button report nothing.
INSTANTIATE_TEST_SUITE_P(
    Drags, SourceDragTest,
    ::testing::Values(
        LoopDragCase{"LeftAtInStaysAndReportsInAgain", 0, CPoint(628, 140), {{CPoint(603, 140), kLButton}}, 0,
                 {report(kSourceMod, "0.00")}},
        LoopDragCase{"DownAtInStaysLikewise", 0, CPoint(628, 140), {{CPoint(628, 165), kLButton}}, 0,
                 {report(kSourceMod, "0.00")}},
        LoopDragCase{"OneLongMoveStepsOnce", 0, CPoint(628, 140), {{CPoint(678, 140), kLButton}}, 1,
                 {report(kSourceMod, "0.11")}},
        LoopDragCase{"EachMovePastTheThresholdSteps",
                 0,
                 CPoint(628, 140),
                 {{CPoint(653, 140), kLButton}, {CPoint(678, 140), kLButton}, {CPoint(690, 140), kLButton}},
                 2,
                 {report(kSourceMod, "0.11"), report(kSourceMod, "0.22"), report(kSourceMod, "0.22")}},
        LoopDragCase{"TwentyFourPixelsIsNotYetAStep", 3, CPoint(628, 140), {{CPoint(652, 140), kLButton}}, 3,
                 {report(kSourceMod, "0.33")}},
        LoopDragCase{"UpCountsForward", 3, CPoint(628, 140), {{CPoint(628, 115), kLButton}}, 4,
                 {report(kSourceMod, "0.44")}},
        LoopDragCase{"RightAndDownCancelSoTheReleaseStillClicks", 3, CPoint(628, 140), {{CPoint(668, 180), kLButton}}, 4,
                 {report(kSourceMod, "0.33"), report(kSourceMod, "0.44")}},
        LoopDragCase{"TheLastItemHolds", 9, CPoint(628, 140), {{CPoint(678, 140), kLButton}}, 9,
                 {report(kSourceMod, "1.00")}},
        LoopDragCase{"TwoPixelsStillClick", 0, CPoint(635, 140), {{CPoint(637, 140), kLButton}}, 1,
                 {report(kSourceMod, "0.00"), report(kSourceMod, "0.11")}},
        LoopDragCase{"FourPixelsAreNoClick", 0, CPoint(635, 140), {{CPoint(639, 140), kLButton}}, 0,
                 {report(kSourceMod, "0.00")}},
        LoopDragCase{"MovesWithoutTheLeftButtonDoNothing", 0, CPoint(635, 140), {{CPoint(685, 140), 0}}, 1,
                 {report(kSourceMod, "0.11")}}),
    [](const ::testing::TestParamInfo<LoopDragCase>& info) { return std::string(info.param.name); });

TEST_F(LoopSelectorTest, OnlyTheLeftButtonPresses)
{
    addSource(&listener);
    // Neither the right button nor a middle double click starts a gesture, and no bracket opens.
    EXPECT_EQ(window().mouseDown(CPoint(628, 140), kRButton), kMouseEventNotHandled);
    EXPECT_EQ(window().mouseDown(CPoint(628, 140), kMButton | kDoubleClick), kMouseEventNotHandled);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LoopSelectorTest, WithoutAListenerADragIsNotHandledAndAClickStillSteps)
{
    addSource(nullptr);
    window().mouseDown(CPoint(635, 140), kLButton);
    // Without a listener the 50-pixel drag is refused and does not step, but the release at 685
    // still clicks forward from IN to TAP1. Only the frame's bracket is logged; 13 is kSourceMod
    // as written there.
    EXPECT_EQ(window().mouseMove(CPoint(685, 140), kLButton), kMouseEventNotHandled);
    window().mouseUp(CPoint(685, 140), 0);
    EXPECT_EQ(shownItem(), 1);
    EXPECT_THAT(log.lines, ElementsAre("frame begin 13", "frame end 13"));
}

TEST_F(LoopSelectorTest, SetValueCutsToTheItemHoldsTheRangeAndReportsNothing)
{
    struct Case {
        float value;
        int32_t item;
    };
    // On this nine-item vertical selector, setValue takes the whole part of value times 8: 0.999
    // gives 7.992 and item 7, 0.124 gives item 0 and 0.125 gives item 1. Values past either end
    // hold at 8 or 0, and NaN shows 0.
    CZeqNimbarLoopSelector* tapSelector = addSelector(CRect(120, 487, 139, 514), kSelectFB, 241, 9, &listener);
    for (const Case c : {Case{0.999f, 7}, Case{0.124f, 0}, Case{0.125f, 1}, Case{1.0f, 8}, Case{1.5f, 8},
                         Case{1e30f, 8}, Case{kInf, 8}, Case{-0.5f, 0}, Case{-kInf, 0}, Case{kNaN, 0}}) {
        tapSelector->setValue(c.value);
        EXPECT_EQ(shownItem(), c.item) << c.value;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LoopSelectorTest, EveryItemComesBackFromItsValue)
{
    // Nine and ten items divide by 8 and by 9, so each item's value is checked under both
    // divisors.
    for (const int32_t items : {9, 10}) {
        CZeqNimbarLoopSelector* selector = addSelector(CRect(120, 487, 139, 514), kSelectFB, 241, items, &listener);
        for (int32_t item = 0; item < items; ++item) {
            // The value it reports for an item, set again, shows that item: the cut must not fall short.
            selector->setValue(itemValue(item, items));
            EXPECT_EQ(shownItem(), item) << items << " items";
        }
        // Removing the selector lets the next count be added at the same place.
        frame->removeView(selector);
    }
}

TEST_F(LoopSelectorTest, LeavingMarksTheSelectorForRedrawAndClearsTheHoverTag)
{
    CZeqNimbarLoopSelector* source = addSource(&listener);
    // Hovering first sets the hover tag; the render clears the dirty mark, so the checks below
    // show what leaving did.
    window().mouseMove(CPoint(628, 140));
    window().render();
    window().mouseMove(CPoint(700, 300));
    EXPECT_EQ(listener.hoverTag, -1);
    EXPECT_TRUE(source->isDirty());
}

class FilterListTest : public LoopSelectorTest {
protected:
    CZeqNimbarLoopSelectorWithList* addFilterList(CNewControlListener* owner, const CRect& closed = kFilterClosed,
                                                  const CRect& row = kFilterRow, int32_t items = 8,
                                                  int32_t stripId = 143)
    {
        // Strip 143 pairs with the overlays 249 and 250, any other strip with 251 and 252; the
        // test drops its references once the list is built.
        strip = new OffsetRecordingStrip(stripId);
        CBitmap* hover = loadStrip(stripId == 143 ? 249 : 251);
        CBitmap* current = loadStrip(stripId == 143 ? 250 : 252);
        auto* list = new CZeqNimbarLoopSelectorWithList(closed, row, owner, kTypeFilter0, strip, hover, current, items);
        strip->forget();
        hover->forget();
        current->forget();
        return add(list);
    }
    // At PEAK, the row opened by a plain click.
    CZeqNimbarLoopSelectorWithList* openAtPeak()
    {
        CZeqNimbarLoopSelectorWithList* list = addFilterList(&listener);
        // PEAK is item 3 of 8, so the value is 3/7.
        list->setValue(itemValue(3, 8));
        // The pointer is moved in first so the press lands on a hovered list.
        window().mouseMove(CPoint(520, 210));
        window().mouseDown(CPoint(520, 210), kLButton);
        window().mouseUp(CPoint(520, 210), 0);
        // Clearing the log leaves each test only what comes after the row is open.
        log.clear();
        return list;
    }

    const std::string tag = std::to_string(kTypeFilter0);
};

TEST_F(FilterListTest, APlainClickOpensTheRowOnTopWithTheCurrentItemInPlace)
{
    CZeqNimbarLoopSelectorWithList* list = addFilterList(&listener);
    list->setValue(itemValue(3, 8));
    // A view added later lies above the closed list and beneath the row's place.
    add(new CControl(CRect(440, 190, 470, 230), &listener, 999));
    // A plain press opens the row at once and needs no release.
    EXPECT_EQ(window().mouseDown(CPoint(520, 210), kLButton), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_TRUE(list->isListOpen());
    // The row moves left by the current item's offset so that item keeps its cell: 513 minus 3
    // times 27 is 432, and 432 plus 216 is 648.
    EXPECT_EQ(list->getViewSize(), CRect(432, 196, 648, 226));
    EXPECT_EQ(list->getValue(), itemValue(3, 8));
    // Opening reports nothing; only an empty bracket is logged.
    EXPECT_THAT(log.lines, ElementsAreArray(inBracket(kTypeFilter0, {})));
    EXPECT_EQ(frame->getView(frame->getNbViews() - 1), list) << "drawn last";
    EXPECT_EQ(list->getNbReference(), 1) << "neither released nor held twice";
    EXPECT_EQ(frame->getViewAt(CPoint(450, 210)), list) << "gets the mouse first";
}

TEST_F(FilterListTest, APressInTheRowTakesTheItemUnderThePointerAndCloses)
{
    CZeqNimbarLoopSelectorWithList* list = openAtPeak();
    // 491 is 59 pixels into the row at 432, inside cell 2, which spans 54 to 81.
    window().mouseMove(CPoint(432 + 54 + 5, 210));  // HPF
    EXPECT_EQ(window().mouseDown(CPoint(491, 210), kLButton), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_FALSE(list->isListOpen());
    EXPECT_EQ(list->getViewSize(), kFilterClosed);
    // Item 2 of 8 is 2/7, logged as 0.29; the list closes back to its own cell and shows item 2.
    EXPECT_EQ(list->getValue(), 2.0f / 7.0f);
    EXPECT_EQ(shownItem(true), 2);
    EXPECT_THAT(log.lines, ElementsAreArray(inBracket(kTypeFilter0, {report(kTypeFilter0, "0.29")})));
}

TEST_F(FilterListTest, ThePointerPicksTheCellItIsInAndASharedEdgeTheLowerOne)
{
    struct Case {
        CCoord x;
        int32_t item;
    };
    // The row runs from 432; cell i covers 432 + 27 i .. 432 + 27 (i + 1).
    for (const Case c : {Case{432, 0}, Case{459, 0}, Case{459.5, 1}, Case{540, 3}, Case{541, 4}, Case{647.5, 7}}) {
        CZeqNimbarLoopSelectorWithList* list = openAtPeak();
        window().mouseMove(CPoint(c.x, 200));
        window().mouseDown(CPoint(c.x, 200), kLButton);
        EXPECT_EQ(list->getValue(), itemValue(c.item, 8)) << c.x;
        frame->removeView(list);
    }
}

TEST_F(FilterListTest, TheCurrentItemIsReportedAgain)
{
    CZeqNimbarLoopSelectorWithList* list = openAtPeak();
    // The pointer is still over the cell it opened on, so the press takes item 3 again and still
    // reports it.
    window().mouseDown(CPoint(520, 210), kLButton);
    EXPECT_EQ(list->getValue(), itemValue(3, 8));
    EXPECT_THAT(log.lines, ElementsAreArray(inBracket(kTypeFilter0, {report(kTypeFilter0, "0.43")})));
}

TEST_F(FilterListTest, ADoubleClickOpensWithTheFirstPressAndTakesWithTheSecond)
{
    CZeqNimbarLoopSelectorWithList* list = addFilterList(&listener);
    list->setValue(itemValue(3, 8));
    window().mouseMove(CPoint(520, 210));
    window().mouseDown(CPoint(520, 210), kLButton);
    window().mouseUp(CPoint(520, 210), 0);
    // The first press opened the row with an empty bracket; the double click lands at 520 in the
    // row from 432, cell 3, and takes that item with one report.
    window().mouseDown(CPoint(520, 210), kLButton | kDoubleClick);
    window().mouseUp(CPoint(520, 210), 0);
    EXPECT_FALSE(list->isListOpen());
    EXPECT_THAT(log.lines, ElementsAreArray([&] {
                    Lines both = inBracket(kTypeFilter0, {});
                    const Lines second = inBracket(kTypeFilter0, {report(kTypeFilter0, "0.43")});
                    both.insert(both.end(), second.begin(), second.end());
                    return both;
                }()));
}

TEST_F(FilterListTest, ARightClickOpensAndARightClickInTheRowTakes)
{
    CZeqNimbarLoopSelectorWithList* list = addFilterList(&listener);
    // No value was set, so the first item is current and the row opens to the right from 513.
    window().mouseDown(CPoint(520, 210), kRButton);
    EXPECT_TRUE(list->isListOpen());
    EXPECT_EQ(list->getViewSize(), kFilterRow) << "LPF is current";
    window().mouseMove(CPoint(710, 210));  // HSHC
    // 710 is 197 pixels into the row from 513, cell 7, the last item, so the value becomes 1; a
    // right press with Shift also takes the item.
    window().mouseDown(CPoint(710, 210), kRButton | kShift);
    EXPECT_FALSE(list->isListOpen());
    EXPECT_EQ(list->getValue(), 1.0f);
}

// result is what mouseDown returns, and opens tells whether that press leaves the row open.
struct ClosedPressCase {
    const char* name;
    int32_t buttons;
    CMouseEventResult result;
    bool opens;
};

void PrintTo(const ClosedPressCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClosedListPressTest : public FilterListTest, public ::testing::WithParamInterface<ClosedPressCase> {};

TEST_P(ClosedListPressTest, EveryButtonOpensTheRowButCtrlAloneAndADoubleClickDrag)
{
    const ClosedPressCase& c = GetParam();
    CZeqNimbarLoopSelectorWithList* list = addFilterList(&listener);
    EXPECT_EQ(window().mouseDown(CPoint(520, 210), c.buttons), c.result);
    EXPECT_EQ(list->isListOpen(), c.opens);
    if (c.result == kMouseEventNotHandled)
        EXPECT_TRUE(log.lines.empty()) << "no bracket left open";
    else if (c.opens)
        EXPECT_THAT(log.lines, ElementsAreArray(inBracket(kTypeFilter0, {})));
    else
        EXPECT_THAT(log.lines, ElementsAre("begin " + tag, "frame begin " + tag)) << "open until the release";
}

// Any press with a button opens the row except the left button with Ctrl alone and a right double
// click, which start a drag and want moves. Ctrl joined by Shift, or Ctrl with the right button,
// still opens. A press with no button is refused.
INSTANTIATE_TEST_SUITE_P(
    Presses, ClosedListPressTest,
    ::testing::Values(
        ClosedPressCase{"Left", kLButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, true},
        ClosedPressCase{"Middle", kMButton, kMouseDownEventHandledButDontNeedMovedOrUpEvents, true},
        ClosedPressCase{"LeftWithShift", kLButton | kShift, kMouseDownEventHandledButDontNeedMovedOrUpEvents, true},
        ClosedPressCase{"LeftWithAlt", kLButton | kAlt, kMouseDownEventHandledButDontNeedMovedOrUpEvents, true},
        ClosedPressCase{"CtrlWithShiftIsAPlainPress", kLButton | kControl | kShift,
                        kMouseDownEventHandledButDontNeedMovedOrUpEvents, true},
        ClosedPressCase{"RightWithCtrl", kRButton | kControl, kMouseDownEventHandledButDontNeedMovedOrUpEvents, true},
        ClosedPressCase{"LeftWithCtrlDrags", kLButton | kControl, kMouseEventHandled, false},
        ClosedPressCase{"RightDoubleClickDrags", kRButton | kDoubleClick, kMouseEventHandled, false},
        ClosedPressCase{"NoButton", kShift, kMouseEventNotHandled, false}),
    [](const ::testing::TestParamInfo<ClosedPressCase>& info) { return std::string(info.param.name); });

TEST_F(FilterListTest, ACtrlDragStepsEverySixteenPixelsAndACtrlClickByTheHalf)
{
    CZeqNimbarLoopSelectorWithList* list = addFilterList(&listener);
    list->setValue(itemValue(3, 8));
    // With Ctrl the closed list steps by dragging: the move to 537 is 17 pixels on and steps from
    // 3 to 4, the move to 538 is one more and only reports 4 again, and the release after these
    // moves adds no click.
    window().mouseDown(CPoint(520, 210), kLButton | kControl);
    window().mouseMove(CPoint(537, 210), kLButton | kControl);
    window().mouseMove(CPoint(538, 210), kLButton | kControl);
    window().mouseUp(CPoint(538, 210), 0);
    EXPECT_EQ(shownItem(true), 4);
    EXPECT_THAT(log.lines, ElementsAreArray(inBracket(kTypeFilter0, {report(kTypeFilter0, "0.57"),
                                                                     report(kTypeFilter0, "0.57")})));
    log.clear();
    // The middle of the closed list is int(513 + 13.5) = 526.
    window().mouseDown(CPoint(526, 210), kLButton | kControl);
    // A Ctrl release at the middle itself steps back from 4 to 3, and the row never opens.
    window().mouseUp(CPoint(526, 210), 0);
    EXPECT_EQ(shownItem(true), 3);
    EXPECT_THAT(log.lines, ElementsAreArray(inBracket(kTypeFilter0, {report(kTypeFilter0, "0.43")})));
    EXPECT_FALSE(list->isListOpen());
}

TEST_F(FilterListTest, AWheelOverTheOpenRowClosesItWithoutAnyReport)
{
    CZeqNimbarLoopSelectorWithList* list = openAtPeak();
    window().mouseMove(CPoint(491, 210));
    // The wheel over the open row only closes it: no step, no bracket, no report.
    EXPECT_TRUE(window().wheel(CPoint(491, 210), 1.0f));
    EXPECT_FALSE(list->isListOpen());
    EXPECT_EQ(list->getValue(), itemValue(3, 8));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(window().wheel(CPoint(520, 210), 1.0f)) << "closed, the wheel steps";
    // Once closed, one wheel notch steps from item 3 to 4.
    EXPECT_EQ(list->getValue(), itemValue(4, 8));
}

TEST_F(FilterListTest, LooseFocusClosesAnOpenRowAndRepaintsAllOfIt)
{
    CZeqNimbarLoopSelectorWithList* list = openAtPeak();
    // Painting first empties the pending area, so it shows only what looseFocus marks: the whole
    // open row, 432 to 648, not just the closed cell.
    window().paint();
    list->looseFocus();
    EXPECT_FALSE(list->isListOpen());
    EXPECT_EQ(list->getViewSize(), kFilterClosed);
    EXPECT_EQ(window().pendingArea(), CRect(432, 196, 648, 226));
    EXPECT_EQ(list->getValue(), itemValue(3, 8));
    EXPECT_TRUE(log.lines.empty());
    window().paint();
    list->looseFocus();
    EXPECT_TRUE(window().pendingArea().isEmpty()) << "closed, it does nothing";
}

TEST_F(FilterListTest, LeavingTheOpenRowKeepsItOpenAndClearsTheHoverTag)
{
    CZeqNimbarLoopSelectorWithList* list = openAtPeak();
    // The pointer moves within the row, then out of it, with a render between, so the checks show
    // that leaving marks the list dirty and clears the hover tag while the row stays open.
    window().mouseMove(CPoint(600, 210));
    window().render();
    window().mouseMove(CPoint(600, 300));
    EXPECT_TRUE(list->isListOpen());
    EXPECT_EQ(listener.hoverTag, -1);
    EXPECT_TRUE(list->isDirty());
}

TEST_F(FilterListTest, SetValueRoundsToTheNearestItemAndHoldsTheRow)
{
    struct Case {
        float value;
        int32_t item;
    };
    CZeqNimbarLoopSelectorWithList* list = addFilterList(&listener);
    // Unlike the plain selector's cut, this rounds value times 7 to the nearest item: 0.93 gives
    // 6.51 and item 7, 0.07 gives 0.49 and item 0, 0.08 gives 0.56 and item 1. Out-of-range values
    // hold at the ends, and NaN shows 0.
    for (const Case c : {Case{0.93f, 7}, Case{0.07f, 0}, Case{0.08f, 1}, Case{1.5f, 7}, Case{1e30f, 7},
                         Case{kInf, 7}, Case{-0.5f, 0}, Case{-kInf, 0}, Case{kNaN, 0}}) {
        list->setValue(c.value);
        EXPECT_EQ(shownItem(true), c.item) << c.value;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FilterListTest, EveryItemOfBothRowsComesBackFromItsValue)
{
    for (const int32_t items : {8, 6}) {
        // An eight-item row on strip 143 and a six-item row on strip 144, each items times kCell
        // wide from 513.
        CZeqNimbarLoopSelectorWithList* list = addFilterList(&listener, CRect(513, 485, 540, 515),
                                                             CRect(513, 485, 513 + items * kCell, 515), items,
                                                             items == 8 ? 143 : 144);
        for (int32_t item = 0; item < items; ++item) {
            list->setValue(itemValue(item, items));
            EXPECT_EQ(shownItem(true), item) << items << " items";
        }
        frame->removeView(list);
    }
}

TEST_F(FilterListTest, TheFeedbackRowOpensWithItsLastItemInPlace)
{
    CZeqNimbarLoopSelectorWithList* list =
        addFilterList(&listener, CRect(513, 485, 540, 515), CRect(513, 485, 675, 515), 6, 144);
    list->setValue(1.0f);
    window().mouseDown(CPoint(520, 500), kLButton);
    // Item 5 is current, so the row opens 5 times 27, or 135, to the left: from 378 to 540, with
    // item 5 in the closed cell.
    EXPECT_EQ(list->getViewSize(), CRect(378, 485, 540, 515));
}

TEST_F(FilterListTest, WithoutAListenerTheRowOpensAndTakesButReportsNothing)
{
    CZeqNimbarLoopSelectorWithList* list = addFilterList(nullptr);
    // No value was set, so the row opens from 513 and 600 falls in cell 3, giving 3/7. Each press
    // gets its own frame bracket and no reports; 72 is kTypeFilter0 as the frame logs it.
    window().mouseDown(CPoint(520, 210), kLButton);
    window().mouseMove(CPoint(600, 210));
    window().mouseDown(CPoint(600, 210), kLButton);
    EXPECT_EQ(list->getValue(), itemValue(3, 8));
    EXPECT_THAT(log.lines, ElementsAre("frame begin 72", "frame end 72", "frame begin 72", "frame end 72"));
}

// A bitmap that logs where each draw puts it, so the order across bitmaps shows.
class DrawLoggingBitmap : public CBitmap {
public:
    // Keeps the id and a reference to the log; each draw writes one line there before drawing as
    // usual.
    DrawLoggingBitmap(int32_t id, EventLog& sink) : CBitmap(CResourceDescription(id)), id(id), log(sink) {}
    void draw(CDrawContext* context, const CRect& r, const CPoint& offset, float alpha) override
    {
        // snprintf cuts the line to fit the buffer.
        char line[160];
        std::snprintf(line, sizeof line, "draw %d at %g,%g,%g,%g from %g,%g alpha %g", id, r.left, r.top, r.right,
                      r.bottom, offset.x, offset.y, alpha);
        log.add(line);
        // Forwarding keeps the real drawing, so the only addition is the log line.
        CBitmap::draw(context, r, offset, alpha);
    }

private:
    int32_t id;
    EventLog& log;
};

TEST_F(FilterListTest, TheOpenRowDrawsTheStripThenTheCurrentThenTheHoveredMark)
{
    EventLog draws;
    // All three bitmaps log into one sink, so the lines show the draw order across them.
    auto* row = new DrawLoggingBitmap(143, draws);
    auto* hover = new DrawLoggingBitmap(249, draws);
    auto* current = new DrawLoggingBitmap(250, draws);
    auto* list = add(new CZeqNimbarLoopSelectorWithList(kFilterClosed, kFilterRow, &listener, kTypeFilter0, row,
                                                        hover, current, 8));
    row->forget();
    hover->forget();
    current->forget();
    list->setValue(itemValue(3, 8));
    // Closed at item 3, the list draws only the strip, from offset 81, which is 3 cells of 27
    // pixels.
    window().render();
    window().mouseDown(CPoint(520, 210), kLButton);
    window().mouseMove(CPoint(491, 210));
    // Opened at PEAK and hovered at 491, the render draws the whole row from 432, then the current
    // mark on cell 3 at 513, then the hover mark on cell 2 at 486, each overlay from its own
    // origin.
    window().render();
    EXPECT_THAT(draws.lines, ElementsAre("draw 143 at 513,196,540,226 from 81,0 alpha 1",
                                         "draw 143 at 432,196,648,226 from 0,0 alpha 1",
                                         "draw 250 at 513,196,540,226 from 0,0 alpha 1",
                                         "draw 249 at 486,196,513,226 from 0,0 alpha 1"));
    draws.clear();
    list->setValue(itemValue(5, 8));  // the effect changes the type while the row is open
    // With item 5 set while the row is open, the row keeps its place, the current mark moves to
    // 432 plus 5 times 27, which is 567, and the hover mark stays under the pointer.
    window().render();
    EXPECT_THAT(draws.lines, ElementsAre("draw 143 at 432,196,648,226 from 0,0 alpha 1",
                                         "draw 250 at 567,196,594,226 from 0,0 alpha 1",
                                         "draw 249 at 486,196,513,226 from 0,0 alpha 1"))
        << "the marks stay on the items they mean";
}

TEST_F(FilterListTest, WithoutOverlaysTheOpenRowShowsOnlyTheStrip)
{
    strip = new OffsetRecordingStrip(143);
    add(new CZeqNimbarLoopSelectorWithList(kFilterClosed, kFilterRow, &listener, kTypeFilter0, strip, nullptr,
                                           nullptr, 8));
    strip->forget();
    window().mouseDown(CPoint(520, 210), kLButton);
    strip->reads.clear();
    window().render();
    // With no overlays, a render of the open row reads the strip once, all 216 pixels of it.
    ASSERT_EQ(strip->reads.size(), 1u);
    EXPECT_EQ(strip->reads.front().width, 216);
}

TEST_F(FilterListTest, TheListAndItsCopiesHoldTheirOwnReferencesToTheOverlays)
{
    CBitmap* hover = loadStrip(249);
    CBitmap* current = loadStrip(250);
    // No strip is given; only the overlays' references are counted here.
    auto* list = new CZeqNimbarLoopSelectorWithList(kFilterClosed, kFilterRow, &listener, kTypeFilter0, nullptr,
                                                    hover, current, 8);
    // The test's reference plus the list's make two.
    EXPECT_EQ(hover->getNbReference(), 2);
    auto* copy = dynamic_cast<CZeqNimbarLoopSelectorWithList*>(list->newCopy());
    ASSERT_NE(copy, nullptr);
    // The copy takes a third reference of its own.
    EXPECT_EQ(current->getNbReference(), 3);
    list->forget();
    copy->forget();
    // Forgetting both lists gives back their references, leaving only the test's.
    EXPECT_EQ(hover->getNbReference(), 1);
    EXPECT_EQ(current->getNbReference(), 1);
    hover->forget();
    current->forget();
}

TEST_F(FilterListTest, ACopyOfAnOpenRowIsOpenAtTheSamePlace)
{
    CZeqNimbarLoopSelectorWithList* list = openAtPeak();
    // Copying an open list keeps it open, with the row's shifted rect and the same value.
    auto* copy = dynamic_cast<CZeqNimbarLoopSelectorWithList*>(list->newCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isListOpen());
    EXPECT_EQ(copy->getViewSize(), list->getViewSize());
    EXPECT_EQ(copy->getValue(), list->getValue());
    // The copy was never added to the frame, so the test releases it.
    copy->forget();
}

}  // namespace
