// The preset framework's editor side. The object lives as long as the effect, so the blob
// readers and writers, the registry values and the header export work whether or not the window
// is open; only the file dialogs need the window's frame.
//
// Loads may run on the host's chunk thread: they touch no control and only mark the preset
// strip for a refresh, which its idle takes on the GUI thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls/cnew_control_listener.h"
#include "editor_link/effect_for_editor.h"
#include "editor_link/preset_editor_for_effect.h"
#include "gui/core/aeff_gui_editor.h"
#include "gui/core/cnew_file_selector.h"
#include "gui/image/ccolor.h"
#include "gui/image/crect.h"
#include "model/param_tag.h"
#include "persistence/preset_blob_codec.h"
#include "persistence/preset_store_access.h"
#include "persistence/registry_values.h"

class COptionMenu;
class CSaveLoadButton;
class CZeqHitHintLabel2;
class CZeqTextEdit;
class CZqKickButton;
class CZqOnOffButton;
class CZqRockerSwitch;

class CPresetSystemEditor : public AEffGUIEditor,
                            public CNewControlListener,
                            public persistence::PresetBlobCodec,
                            public virtual PresetEditorForEffect {
public:
    static constexpr int kStripRectangleCount = 14;

    // Remembers the process's current folder as the dialogs' folder; works on the effect's store
    // and asks texts (when given) for the hint line's sentences. Reads nothing from the registry:
    // the effect asks for loadDefaults once the object exists.
    CPresetSystemEditor(AudioEffect* effect, persistence::PresetStoreAccess& store, EffectForEditor* texts);
    // Writes the remembered folder and file names to the registry, whether or not a window was
    // ever open.
    ~CPresetSystemEditor() override;

    // Builds the preset strip into the frame the product's open made, on top of its controls;
    // false without a frame or without the hint line's pieces.
    bool open(void* parentWindow) override;
    // Forgets the preset strip's controls, which the frame owns and releases; deletes nothing.
    void close() override;
    // The preset strip's reports (tags 429..454); other tags are the product's.
    void valueChanged(CControl* control) override;
    // Brings the strip up to date after loads and renames, and lets the hint line follow the
    // mouse: the hovered control's hint, blank for a while after it, then the maker's address.
    void idle() override;

    persistence::PresetBlobCodec& presetCodec() override { return *this; }
    // The host renamed the program, maybe from another thread: the record already holds the name,
    // which the strip's idle shows.
    void setPresetNameDisplay(const char*) override { markPresetStripStale(); }
    // Shows the name (at most 24 characters) in the strip and gives it to the current preset.
    void renameCurrentPreset(const char* name);
    // GUI thread: the name field and the menu's current entry show the name (at most 24
    // characters). Marks nothing, so showing a name never brings about another refresh.
    void showPresetNameInStrip(const char* name);
    // Run once while the effect is built: the stored default bank, preset 0 selected, the stored
    // default preset into it, then the remembered paths.
    void loadDefaults() override;

    void readOldBankBlob(std::span<const uint8_t> data, bool swapped, int32_t presetCount,
                         int32_t valuesPerPreset) override;
    void readBankBlob(std::span<const uint8_t> records, const persistence::BlobHeader& header,
                      bool swapped) override;
    std::vector<uint8_t> writeBankBlob() override;
    void readOldPresetBlob(std::span<const uint8_t> data, bool swapped, int32_t valueCount) override;
    void readPresetBlob(std::span<const uint8_t> records, const persistence::BlobHeader& header,
                        bool swapped) override;
    std::vector<uint8_t> writePresetBlob() override;
    // The MIDI blob of the effect's values of tags 216..431 and its MIDI channel; empty without
    // an effect. No operation of the product calls it.
    virtual std::vector<uint8_t> writeMidiBlob();

    // The file dialogs; without a frame they do nothing. reversed reads the file in the byte
    // order opposite to what its ID shows. A bank loaded from a file ends on preset 0.
    virtual void loadBankFile(bool reversed);
    virtual void saveBankFile();
    // Writes __FactoryPresets.h into the remembered folder.
    virtual void writeFactoryPresetsHeader();
    virtual void deleteDefaultBank();
    virtual void loadDefaultBank();
    // The current bank as the default bank that the next start loads.
    virtual void saveDefaultBank();
    virtual void loadPresetFile(bool reversed);
    virtual void savePresetFile();
    virtual void saveDefaultPreset();
    virtual void deleteDefaultPreset();
    virtual void loadDefaultPreset();
    virtual void saveMemoA();
    virtual void saveMemoB();
    // A recall overwrites the current preset with the memo.
    virtual void recallMemoA();
    virtual void recallMemoB();
    // No control of this product calls it.
    virtual void deleteDefaultMidi();
    // This class's versions keep the bank and preset dialogs' folder and file names; a product may
    // replace them for its own calls, but destruction always writes these.
    virtual void saveCurrentPaths();
    virtual void loadCurrentPaths();

    // The preset strip's file, default and memo buttons (tags 431-434 and 445-450) as their
    // controls report them; answers whether the tag was one of them. The default-bank button's
    // double click stores the current bank as the default bank, with Shift it writes the header.
    bool runPresetStoreAction(int32_t tag, float value, bool shiftHeld);

    // Marked whenever a load rewrote the store; the strip's idle takes the mark and brings its
    // name field and preset menu up to date.
    void markPresetStripStale() override { stripStale.store(true, std::memory_order_release); }
    bool takePresetStripStale() { return stripStale.exchange(false, std::memory_order_acq_rel); }

    // The dialogs' folder (currDir) and the last bank and preset file names (currBank, currPreset).
    const persistence::RememberedPaths& rememberedPaths() const { return paths; }

protected:
    persistence::PresetStoreAccess& store;
    // Null for an editor without the product's texts: its hint line then shows empty hints.
    EffectForEditor* hintTexts;
    persistence::RememberedPaths paths;

    // The preset strip's controls while the window is open, none while it is closed; the frame
    // owns them, so every use tests the pointer first.
    CZeqTextEdit* presetNameField = nullptr;
    COptionMenu* presetMenu = nullptr;
    CZqRockerSwitch* presetRocker = nullptr;
    CSaveLoadButton* loadBankButton = nullptr;
    CSaveLoadButton* saveBankButton = nullptr;
    CSaveLoadButton* loadPresetButton = nullptr;
    CSaveLoadButton* savePresetButton = nullptr;
    CZqKickButton* defaultBankButton = nullptr;
    CZqKickButton* defaultPresetButton = nullptr;
    CZqKickButton* saveMemoAButton = nullptr;
    CZqKickButton* saveMemoBButton = nullptr;
    CZqKickButton* recallMemoAButton = nullptr;
    CZqKickButton* recallMemoBButton = nullptr;
    CZqKickButton* manualButton = nullptr;
    CZeqHitHintLabel2* hintLabel = nullptr;
    CZqOnOffButton* hintsButton = nullptr;

    // The strip's rectangles as the window's open lays them out.
    std::array<CRect, kStripRectangleCount> stripLayout{};
    // Font and frame colour of the preset-name field.
    CColor nameTextColor{36, 36, 32, 255};
    // The control under the mouse as the strip's idle sees it; kAllParams when none.
    int32_t hintTag = kAllParams;
    // Lasts across closing and opening the window, for the life of the object only.
    bool hintsOn = true;
    // Tick of the last idle pass that showed a hint; 0 when none.
    uint32_t hintTime = 0;

private:
    void forgetStripControls();
    void addStripButtons();
    // The rocker's and the menu's step onto a preset: shown, selected and named for the host.
    void showSelectedPreset(int32_t index, const char* title);
    // Gives the name to the current preset unless it already holds it: storing keeps only 23
    // characters, so a full 24-character name would lose one merely by being browsed.
    void nameCurrentPreset(const char* name);
    void refreshPresetStrip();
    void followMouseWithHint();
    // Runs a one-file dialog and remembers the chosen file's folder and name in fileName;
    // answers whether a file was chosen.
    bool chooseFile(CNewFileSelector::Style style, const char* title, const CFileExtension& extension,
                    std::string& fileName);
    std::optional<std::vector<uint8_t>> readChosenFile(const std::string& fileName) const;
    void saveChosenFile(const std::string& fileName, const std::vector<uint8_t>& blob) const;

    std::atomic<bool> stripStale{false};
};
