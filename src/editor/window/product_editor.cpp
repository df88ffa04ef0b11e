#include "product_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "controls/invisible_knob.h"
#include "editor/frame/edit_state_frame.h"
#include "gui/core/ccontrol.h"
#include "gui/image/cbitmap.h"
#include "layout_context.h"
#include "model/control_tag_fold.h"
#include "model/product_registry_key.h"
#include "platform/file_system.h"
#include "platform/services.h"

namespace {

constexpr const char* kMidiSettingsFolderValue = "CurrDirMIDISet";
constexpr const char* kBuildWord = sizeof(void*) == 8 ? "64bit" : "32Bit";

}  // namespace

ZeqNimbarEditor::ZeqNimbarEditor(AudioEffect* owner, EffectForEditor& effectServices)
    : CPresetSystemEditor(owner, effectServices.presetStoreAccess(), &effectServices),
      services(effectServices),
      midiSettingsFolder(platform::currentDirectory()),
      display(controls, views, services)
{
    services.getVersionText(version);
}

ZeqNimbarEditor::~ZeqNimbarEditor()
{
    if (frame)
        close();
    if (background)
        background->forget();
}

bool ZeqNimbarEditor::getRect(ERect** out)
{
    if (!out)
        return false;
    *out = &rect;
    return true;
}

bool ZeqNimbarEditor::open(void* parentWindow)
{
    if (!effect)
        return false;
    // A host asking twice gets one window, never a second set of controls in two frames.
    if (frame)
        close();
    // No exception may cross the host's call; what was made up to a failed allocation is
    // released once, as a close releases it.
    try {
        auto* window = new NewFrame(CRect(0, 0, kWidth, kHeight), parentWindow, this);
        if (!window->getPlatformFrame()) {
            window->close();
            return false;
        }
        frame = window;
        composeAboutText();
        info.setAboutText(about, aboutLength);
        if (!background)
            background = new CBitmap(CResourceDescription(kBackgroundId));
        frame->setBackground(background);
        display.attach(frame);
        // The delay sliders' first values are in the range the engine has now.
        zoom.update(services.getEngineValue(kZoomDelay), services.getEngineValue(kDelayTimeMax),
                    services.getEngineValue(kBarInTime));
        // Taken before the layout reads the engine, so a change racing this open is marked again
        // and shown by the idle. What other threads marked while the window was closed still
        // counts for the editor's own state.
        followWithoutWindow(pending.take());
        layoutProductControls();
        handover.attach();
        // The lamps beside the meters show the meter mode, the clip lamps go dark.
        setParameter(kMeterMode, services.getEngineValue(kMeterMode));
        // The idle refreshes the polled displays on its first pass (the engine values not being 0).
        std::fill(std::begin(polledValues), std::end(polledValues), 0.0f);
        idleWork.windowOpened();
        // A controller move from before the window opened holds back no hover text of this one.
        pending.markControllerActivity(0);
        // The strip's own open; the window stands whatever it answers.
        CPresetSystemEditor::open(parentWindow);
        setKnobMode(kLinearMode);
        display.showDelayGraph(display.graphMode());
        // Only the bar view shows the text lines; their texts stay, the page strip follows the page.
        if (display.graphMode() == 0.0f)
            showControlInfo(kNumParams);
        return true;
    } catch (const std::bad_alloc&) {
        close();
        return false;
    }
}

void ZeqNimbarEditor::composeAboutText()
{
    char line[sizeof about] = {};
    std::snprintf(line, sizeof line,
                  "Zeq Nimbar Polyrepeat  %s %s        "
                  "Eight taps, each with its own filter, drive, width, pan and reverb send        "
                  "Design and code: the Zeq Nimbar team        "
                  "VST is a trademark of its owner        "
                  "Thank you for making music with us "
                  "                    ",
                  kBuildWord, version);
    std::memcpy(about, line, sizeof about);
    about[sizeof about - 1] = '\0';
    aboutLength = static_cast<int16_t>(std::strlen(about));
}

void ZeqNimbarEditor::layoutProductControls()
{
    EditorImageSet images(*imageSource);
    LayoutContext context{frame, this, images, services, views, controls,
                          display.editPage(), display.graphMode(), zoom, display};
    layoutMasterSection(context);
    layoutTapRows(context);
    layoutFeedbackRow(context);
    layoutCentralDisplay(context);
    layoutEditPageBars(context);
    layoutModulationSection(context);
    layoutTextLinesAndGraphs(context);
    layoutRowResets(context);
    // The controls hold what they show; the set lets go of every picture here.
    images.release();
}

void ZeqNimbarEditor::idle()
{
    CPresetSystemEditor::idle();
    if (!frame)
        return;
    const bool midiLampLit = applyPendingUpdates();
    idleWork.run(*getEditFrame(), *this, pending.lastControllerTick(), platform::services().clock->tickCountMs(),
                 midiLampLit);
}

bool ZeqNimbarEditor::applyPendingUpdates()
{
    EditorUpdates updates = pending.take();
    pollEngineChanges(updates);
    handover.takeTapPads([this](float press, uint32_t tick) { parameterSync.sync(kTapPad, press, tick); });
    const bool midiEvent = handover.takeMidiEvent();
    if (midiEvent)
        applier->showEngineValue(kMIDIEvents, 1.0f);
    for (int32_t tag = 0; tag < kTagCount; ++tag) {
        if (updates.tags.test(static_cast<size_t>(tag)))
            applier->showEngineValue(tag, services.getEngineValue(tag));
    }
    if (updates.tempoDisplay)
        applier->showTempo(*updates.tempoDisplay);
    if (updates.delayGraph)
        applier->showDelayGraph();
    if (updates.modFreqDisplay)
        applier->showModFreq();
    if (updates.presetName)
        applier->showPresetName(updates.presetName->c_str());
    return midiEvent;
}

void ZeqNimbarEditor::followWithoutWindow(const EditorUpdates& missed)
{
    for (int32_t tag = 0; tag < kTagCount; ++tag) {
        if (missed.tags.test(static_cast<size_t>(tag)))
            parameterSync.followWithoutWindow(tag);
    }
}

void ZeqNimbarEditor::pollEngineChanges(EditorUpdates& updates)
{
    for (size_t i = 0; i < std::size(kPolledTags); ++i) {
        const float now = services.getEngineValue(kPolledTags[i]);
        // Compared bit for bit, so a NaN does not count as a change on every pass.
        if (std::memcmp(&now, &polledValues[i], sizeof now) != 0)
            updates.tags.set(static_cast<size_t>(kPolledTags[i]));
        polledValues[i] = now;
    }
}

void ZeqNimbarEditor::close()
{
    CPresetSystemEditor::close();
    // An arrow held while the window went never sees its release.
    heldArrows.releaseAll();
    // No edit survives its frame; the audio thread may be asking meanwhile.
    parameterUnderEdit.store(kNumParams, std::memory_order_release);
    CFrame* window = frame;
    frame = nullptr;
    display.attach(nullptr);
    views.releaseAll(window);
    controls = ProductControls{};
    if (window) {
        window->removeAll(true);
        window->close();
    }
}

void ZeqNimbarEditor::valueChanged(CControl* control)
{
    if (!control)
        return;
    // The strip's actions run modal dialogs, during which the host may close the window and so
    // release the reporting control; a native box's report does not come through the frame, which
    // would otherwise hold it.
    const SharedPointerScope<CControl> keep(control);
    const int32_t tag = control->getTag();
    CPresetSystemEditor::valueChanged(control);
    if (tag >= kPresetName && frame)
        getEditFrame()->setLastTag(tag);
    events.valueChanged(*control);
}

void ZeqNimbarEditor::beginEdit(int32_t tag)
{
    CPresetSystemEditor::beginEdit(tag);
    parameterUnderEdit.store(foldControlTag(tag), std::memory_order_release);
}

void ZeqNimbarEditor::endEdit(int32_t tag)
{
    CPresetSystemEditor::endEdit(tag);
    parameterUnderEdit.store(kNumParams, std::memory_order_release);
}

NewFrame* ZeqNimbarEditor::getEditFrame() const
{
    // Only open() sets the frame, always to a NewFrame.
    return static_cast<NewFrame*>(frame);
}

void ZeqNimbarEditor::setParameter(int32_t tag, float value)
{
    // Elsewhere only a mark: the rows re-read the engine when the idle applies it.
    if (handover.onGuiThread()) {
        // The rows know which of them show the value given and which read the engine.
        if (frame)
            applier->showEngineValue(tag, value);
        else
            parameterSync.followWithoutWindow(tag);
    } else {
        handover.defer(tag, value, platform::services().clock->tickCountMs(), pending);
    }
}

void ZeqNimbarEditor::setTempoDisplay(float tempoValue)
{
    pending.markTempoDisplay(tempoValue);
}

void ZeqNimbarEditor::updateDelayGraph()
{
    pending.markDelayGraph();
}

void ZeqNimbarEditor::updateModFreqDisplay()
{
    pending.markModFreqDisplay();
}

void ZeqNimbarEditor::markMidiActivity()
{
    pending.markControllerActivity(platform::services().clock->tickCountMs());
}

void ZeqNimbarEditor::setPresetNameDisplay(const char* name)
{
    pending.postPresetName(name);
}

void ZeqNimbarEditor::markPresetStripStale()
{
    CPresetSystemEditor::markPresetStripStale();
    if (PresetRecord* records = store.presetStore())
        pending.postPresetName(records[std::clamp(store.getCurrentPreset(), 0, kNumPresets - 1)].name);
}

void ZeqNimbarEditor::showEngineValue(int32_t tag, float engineValue)
{
    parameterSync.sync(tag, engineValue, platform::services().clock->tickCountMs());
}

void ZeqNimbarEditor::showTempo(float tempoValue)
{
    showTempoDigits(controls, tempoValue);
}

void ZeqNimbarEditor::showDelayGraph()
{
    display.updateDelayGraph();
}

void ZeqNimbarEditor::showModFreq()
{
    const float rate = services.getEngineValue(kFreqMod);
    if (controls.modFreqDragArea)
        controls.modFreqDragArea->setValue(rate);
    showModFreqDigits(controls, rate);
}

void ZeqNimbarEditor::showPresetName(const char* name)
{
    // Now on the GUI thread: shown once, with nothing marked for another pass.
    showPresetNameInStrip(name);
}

int32_t ZeqNimbarEditor::getParameterUnderEdit() const
{
    return parameterUnderEdit.load(std::memory_order_acquire);
}

void ZeqNimbarEditor::loadCurrentPaths()
{
    // A missing value leaves the folder to the dialog.
    midiSettingsFolder = platform::services()
                             .registry->readString(kProductRegistryKey, kMidiSettingsFolderValue)
                             .value_or(std::string());
}

void ZeqNimbarEditor::saveCurrentPaths()
{
    platform::services().registry->writeString(kProductRegistryKey, kMidiSettingsFolderValue, midiSettingsFolder);
}
