// The MIDI-settings file dialogs of the product editor: the controller map to a file and back.
#include "product_editor.h"

#include <atomic>

#include "gui/core/cframe.h"
#include "gui/core/cnew_file_selector.h"
#include "persistence/file_functions.h"
#include "persistence/midi_settings_file.h"
#include "platform/services.h"

namespace {

// The description and suffix both dialogs offer for MIDI-settings files.
const CFileExtension kMidiSettingsExtension("ZeqNimbarPR MIDI setings", "zqm");

// Shows a modal error box with no owner window.
void showError(const char* text)
{
    platform::services().messages->showMessage(nullptr, text, "Error...", platform::MessageIcon::Error);
}

}  // namespace

// Asks for one MIDI-settings file, starting in the folder stored in the registry; on success path
// holds folder and name joined, and the new folder is kept in midiSettingsFolder and written back.
// It answers false with no frame, no selector, a cancel, anything but one selected file, or a path
// splitPath rejects.
bool ZeqNimbarEditor::chooseMidiSettingsFile(bool forSaving, std::string& path)
{
    if (!frame)
        return false;
    CNewFileSelector* selector = CNewFileSelector::create(
        frame, forSaving ? CNewFileSelector::kSelectSaveFile : CNewFileSelector::kSelectFile);
    if (!selector)
        return false;
    // Replaces the folder with the stored one, so each dialog starts where the last chosen file
    // was.
    loadCurrentPaths();
    selector->setInitialDirectory(midiSettingsFolder.c_str());
    if (forSaving) {
        selector->setTitle("Save midi settings as...");
        selector->setDefaultSaveName("");
        selector->setDefaultExtension(kMidiSettingsExtension);
    } else {
        selector->setTitle("Select midi settings to load...");
        selector->addFileExtension(kMidiSettingsExtension);
        // Loading takes one file; the count check below also drops any other answer.
        selector->setAllowMultiFileSelection(false);
    }
    selector->runModal();
    std::string name;
    bool chosen = false;
    if (selector->getNumSelectedFiles() == 1) {
        if (const char* selected = selector->getSelectedFile(0))
            chosen = persistence::splitPath(selected, name, midiSettingsFolder);
    }
    // Released only after the selected path has been split, as that text comes from the selector.
    selector->forget();
    if (!chosen)
        return false;
    // The folder is remembered whatever the file turns out to be.
    saveCurrentPaths();
    path = persistence::joinPath(midiSettingsFolder, name);
    return true;
}

void ZeqNimbarEditor::loadMidiSettingsFile()
{
    std::string path;
    if (!chooseMidiSettingsFile(false, path))
        return;
    // A file that cannot be read ends the load with no message.
    const auto file = persistence::readWholeFile(path);
    if (!file)
        return;
    const persistence::MidiSettingsContents contents = persistence::readMidiSettings(*file);
    switch (contents.result) {
    // A short file is dropped silently, unlike the two wrong-content cases below.
    case persistence::MidiSettingsRead::TooShort:
        return;
    case persistence::MidiSettingsRead::WrongIdentifier:
        showError("Invalid file format!");
        return;
    case persistence::MidiSettingsRead::WrongKind:
        showError("Not a midi settings file!");
        return;
    case persistence::MidiSettingsRead::Loaded:
        break;
    }
    // Cleared first, so map entries past those the file holds keep their reset values.
    services.resetMidiMap();
    uint8_t* map = services.getMidiMap();
    // The audio thread reads the map meanwhile.
    for (size_t i = 0; i < contents.entries.size(); ++i)
        std::atomic_ref<uint8_t>(map[i]).store(contents.entries[i], std::memory_order_relaxed);
    // The host may have closed the window while the dialog ran.
    if (frame)
        frame->invalid();
}

void ZeqNimbarEditor::saveMidiSettingsFile()
{
    std::string path;
    if (!chooseMidiSettingsFile(true, path))
        return;
    uint8_t* map = services.getMidiMap();
    // A copy of the map read entry by entry, each read whole though the audio thread may be
    // changing others.
    uint8_t entries[persistence::kMidiSettingsEntries];
    for (size_t i = 0; i < persistence::kMidiSettingsEntries; ++i)
        entries[i] = std::atomic_ref<uint8_t>(map[i]).load(std::memory_order_relaxed);
    // The fixed count of entries becomes the file's bytes, written below as one binary block.
    const persistence::MidiSettingsBytes bytes = persistence::writeMidiSettings(entries);
    // Nothing is reported when the file cannot be written, as for the other files.
    persistence::saveFileReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                   persistence::FileMode::Binary);
}
