// The preset framework's editor object: its defaults, the strip's store actions, the blobs over
// the effect's store and the values it keeps in the user's registry. The file dialogs are in
// preset_system_editor_files.cpp.
#include "preset_system_editor.h"

#include "gui/core/ccontrol.h"
#include "gui/core/cframe.h"
#include "model/param_tag.h"
#include "persistence/blob_readers.h"
#include "persistence/blob_writers.h"
#include "platform/file_system.h"
#include "platform/services.h"

namespace {

// Each registry action fetches the registry from the platform services when it runs, not from a
// stored pointer.
platform::Registry& registry()
{
    return *platform::services().registry;
}

}  // namespace

// The process's current directory serves as the dialogs' folder until loadCurrentPaths replaces
// all of paths.
CPresetSystemEditor::CPresetSystemEditor(AudioEffect* owner, persistence::PresetStoreAccess& presets)
    : AEffGUIEditor(owner), store(presets)
{
    paths.folder = platform::currentDirectory();
}

CPresetSystemEditor::~CPresetSystemEditor()
{
    // This class's own: the product's part of the object is already gone.
    CPresetSystemEditor::saveCurrentPaths();
}

// The strip pointers are cleared before the base close, so nothing reaches a control the closing
// frame releases.
void CPresetSystemEditor::close()
{
    forgetStripControls();
    AEffGUIEditor::close();
}

// Every use of these pointers tests them first, so clearing them is all it takes to mark the strip
// closed.
void CPresetSystemEditor::forgetStripControls()
{
    presetNameField = nullptr;
    presetMenu = nullptr;
    presetRocker = nullptr;
    loadBankButton = nullptr;
    saveBankButton = nullptr;
    loadPresetButton = nullptr;
    savePresetButton = nullptr;
    defaultBankButton = nullptr;
    defaultPresetButton = nullptr;
    saveMemoAButton = nullptr;
    saveMemoBButton = nullptr;
    recallMemoAButton = nullptr;
    recallMemoBButton = nullptr;
    manualButton = nullptr;
    hintLabel = nullptr;
    hintsButton = nullptr;
}

// A null control is ignored. runPresetStoreAction's answer is dropped, so tags outside the strip
// pass through with no effect here.
void CPresetSystemEditor::valueChanged(CControl* control)
{
    if (!control)
        return;
    // Shift is read as the report arrives: it turns the default-bank double click into the export.
    const bool shiftHeld = frame && (frame->getCurrentMouseButtons() & kShift);
    runPresetStoreAction(control->getTag(), control->getValue(), shiftHeld);
}

// The order matters: the default bank overwrites every preset, and only then does preset 0 take
// the default preset. If the default bank named preset 5 as current, preset 5 would keep its bank
// values and preset 0 would end up holding the default preset. Paths come last and overwrite the
// constructor's folder.
void CPresetSystemEditor::loadDefaults()
{
    loadDefaultBank();
    // Preset 0, whatever the default bank named as current, takes the default preset.
    store.selectPreset(0);
    loadDefaultPreset();
    loadCurrentPaths();
}

// One value feeds two readings. For 0.5, rightClick and held are both true, but the load and save
// buttons read only rightClick and the default buttons read only held. For 1.0 both are false,
// which gives a plain load, save or store.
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
        // held is tested before shiftHeld, so a Control double click deletes the default bank even
        // with Shift down.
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
    // Any other tag is left for the product's own handling.
    default:
        return false;
    }
}

// Each reader forwards to the persistence reader over store, then sets the mark with release order
// once it returns. The idle that takes the mark with acquire order therefore sees the rewritten
// store.
void CPresetSystemEditor::readOldBankBlob(std::span<const uint8_t> data, bool swapped, int32_t presetCount,
                                          int32_t valuesPerPreset)
{
    persistence::readOldBankBlob(store, data, swapped, presetCount, valuesPerPreset);
    markPresetStripStale();
}

void CPresetSystemEditor::readBankBlob(std::span<const uint8_t> records, const persistence::BlobHeader& header,
                                       bool swapped)
{
    persistence::readBankBlob(store, records, header, swapped);
    markPresetStripStale();
}

// Returns the persistence writer's blob unchanged; saveChosenFile and the registry saves take it
// as is.
std::vector<uint8_t> CPresetSystemEditor::writeBankBlob()
{
    return persistence::writeBankBlob(store);
}

void CPresetSystemEditor::readOldPresetBlob(std::span<const uint8_t> data, bool swapped, int32_t valueCount)
{
    persistence::readOldPresetBlob(store, data, swapped, valueCount);
    markPresetStripStale();
}

void CPresetSystemEditor::readPresetBlob(std::span<const uint8_t> records, const persistence::BlobHeader& header,
                                         bool swapped)
{
    persistence::readPresetBlob(store, records, header, swapped);
    markPresetStripStale();
}

std::vector<uint8_t> CPresetSystemEditor::writePresetBlob()
{
    return persistence::writePresetBlob(store);
}

// Passes the store's unique ID, as the file loads do, for the loader to match against the stored
// blob.
void CPresetSystemEditor::loadDefaultBank()
{
    persistence::loadBankValue(registry(), persistence::kDefaultBankValue, *this, store.getUniqueID());
}

// Overwrites any earlier default bank; loadDefaults reads it at the next start.
void CPresetSystemEditor::saveDefaultBank()
{
    persistence::storeBlobValue(registry(), persistence::kDefaultBankValue, writeBankBlob());
}

// After this, the next start's loadDefaults finds no default bank.
void CPresetSystemEditor::deleteDefaultBank()
{
    persistence::deleteStoredValue(registry(), persistence::kDefaultBankValue);
}

void CPresetSystemEditor::loadDefaultPreset()
{
    persistence::loadPresetValue(registry(), persistence::kDefaultPresetValue, *this, store.getUniqueID());
}

void CPresetSystemEditor::saveDefaultPreset()
{
    persistence::storeBlobValue(registry(), persistence::kDefaultPresetValue, writePresetBlob());
}

void CPresetSystemEditor::deleteDefaultPreset()
{
    persistence::deleteStoredValue(registry(), persistence::kDefaultPresetValue);
}

// A memo holds only the current preset's blob, not the bank.
void CPresetSystemEditor::saveMemoA()
{
    persistence::storeBlobValue(registry(), persistence::kMemoAValue, writePresetBlob());
}

void CPresetSystemEditor::saveMemoB()
{
    persistence::storeBlobValue(registry(), persistence::kMemoBValue, writePresetBlob());
}

void CPresetSystemEditor::recallMemoA()
{
    persistence::loadPresetValue(registry(), persistence::kMemoAValue, *this, store.getUniqueID());
}

void CPresetSystemEditor::recallMemoB()
{
    persistence::loadPresetValue(registry(), persistence::kMemoBValue, *this, store.getUniqueID());
}

// Only deletes the value; nothing shown here writes it.
void CPresetSystemEditor::deleteDefaultMidi()
{
    persistence::deleteStoredValue(registry(), persistence::kDefaultMidiValue);
}

void CPresetSystemEditor::saveCurrentPaths()
{
    persistence::saveRememberedPaths(registry(), paths);
}

// Replaces every remembered path, the folder included.
void CPresetSystemEditor::loadCurrentPaths()
{
    paths = persistence::loadRememberedPaths(registry());
}
