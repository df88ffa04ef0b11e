/*
 * Builds the product's whole window headlessly so the parameter sync can be tested against real
 * controls. The constructor installs the headless platform factory, creates the frame, runs each
 * layout group over a shared context, and then records every control under its member name.
 * untouchAll, snapshot and changed all walk that single list in the same order, so two snapshots
 * can be compared entry by entry and each difference mapped back to a name. The destructor
 * releases the views from the frame, closes it and removes the factory, which undoes the
 * constructor in reverse order.
 */
#include "parameter_sync_fixture.h"

#include <sstream>

#include "controls/delay_graph.h"
#include "controls/filmstrip_knobs.h"
#include "controls/horizontal_bar_knob.h"
#include "controls/invisible_kick_button.h"
#include "controls/invisible_knob.h"
#include "controls/kick_buttons.h"
#include "controls/loop_buttons.h"
#include "controls/loop_selector.h"
#include "controls/loop_selector_with_list.h"
#include "controls/margin_bar_knob.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "controls/text_lines.h"
#include "controls/vertical_bar_knobs.h"
#include "editor/window/layout_context.h"
#include "model/param_tag.h"
#include "window/decoded_once_pictures.h"

ParameterSyncFixture::ParameterSyncFixture()
{
    // The factory has to be in place before the frame is created; the destructor resets it to null
    // only after the frame is closed.
    setPlatformFactory(&windows);
    frame = new CFrame(CRect(0, 0, 870, 583), nullptr, &frameEditor);
    // The display is attached before layout because the layout context carries it.
    display.attach(frame);
    {
        // The image set lives only for the duration of the layout; release is called on it before
        // it leaves this scope.
        EditorImageSet images(picturesDecodedOnce());
        LayoutContext context{frame, &listener, images, effect, views, controls, 0, 1.0f, zoom, display};
        // The groups run in this fixed order over one context, so they all place controls into the
        // same views and controls.
        for (void (*group)(LayoutContext&) :
             {layoutMasterSection, layoutTapRows, layoutFeedbackRow, layoutCentralDisplay, layoutEditPageBars,
              layoutModulationSection, layoutTextLinesAndGraphs, layoutRowResets})
            group(context);
        images.release();
    }
    ProductControls& c = controls;
    // The order of entries in named fixes the order of every snapshot, so controls must only ever
    // be appended here.
    const auto one = [&](const char* name, CControl* control) { named.emplace_back(name, control); };
    // For an array member, each element gets its index in brackets: with "tapGainKnobs" and kTaps
    // members this gives "tapGainKnobs[0]" up to "tapGainKnobs[kTaps-1]", which is the spelling
    // the sync test's table uses.
    const auto many = [&](const char* name, auto* const* members, int count) {
        for (int i = 0; i < count; ++i)
            named.emplace_back(std::string(name) + "[" + std::to_string(i) + "]", members[i]);
    };
// #member turns the member's own name into the string, so the listed name and the field can never
// disagree.
#define ONE(member) one(#member, c.member)
#define TAPS(member) many(#member, c.member, kTaps)
    ONE(powerButton), ONE(inputGainKnob), ONE(outputGainKnob), ONE(mixKnob), ONE(tempoDragArea), ONE(tapPadButton);
    ONE(tapTempoPadSwitch), ONE(reverbOnButton), ONE(reverbVariationButton), ONE(reverbModeSwitch);
    ONE(reverbTypeSwitch), ONE(reverbDampKnob), ONE(reverbAmountKnob);
    ONE(feedbackSelector), ONE(feedbackGainKnob), ONE(feedbackPanLeftKnob), ONE(feedbackPanRightKnob);
    ONE(feedbackPanLinkButton), ONE(feedbackOnButton), ONE(feedbackDriveOnButton), ONE(feedbackDriveKnob);
    ONE(feedbackFilterOnButton), ONE(feedbackFilterTypeSelector), ONE(feedbackCutKnob), ONE(feedbackResoKnob);
    ONE(feedbackModSourceKnob), ONE(feedbackModDepthKnob), ONE(feedbackModeButton), ONE(panicButton);
    ONE(timingModeSwitch), ONE(noteDownButton), ONE(noteUpButton), ONE(noteDragArea), ONE(tempoDownButton);
    ONE(tempoUpButton);
    TAPS(tapOnButtons), TAPS(tapFeedbackKnobs), TAPS(tapPostFeedbackButtons), TAPS(tapGainKnobs);
    TAPS(tapWidthKnobs), TAPS(tapPanKnobs), TAPS(delayTimeBars), TAPS(delayDownButtons), TAPS(delayUpButtons);
    TAPS(tapToFeedbackButtons), TAPS(tapLinkButtons), TAPS(tapDriveOnButtons), TAPS(tapDrivePrePostButtons);
    TAPS(tapDriveKnobs), TAPS(tapReverbOnButtons), TAPS(tapReverbKnobs), TAPS(tapFilterOnButtons);
    TAPS(tapFilterTypeSelectors), TAPS(tapCutKnobs), TAPS(tapResoKnobs), TAPS(tapFilterGainKnobs);
    TAPS(tapModSourceKnobs), TAPS(tapModPhaseButtons), TAPS(tapModDepthKnobs);
    TAPS(tapLamps), TAPS(gainBars), TAPS(widthBars), TAPS(panBars), TAPS(cutBars), TAPS(resoBars);
    TAPS(filterGainBars), TAPS(modSourceBars), TAPS(modDepthBars), TAPS(driveBars), TAPS(reverbBars);
    TAPS(feedbackBars);
    ONE(lfoOnButton), ONE(lfoSyncButton), ONE(lfoWaveSwitch), ONE(lfoNumeratorButton), ONE(lfoDenominatorButton);
    ONE(modFreqDragArea), ONE(lfoPhaseBar), ONE(envelopeSourceSelector), ONE(envelopeSpeedBar);
    ONE(pageLeftButton), ONE(pageRightButton), ONE(editPageStrip);
    many("tempoDigits", c.tempoDigits, kDigits), many("noteDigits", c.noteDigits, kDigits);
    many("modFreqDigits", c.modFreqDigits, kDigits);
    ONE(bigTextLine), ONE(smallTextLine), ONE(meterRight), ONE(meterLeft), ONE(meterModeSwitch);
    ONE(clipLampLeft), ONE(clipLampRight), many("meterModeLamps", c.meterModeLamps, kMeterModeLamps);
    ONE(midiLamp), ONE(learnButton), ONE(resetMapButton), ONE(loadMapButton), ONE(saveMapButton), ONE(graphButton);
    ONE(displayBackground), ONE(meterScale), ONE(barBorderLeft), ONE(barBorderRight), ONE(pageScale);
    TAPS(delayGraphs);
    ONE(logo), ONE(zoomPlusButton), ONE(zoomMinusButton), ONE(zoomButton), ONE(zoomScale);
    many("resetButtons", c.resetButtons, kRowResets);
#undef ONE
#undef TAPS
}

ParameterSyncFixture::~ParameterSyncFixture()
{
    // Views are released from the frame while it is still open, and only then is the frame closed.
    views.releaseAll(frame);
    frame->close();
    setPlatformFactory(nullptr);
}

void ParameterSyncFixture::untouchAll()
{
    // Entries whose control is null stay in the list but are skipped, so they never show up as
    // changed.
    for (const auto& [name, control] : named) {
        if (!control)
            continue;
        control->setValue(kUntouched, false);
        // A delay graph holds more than its value, so its marker, level and both marks are set to
        // kUntouched as well. Grid 19 is chosen because the range codes 0..18 each give a grid
        // equal to their code, so no range produces it.
        if (auto* graph = dynamic_cast<CDelayTimeVolume*>(control)) {
            graph->setDelayPosition(kUntouched);
            graph->setLevel(kUntouched);
            graph->setTapActive(kUntouched);
            graph->setTapToFeedback(kUntouched);
            graph->setZoom(19);
        }
        // The redraw request is cleared last, so any "dirty" a snapshot shows afterwards was
        // caused by the sync.
        control->setDirty(false);
    }
}

std::vector<std::string> ParameterSyncFixture::snapshot() const
{
    std::vector<std::string> shown;
    for (const auto& [name, control] : named) {
        // Each entry is the value, followed by " dirty" if a redraw was requested, so an untouched
        // control that the sync merely redrew reads "0.37 dirty" and still counts as changed.
        std::ostringstream state;
        if (control) {
            state << control->getValue() << (control->isDirty() ? " dirty" : "");
            if (const auto* graph = dynamic_cast<const CDelayTimeVolume*>(control))
                state << " at " << graph->getDelayPosition() << " level " << graph->getLevel() << " marks "
                      << graph->getTapActive() << graph->getTapToFeedback() << " grid " << int{graph->getZoom()};
        }
        // A null control records an empty string, which keeps index i aligned with named[i].
        shown.push_back(state.str());
    }
    return shown;
}

std::set<std::string> ParameterSyncFixture::changed(const std::vector<std::string>& before,
                                                   const std::vector<std::string>& after) const
{
    std::set<std::string> names;
    // Both snapshots come from snapshot() on the same fixture, so each holds named.size() entries
    // and index i names the same control in both.
    for (size_t i = 0; i < named.size(); ++i) {
        if (before[i] != after[i])
            names.insert(named[i].first);
    }
    return names;
}

void ParameterSyncFixture::setAllEngineValues(float value)
{
    // Fills tags 0 to kAllParams - 1, which covers every engine value the sync may read, not only
    // the tags it syncs.
    for (int32_t tag = 0; tag < kAllParams; ++tag)
        effect.engineValues[tag] = value;
}
