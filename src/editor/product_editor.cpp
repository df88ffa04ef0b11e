#include "product_editor.h"

#include "platform/services.h"

ZeqNimbarEditor::ZeqNimbarEditor(AudioEffect* owner, EffectForEditor& effectServices)
    : CPresetSystemEditor(owner, effectServices.presetStoreAccess()), services(effectServices)
{
    services.getVersionText(version);
}

bool ZeqNimbarEditor::getRect(ERect** out)
{
    if (!out)
        return false;
    *out = &rect;
    return true;
}

bool ZeqNimbarEditor::open(void*)
{
    return false;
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
