// The bank and preset file dialogs and the factory-preset header export.
#include "preset_system_editor.h"

#include <string_view>

#include "gui/core/cframe.h"
#include "persistence/blob_loading.h"
#include "persistence/factory_header_export.h"
#include "persistence/file_functions.h"
#include "vst/audio_effect.h"

namespace {

// The bank dialogs use one of these and the preset dialogs the other; chooseFile adds it as the
// open dialog's only filter, or sets it as the save dialog's default extension.
const CFileExtension kBankExtension("Zeq Bank", "zqb");
const CFileExtension kPresetExtension("Zeq Preset", "zqp");

// Lends saveFileReplacing the blob's bytes as characters without a copy, so the view holds only
// while blob stays unchanged.
std::string_view bytesOf(const std::vector<uint8_t>& blob)
{
    return std::string_view(reinterpret_cast<const char*>(blob.data()), blob.size());
}

}  // namespace

// fileName is both input and output: the save dialog proposes it as the default name, and a
// successful pick overwrites it and paths.folder. A cancel, a failed selector or a missing frame
// leaves both untouched.
bool CPresetSystemEditor::chooseFile(CNewFileSelector::Style style, const char* title,
                                     const CFileExtension& extension, std::string& fileName)
{
    if (!frame)
        return false;
    CNewFileSelector* selector = CNewFileSelector::create(frame, style);
    if (!selector)
        return false;
    selector->setTitle(title);
    selector->setInitialDirectory(paths.folder.c_str());
    if (style == CNewFileSelector::kSelectSaveFile) {
        selector->setDefaultSaveName(fileName.c_str());
        selector->setDefaultExtension(extension);
    } else {
        selector->addFileExtension(extension);
        selector->setAllowMultiFileSelection(false);
    }
    // Blocks until the user closes the dialog; the host may close the editor window meanwhile, so
    // callers test frame again afterwards.
    selector->runModal();
    bool chosen = false;
    // Zero selected files means the dialog was cancelled; only exactly one counts as a choice.
    if (selector->getNumSelectedFiles() == 1) {
        // A path that does not split names no file here; the last file chosen must not stand in.
        if (const char* path = selector->getSelectedFile(0))
            chosen = persistence::splitPath(path, fileName, paths.folder);
    }
    // Releases the selector on every path that created it, chosen or not.
    selector->forget();
    return chosen;
}

// Joins the folder chooseFile has just updated with the file name; callers treat an absent result
// as nothing to load.
std::optional<std::vector<uint8_t>> CPresetSystemEditor::readChosenFile(const std::string& fileName) const
{
    return persistence::readWholeFile(persistence::joinPath(paths.folder, fileName));
}

void CPresetSystemEditor::saveChosenFile(const std::string& fileName, const std::vector<uint8_t>& blob) const
{
    // An empty blob writes no file, so an existing file of that name keeps its contents.
    if (!blob.empty())
        persistence::saveFileReplacing(persistence::joinPath(paths.folder, fileName), bytesOf(blob),
                                       persistence::FileMode::Binary);
}

// The reversed flag reaches both the dialog's title and loadBankBlob, which reads the file in the
// opposite byte order. The load stops here only on NotOurs; any other result goes on to select
// preset 0.
void CPresetSystemEditor::loadBankFile(bool reversed)
{
    if (!chooseFile(CNewFileSelector::kSelectFile, reversed ? "Load bank (endian-reversed)" : "Load bank",
                              kBankExtension, paths.bankFile))
        return;
    const auto file = readChosenFile(paths.bankFile);
    if (!file || persistence::loadBankBlob(*this, *file, store.getUniqueID(), reversed,
                                           persistence::BlobSource::File) == persistence::BlobLoad::NotOurs)
        return;
    // Preset 0 is selected after the blob is read, so the mark is set again here so that the idle
    // shows that selection's name.
    store.selectPreset(0);
    markPresetStripStale();
    // The host may have closed the window while the dialog ran.
    if (frame)
        frame->invalid();
}

void CPresetSystemEditor::saveBankFile()
{
    if (chooseFile(CNewFileSelector::kSelectSaveFile, "Save bank", kBankExtension, paths.bankFile))
        saveChosenFile(paths.bankFile, writeBankBlob());
}

// Unlike the bank load, this selects no preset; the current preset takes the file's values, and
// the read methods given as *this set the stale mark.
void CPresetSystemEditor::loadPresetFile(bool reversed)
{
    if (!chooseFile(CNewFileSelector::kSelectFile,
                              reversed ? "Load preset (endian-reversed)" : "Load preset", kPresetExtension,
                              paths.presetFile))
        return;
    const auto file = readChosenFile(paths.presetFile);
    if (!file || persistence::loadPresetBlob(*this, *file, store.getUniqueID(), reversed,
                                             persistence::BlobSource::File) == persistence::BlobLoad::NotOurs)
        return;
    if (frame)
        frame->invalid();
}

// The chosen name is remembered even when writePresetBlob returns an empty blob and no file is
// written.
void CPresetSystemEditor::savePresetFile()
{
    if (chooseFile(CNewFileSelector::kSelectSaveFile, "Save preset", kPresetExtension, paths.presetFile))
        saveChosenFile(paths.presetFile, writePresetBlob());
}

// Runs with no dialog: writes into the remembered folder under the fixed header name and replaces
// any file there. It returns early when there is no preset store.
void CPresetSystemEditor::writeFactoryPresetsHeader()
{
    if (!store.presetStore())
        return;
    std::vector<std::string> parameterNames;
    for (int32_t i = 0; i < kPresetValueCount; ++i) {
        // Zero-filled so that a parameter whose name is not written still adds an empty string,
        // which keeps names aligned with indices 0 to kPresetValueCount-1.
        char name[64] = {};
        effect->getParameterName(i, name);
        parameterNames.emplace_back(name);
    }
    persistence::saveFileReplacing(persistence::joinPath(paths.folder, persistence::kFactoryPresetsHeaderName),
                                   persistence::factoryPresetsHeaderText(store.presetStore(), parameterNames),
                                   persistence::FileMode::Text);
}
