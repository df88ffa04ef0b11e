// The central display's furniture: caption, MIDI row, timing switch, tempo and note fields, meters
// with their lamps and scales, and the edit page's value scale, arrows and name. The controls of
// only the text view are kept out of the frame; the view of the display puts them in.
#include "control_placement.h"
#include "controls/invisible_knob.h"
#include "controls/kick_buttons.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "editor/display/central_display_view.h"
#include "editor/display/digit_displays.h"
#include "layout_context.h"
#include "model/param_tag.h"

namespace {

constexpr int32_t kDigitPicture = 185;
constexpr CCoord kDigitTop = 125;

// The page value scale holds the eleven pages' scales for the text view, then for the graph view.
constexpr int32_t kPageScaleFrames = 22;
constexpr int32_t kPages = CentralDisplayView::kPages;

CNewMovieBitmap* makeDigit(LayoutContext& context, CCoord left, int32_t tag)
{
    return context.added(makeShowingStrip(context, {left, kDigitTop, kDigitPicture, kDigitFrames}, tag, kBlankDigit));
}

void layoutMidiRow(LayoutContext& context)
{
    ProductControls& controls = context.controls;
    controls.midiLamp = context.kept(makeShowingStrip(context, {225, 110, 171, 2}, kMIDIEvents, 0.0f));

    controls.learnButton =
        makeOnPicture<CNewOnOffButton>(context, {252, 110, 172, 2}, kMIDILearnZeqNimbar, kOnOffReportsFirst);
    controls.learnButton->setDefaultValue(0.0f);
    // Learning outlives the window: a window opened meanwhile shows it lit.
    controls.learnButton->updateValue(context.engineValue(kMIDILearnZeqNimbar));
    context.kept(controls.learnButton);

    // Made reset first, though on screen they read load, save, reset.
    controls.resetMapButton =
        context.kept(makeOnPicture<CNewKickButton>(context, {317, 110, 174, 2}, kMIDIResetZeqNimbar));
    controls.loadMapButton =
        context.kept(makeOnPicture<CNewKickButton>(context, {287, 110, 173, 2}, kMIDILoadZeqNimbar));
    controls.saveMapButton =
        context.kept(makeOnPicture<CNewKickButton>(context, {302, 110, 175, 2}, kMIDISaveZeqNimbar));
}

void layoutTimingSwitch(LayoutContext& context)
{
    auto* timing = makeOnPicture<CNewHorizontalSwitch>(context, {351, 110, 188, 3}, kTimeTempoSync);
    timing->setDefaultValue(0.0f);
    timing->updateValue(context.engineValue(kTimeTempoSync));
    context.controls.timingModeSwitch = context.kept(timing);
}

void layoutTempoField(LayoutContext& context)
{
    ProductControls& controls = context.controls;
    controls.tempoDownButton =
        context.added(makeOnPicture<CQuickKickButton>(context, {379, 134, 176, 2}, kCurrentTempoDown));
    controls.tempoUpButton =
        context.added(makeOnPicture<CQuickKickButton>(context, {423, 134, 177, 2}, kCurrentTempoUp));
    // Hundreds, tens and units, then the tenths past the caption's decimal point.
    for (int i = 0; i < 3; ++i)
        controls.tempoDigits[i] = makeDigit(context, 394 + 6 * i, kCurrentTempo);
    controls.tempoDigits[3] = makeDigit(context, 414, kCurrentTempo);

    const float tempo = context.engineValue(kCurrentTempo);
    auto* dragArea = new CInvisableKnob(CRect(390, 126, 422, 144), context.listener, kCurrentTempo);
    dragArea->setDefaultValue(0.28125f);  // 120 BPM
    dragArea->setValue(tempo, false);
    dragArea->setWheelStep(0.0025f);
    controls.tempoDragArea = context.added(dragArea);
    showTempoDigits(controls, tempo);
}

void layoutNoteField(LayoutContext& context)
{
    ProductControls& controls = context.controls;
    controls.noteDownButton =
        context.added(makeOnPicture<CQuickKickButton>(context, {325, 134, 176, 2}, kCurrentNoteDown));
    controls.noteUpButton = context.added(makeOnPicture<CQuickKickButton>(context, {363, 134, 177, 2}, kCurrentNoteUp));
    // The note is written right-aligned: entry 0 is the rightmost character.
    for (int k = 0; k < kDigits; ++k)
        controls.noteDigits[kDigits - 1 - k] = makeDigit(context, 338 + 6 * k, kCurrentNote);

    const float note = context.engineValue(kCurrentNote);
    // No default of its own: a reset gives the kit's middle value.
    auto* dragArea = new CInvisableKnob(CRect(336, 125, 363, 145), context.listener, kCurrentNote);
    dragArea->setValue(note, false);
    dragArea->setWheelStep(0.6f);
    controls.noteDragArea = context.added(dragArea);
    showNoteDigits(controls, note);
}

CNewMovieBitmap* keptLamp(LayoutContext& context, CCoord left, CCoord top, int32_t pictureId, int occurrence = 0)
{
    return context.kept(makeShowingStrip(context, {left, top, pictureId, 2, occurrence}, kMeterMode, 0.0f));
}

// The upper meter is the left channel (the input when comparing), the lower one the right.
void layoutMeters(LayoutContext& context)
{
    ProductControls& controls = context.controls;
    controls.meterRight = context.kept(makeShowingStrip(context, {246, 64, 192, 73}, kMeterR, 0.0f));
    controls.meterLeft = context.kept(makeShowingStrip(context, {246, 40, 192, 73}, kMeterL, 0.0f));

    auto* mode = makeOnPicture<CNewVerticalSwitch>(context, {413, 40, 163, 3}, kMeterMode);
    mode->setDefaultValue(0.5f);
    mode->updateValue(context.engineValue(kMeterMode));
    controls.meterModeSwitch = context.kept(mode);

    controls.clipLampRight = keptLamp(context, 392, 64, 178);
    controls.clipLampLeft = keptLamp(context, 392, 40, 178);
    // The channel letters L (upper) and R (lower), then the IN / OUT labels, upper and lower.
    controls.meterModeLamps[1] = keptLamp(context, 399, 64, 166);
    controls.meterModeLamps[0] = keptLamp(context, 399, 40, 165);
    controls.meterModeLamps[2] = keptLamp(context, 225, 42, 164, 0);
    controls.meterModeLamps[3] = keptLamp(context, 225, 66, 164, 1);
}

CNewMovieBitmap* keptScale(LayoutContext& context, CCoord left, CCoord top, int32_t pictureId, int32_t frames)
{
    return context.kept(makeShowingStrip(context, {left, top, pictureId, frames}, kEND, 1.0f));
}

void layoutScales(LayoutContext& context)
{
    ProductControls& controls = context.controls;
    controls.meterScale = keptScale(context, 237, 52, 190, 2);
    controls.barBorderLeft = keptScale(context, 447, 51, 153, 1);
    controls.barBorderRight = keptScale(context, 531, 51, 153, 1);
}

void layoutPageControls(LayoutContext& context)
{
    ProductControls& controls = context.controls;
    // The page's scale beside the bars, or the same scale laid out for the delay graphs.
    const int32_t scaleFrame = context.graphMode == 0.0f ? context.editPage : context.editPage + kPages;
    controls.pageScale = context.added(makeShowingStrip(context, {538, 40, 161, kPageScaleFrames}, kEND,
                                                    static_cast<float>(scaleFrame) / (kPageScaleFrames - 1)));

    controls.pageLeftButton = context.added(makeOnPicture<CNewKickButton>(context, {448, 134, 167, 2}, kLCD_Left));
    controls.pageRightButton = context.added(makeOnPicture<CNewKickButton>(context, {524, 134, 168, 2}, kLCD_Right));

    controls.editPageStrip = context.added(makeShowingStrip(context, {462, 136, 179, kPages}, kLCDSelectEdit,
                                                        static_cast<float>(context.editPage) / (kPages - 1)));
}

}  // namespace

void layoutCentralDisplay(LayoutContext& context)
{
    ProductControls& controls = context.controls;
    controls.displayBackground = context.added(makeShowingStrip(context, {222, 37, 170, 1}, kEND, 0.0f));

    layoutMidiRow(context);
    layoutTimingSwitch(context);
    layoutTempoField(context);
    layoutNoteField(context);
    layoutMeters(context);
    layoutScales(context);
    layoutPageControls(context);
}
