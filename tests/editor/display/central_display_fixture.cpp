/*
 * Builds the central display fixture: a headless frame, one shared 1x1 picture, and every control
 * the display uses, each wrapped in Counted so that its construction and destruction land in the
 * ledger. make creates a control and hands it to views to keep; for the controls both views share,
 * it also shows the control in the frame, and the rest stay out until the display shows a view.
 * Teardown runs closeWindow, which detaches the display before views release the controls and the
 * frame closes. The list helpers give the tests the groups of controls each view should put in the
 * frame.
 */
#include "central_display_fixture.h"

#include <utility>

#include "controls/delay_graph.h"
#include "controls/invisible_knob.h"
#include "controls/kick_buttons.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "controls/text_lines.h"
#include "controls/vertical_bar_knobs.h"
#include "gui/image/cbitmap.h"
#include "model/param_tag.h"

namespace {

// Adds bookkeeping to any control: the constructor records the object in made, and the destructor
// counts each destruction under the same pointer. A control destroyed twice therefore shows 2, and
// one never destroyed has no entry.
template <class Control>
class Counted final : public Control {
public:
    template <class... Args>
    explicit Counted(ReleaseLedger& releases, Args&&... args) : Control(std::forward<Args>(args)...), ledger(releases)
    {
        ledger.made.push_back(this);
    }
    ~Counted() override { ++ledger.releases[this]; }

private:
    // A reference, so the ledger must outlive every control; it is a fixture member.
    ReleaseLedger& ledger;
};

// Every control shares a 10x10 cell; only the delay graphs get a real rectangle.
const CRect kCell(0, 0, 10, 10);
const CRect kGraphRect(225, 40, 531, 113);
const CPoint kNoOffset(0, 0);

}  // namespace

// Returns the control as its own type so the constructor can store it in ProductControls; views
// keeps it whether or not the frame holds it.
template <class Control, class... Args>
Control* CentralDisplayTest::make(bool inFrame, Args&&... args)
{
    Control* control = new Counted<Control>(ledger, std::forward<Args>(args)...);
    views.keep(control);
    if (inFrame)
        views.show(frame, control);
    return control;
}

CentralDisplayTest::CentralDisplayTest()
{
    // The platform factory is set before the frame is created, and it stays set until the
    // destructor has closed the frame.
    setPlatformFactory(&windows);
    frame = new CFrame(CRect(0, 0, 870, 583), nullptr, nullptr);
    // One 1x1 bitmap serves as every control's picture; the fixture holds it until the destructor
    // forgets it, after the controls are gone.
    picture = new CBitmap(1, 1);
    display.attach(frame);
    ProductControls& c = controls;
    auto strip = [&](bool inFrame, int32_t tag, int32_t frames) {
        return make<CNewMovieBitmap>(inFrame, kCell, &listener, tag, frames, 1.0, picture, kNoOffset);
    };
    auto kick = [&](int32_t tag) { return make<CNewKickButton>(true, kCell, &listener, tag, 1.0, picture, kNoOffset); };
    auto quickKick = [&](int32_t tag) {
        return make<CQuickKickButton>(true, kCell, &listener, tag, 1.0, picture, kNoOffset);
    };

    // Shared by both views, in the frame from the start.
    c.displayBackground = strip(true, kEND, 1);
    c.graphButton = make<CNewOnOffButton>(true, kCell, &listener, kGraphDelay, picture, 0);
    // Each readout has kDigits displays, all on the same tag.
    for (int i = 0; i < kDigits; ++i) {
        c.noteDigits[i] = strip(true, kCurrentNote, 100);
        c.tempoDigits[i] = strip(true, kCurrentTempo, 100);
        c.modFreqDigits[i] = strip(true, kFreqMod, 100);
    }
    c.noteDownButton = quickKick(kCurrentNoteDown);
    c.noteUpButton = quickKick(kCurrentNoteUp);
    c.noteDragArea = make<CInvisableKnob>(true, kCell, &listener, kCurrentNote);
    c.tempoDownButton = quickKick(kCurrentTempoDown);
    c.tempoUpButton = quickKick(kCurrentTempoUp);
    c.tempoDragArea = make<CInvisableKnob>(true, kCell, &listener, kCurrentTempo);
    c.modFreqDragArea = make<CInvisableKnob>(true, kCell, &listener, kFreqMod);
    c.editPageStrip = strip(true, kLCDSelectEdit, 11);
    c.pageLeftButton = kick(kLCD_Left);
    c.pageRightButton = kick(kLCD_Right);
    c.zoomPlusButton = kick(kZoomDelayPlus);
    c.zoomMinusButton = kick(kZoomDelayMinus);
    c.zoomButton = make<CMovieBitmapButton>(true, kCell, &listener, kZoomDelay, 19, 1, picture, kNoOffset);
    // 22 frames; the page scale test expects p/21 in the bar view and (11 + p)/21 in the graph
    // view, which is 22 steps from 0 to 21.
    c.pageScale = strip(true, kEND, 22);

    // One view's controls, kept out of the frame until a view is shown.
    c.bigTextLine = make<CBigText_2>(false, kCell, &listener, kBigText, picture, picture, picture);
    c.smallTextLine = make<CSmallText_2>(false, kCell, &listener, kSmallText, picture);
    c.midiLamp = strip(false, kMIDIEvents, 2);
    c.learnButton = make<CNewOnOffButton>(false, kCell, &listener, kMIDILearnZeqNimbar, picture, 0);
    c.resetMapButton = make<CNewKickButton>(false, kCell, &listener, kMIDIResetZeqNimbar, 1.0, picture, kNoOffset);
    c.loadMapButton = make<CNewKickButton>(false, kCell, &listener, kMIDILoadZeqNimbar, 1.0, picture, kNoOffset);
    c.saveMapButton = make<CNewKickButton>(false, kCell, &listener, kMIDISaveZeqNimbar, 1.0, picture, kNoOffset);
    c.timingModeSwitch =
        make<CNewHorizontalSwitch>(false, kCell, &listener, kTimeTempoSync, 3, 1.0, 3, picture, kNoOffset);
    c.meterRight = strip(false, kMeterR, 41);
    c.meterLeft = strip(false, kMeterL, 41);
    c.meterModeSwitch = make<CNewVerticalSwitch>(false, kCell, &listener, kMeterMode, 4, 1.0, 4, picture, kNoOffset);
    c.clipLampLeft = strip(false, kMeterMode, 2);
    c.clipLampRight = strip(false, kMeterMode, 2);
    for (CNewMovieBitmap*& lamp : c.meterModeLamps)
        lamp = strip(false, kMeterMode, 2);
    c.meterScale = strip(false, kEND, 2);
    c.barBorderLeft = strip(false, kEND, 1);
    c.barBorderRight = strip(false, kEND, 1);
    c.zoomScale = strip(false, kZoomDelay, 19);

    const CRect group(0, 0, 80, 100);
    auto bar = [&](int32_t tag) {
        return make<CBarAnimKnob>(false, kCell, &listener, tag, 1, 1, picture, kNoOffset, group);
    };
    // For each tap, one bar per page (11 in all), with the same group rectangle; the width bar is
    // a CBarAnimKnobValue and the others are CBarAnimKnob.
    for (int tap = 0; tap < kTaps; ++tap) {
        c.tapLamps[tap] = make<CNewOnOffButton>(false, kCell, &listener, kOnOffTap0 + tap, picture, 0);
        c.gainBars[tap] = bar(kGainTap0Display + tap);
        c.widthBars[tap] = make<CBarAnimKnobValue>(false, kCell, &listener, kWidthTap0Display + tap, 1, 1, picture,
                                                   kNoOffset, group);
        c.panBars[tap] = bar(kPanTap0Display + tap);
        c.cutBars[tap] = bar(kCutFilter0Display + tap);
        c.resoBars[tap] = bar(kResoBandFilter0Display + tap);
        c.filterGainBars[tap] = bar(kGainFilter0Display + tap);
        c.modSourceBars[tap] = bar(kSourceFilter0Display + tap);
        c.modDepthBars[tap] = bar(kDepthFilter0Display + tap);
        c.driveBars[tap] = bar(kSaturationDrv0Display + tap);
        c.reverbBars[tap] = bar(kDryWetRev0Display + tap);
        c.feedbackBars[tap] = bar(kAmtTap0Display + tap);
    }
    // Tap 8's graph carries the background strip; the others draw over it.
    auto* graphStrip = new CBitmap(CResourceDescription(159));
    // Built from tap 8 down to tap 1. Only tap 8's graph gets the strip and 3, the others get
    // nullptr and 0, and tap + 1 gives each graph its 1-based tap number.
    for (int tap = kTaps - 1; tap >= 0; --tap) {
        const bool carriesBackground = tap == kTaps - 1;
        c.delayGraphs[tap] =
            make<CDelayTimeVolume>(false, kGraphRect, &listener, kEND, carriesBackground ? graphStrip : nullptr,
                                   carriesBackground ? 3 : 0, static_cast<int8_t>(tap + 1));
    }
    // Drops the fixture's reference; from here on the strip lives only through what the graph
    // holds.
    graphStrip->forget();
}

CentralDisplayTest::~CentralDisplayTest()
{
    // Closing first releases every control while the picture they use still exists, and the
    // factory is cleared last.
    closeWindow();
    picture->forget();
    setPlatformFactory(nullptr);
}

void CentralDisplayTest::closeWindow()
{
    // A second call, such as the destructor after a test already closed the window, stops here.
    if (!frame)
        return;
    // Detached first, so the display no longer reaches for controls that releaseAll is about to
    // destroy.
    display.attach(nullptr);
    views.releaseAll(frame);
    // Clears the pointers to the released controls so that nothing later reads them.
    controls = ProductControls{};
    frame->close();
    frame = nullptr;
}

std::vector<const CView*> CentralDisplayTest::frameViews() const
{
    std::vector<const CView*> order;
    // Empty once the window is closed.
    for (int32_t i = 0; frame && i < frame->getNbViews(); ++i)
        order.push_back(frame->getView(i));
    return order;
}

int CentralDisplayTest::frameIndex(const CView* view) const
{
    const std::vector<const CView*> order = frameViews();
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == view)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<CView*> CentralDisplayTest::barsOfPage(int page) const
{
    const ProductControls& c = controls;
    std::vector<CView*> bars;
    for (int tap = 0; tap < kTaps; ++tap) {
        // The array order is the page order, from index 0 (gain) to 10 (feedback amount), so page
        // must lie in 0..10.
        CView* const perPage[] = {c.gainBars[tap],       c.widthBars[tap],      c.panBars[tap],
                                  c.cutBars[tap],        c.resoBars[tap],       c.filterGainBars[tap],
                                  c.modSourceBars[tap],  c.modDepthBars[tap],   c.driveBars[tap],
                                  c.reverbBars[tap],     c.feedbackBars[tap]};
        bars.push_back(perPage[page]);
    }
    return bars;
}

// Leaves out the bars, the page scale, the zoom scale and the graphs, which the tests check on
// their own.
std::vector<CView*> CentralDisplayTest::barViewControls() const
{
    const ProductControls& c = controls;
    std::vector<CView*> list{c.bigTextLine, c.smallTextLine,   c.meterScale,    c.barBorderLeft,
                             c.barBorderRight, c.meterRight,   c.meterLeft,     c.meterModeSwitch,
                             c.clipLampLeft, c.clipLampRight,  c.timingModeSwitch, c.midiLamp,
                             c.learnButton,  c.resetMapButton, c.loadMapButton, c.saveMapButton};
    list.insert(list.end(), std::begin(c.tapLamps), std::end(c.tapLamps));
    list.insert(list.end(), std::begin(c.meterModeLamps), std::end(c.meterModeLamps));
    return list;
}

// Holds the controls made with inFrame true, except the page scale and the mod-frequency digits
// and drag area.
std::vector<CView*> CentralDisplayTest::sharedControls() const
{
    const ProductControls& c = controls;
    std::vector<CView*> list{c.displayBackground, c.graphButton,    c.noteDownButton,  c.noteUpButton,
                             c.noteDragArea,      c.tempoDownButton, c.tempoUpButton,  c.tempoDragArea,
                             c.editPageStrip,     c.pageLeftButton, c.pageRightButton, c.zoomPlusButton,
                             c.zoomMinusButton,   c.zoomButton};
    list.insert(list.end(), std::begin(c.noteDigits), std::end(c.noteDigits));
    list.insert(list.end(), std::begin(c.tempoDigits), std::end(c.tempoDigits));
    return list;
}
