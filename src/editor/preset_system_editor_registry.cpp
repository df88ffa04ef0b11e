// The default bank and preset, the memos and the remembered paths in the user's registry.
#include "preset_system_editor.h"

#include "platform/services.h"
#include "shell/preset_system_effect.h"

namespace {

// Looked up from the platform services at each call.
platform::Registry& registry()
{
    return *platform::services().registry;
}

}  // namespace

// A default-bank load needs the effect's unique ID, so without a preset effect nothing is read.
void CPresetSystemEditor::loadDefaultBank()
{
    if (CPresetSystemEffect* owner = presetEffect())
        persistence::loadBankValue(registry(), persistence::kDefaultBankValue, *this, owner->getUniqueID());
}

// Hands on whatever writeBankBlob returns, which is empty without a preset effect.
void CPresetSystemEditor::saveDefaultBank()
{
    persistence::storeBlobValue(registry(), persistence::kDefaultBankValue, writeBankBlob());
}

void CPresetSystemEditor::deleteDefaultBank()
{
    persistence::deleteStoredValue(registry(), persistence::kDefaultBankValue);
}

void CPresetSystemEditor::loadDefaultPreset()
{
    if (CPresetSystemEffect* owner = presetEffect())
        persistence::loadPresetValue(registry(), persistence::kDefaultPresetValue, *this, owner->getUniqueID());
}

void CPresetSystemEditor::saveDefaultPreset()
{
    persistence::storeBlobValue(registry(), persistence::kDefaultPresetValue, writePresetBlob());
}

void CPresetSystemEditor::deleteDefaultPreset()
{
    persistence::deleteStoredValue(registry(), persistence::kDefaultPresetValue);
}

void CPresetSystemEditor::saveMemoA()
{
    persistence::storeBlobValue(registry(), persistence::kMemoAValue, writePresetBlob());
}

void CPresetSystemEditor::saveMemoB()
{
    persistence::storeBlobValue(registry(), persistence::kMemoBValue, writePresetBlob());
}

// A recall, like the default loads, reads nothing without a preset effect; the memo's blob
// overwrites the current preset.
void CPresetSystemEditor::recallMemoA()
{
    if (CPresetSystemEffect* owner = presetEffect())
        persistence::loadPresetValue(registry(), persistence::kMemoAValue, *this, owner->getUniqueID());
}

void CPresetSystemEditor::recallMemoB()
{
    if (CPresetSystemEffect* owner = presetEffect())
        persistence::loadPresetValue(registry(), persistence::kMemoBValue, *this, owner->getUniqueID());
}

// The bank and preset folder and file names go to the registry; loadCurrentPaths reads them back
// as a whole.
void CPresetSystemEditor::saveCurrentPaths()
{
    persistence::saveRememberedPaths(registry(), paths);
}

void CPresetSystemEditor::loadCurrentPaths()
{
    paths = persistence::loadRememberedPaths(registry());
}
