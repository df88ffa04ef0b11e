#include "product_editor.h"

#include "edit_state_frame.h"
#include "gui/core/ccontrol.h"
#include "gui/image/cbitmap.h"
#include "model/control_tag_fold.h"
#include "model/product_registry_key.h"
#include "platform/file_system.h"
#include "platform/services.h"

namespace {

constexpr const char* kMidiSettingsFolderValue = "CurrDirMIDISet";

}  // namespace

ZeqNimbarEditor::ZeqNimbarEditor(AudioEffect* owner, EffectForEditor& effectServices)
    : CPresetSystemEditor(owner, effectServices.presetStoreAccess(), &effectServices),
      services(effectServices),
      midiSettingsFolder(platform::currentDirectory())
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
    if (frame)
        close();
    auto* window = new NewFrame(CRect(0, 0, kWidth, kHeight), parentWindow, this);
    if (!window->getPlatformFrame()) {
        window->close();
        return false;
    }
    frame = window;
    if (!background)
        background = new CBitmap(CResourceDescription(kBackgroundId));
    frame->setBackground(background);
    // The strip's own open; the window stands whatever it answers.
    CPresetSystemEditor::open(parentWindow);
    setKnobMode(kLinearMode);
    return true;
}

void ZeqNimbarEditor::close()
{
    CPresetSystemEditor::close();
    // No edit survives its frame; the audio thread may be asking meanwhile.
    parameterUnderEdit.store(kNumParams, std::memory_order_release);
    CFrame* window = frame;
    frame = nullptr;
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

void ZeqNimbarEditor::setParameter(int32_t tag, float)
{
    // Controls re-read the engine values when the idle applies the mark, so the value is not kept.
    pending.markTag(tag);
}

void ZeqNimbarEditor::setTempoDisplay(float tempoValue)
{
    pending.tempoDisplayValue.store(tempoValue, std::memory_order_release);
}

void ZeqNimbarEditor::updateDelayGraph()
{
    pending.delayGraphPending.store(true, std::memory_order_release);
}

void ZeqNimbarEditor::updateModFreqDisplay()
{
    pending.modFreqDisplayPending.store(true, std::memory_order_release);
}

void ZeqNimbarEditor::markMidiActivity()
{
    pending.lastControllerTick.store(platform::services().clock->tickCountMs(), std::memory_order_relaxed);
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
