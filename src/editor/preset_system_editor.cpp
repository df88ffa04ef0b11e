#include "preset_system_editor.h"

#include "platform/file_system.h"
#include "shell/param_tag.h"
#include "shell/preset_system_effect.h"

CPresetSystemEditor::CPresetSystemEditor(AudioEffect* owner) : AEffGUIEditor(owner)
{
    paths.folder = platform::currentDirectory();
}

CPresetSystemEditor::~CPresetSystemEditor()
{
    // This class's own: the product's part of the object is already gone.
    CPresetSystemEditor::saveCurrentPaths();
}

CPresetSystemEffect* CPresetSystemEditor::presetEffect() const
{
    return static_cast<CPresetSystemEffect*>(effect);
}

void CPresetSystemEditor::loadDefaults()
{
    loadDefaultBank();
    // Preset 0, whatever the default bank named as current, takes the default preset.
    if (CPresetSystemEffect* owner = presetEffect())
        owner->selectPreset(0);
    loadDefaultPreset();
    loadCurrentPaths();
}

bool CPresetSystemEditor::runPresetStoreAction(int32_t tag, float value, bool shiftHeld)
{
    // The load and save buttons report 0.5 for a click of the right button alone; the default
    // buttons report less than 0.75 for a double click with Control held.
    const bool rightClick = value == 0.5f;
    const bool held = value < 0.75f;
    switch (tag) {
    case kLoadBank:
        loadBankFile(rightClick);
        return true;
    case kSaveBank:
        saveBankFile();
        return true;
    case kLoadPreset:
        loadPresetFile(rightClick);
        return true;
    case kSavePreset:
        savePresetFile();
        return true;
    case kDefaultBank:
        if (held)
            deleteDefaultBank();
        else if (shiftHeld)
            writeFactoryPresetsHeader();
        else
            saveDefaultBank();
        return true;
    case kDefaultPreset:
        if (held)
            deleteDefaultPreset();
        else
            saveDefaultPreset();
        return true;
    case kSaveMemoA:
        saveMemoA();
        return true;
    case kSaveMemoB:
        saveMemoB();
        return true;
    case kRecallMemoA:
        recallMemoA();
        return true;
    case kRecallMemoB:
        recallMemoB();
        return true;
    default:
        return false;
    }
}
