// The preset framework's editor object: the preset strip with its actions and hint line, its
// defaults, the blobs over the effect's store and the values it keeps in the user's registry.
// The file dialogs are in preset_system_editor_files.cpp.
#include "preset_system_editor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "controls/hint_label.h"
#include "controls/hints_button.h"
#include "controls/preset_name_field.h"
#include "controls/preset_rocker.h"
#include "controls/save_load_button.h"
#include "controls/strip_kick_button.h"
#include "gui/controls/coption_menu.h"
#include "gui/core/ccontrol.h"
#include "gui/core/cframe.h"
#include "gui/core/cmenu_item.h"
#include "gui/image/cbitmap.h"
#include "model/param_tag.h"
#include "persistence/blob_readers.h"
#include "persistence/blob_writers.h"
#include "platform/file_system.h"
#include "platform/services.h"
#include "preset_strip_layout.h"
#include "user_help.h"
#include "vst/audio_effect.h"

namespace {

using namespace preset_strip;

// Every default, memo, MIDI and path value below is read, written or deleted through this
// registry.
platform::Registry& registry()
{
    return *platform::services().registry;
}

// A hint holds at most this many characters, and its text one byte more.
constexpr int kHintLength = 128;
// How long the line stays blank after the last hint before the maker's address comes back.
constexpr uint32_t kHintHoldMs = 1500;

// The height of one image in a strip of images stacked vertically: a 45-pixel picture of 3 images
// gives 15. Integer division drops any remainder, and images must not be zero.
int32_t imageHeight(const CBitmap* picture, int32_t images)
{
    return static_cast<int32_t>(picture->getHeight()) / images;
}

}  // namespace

// The remembered folder starts at the process's current directory; loadCurrentPaths later replaces
// all paths with those read from the registry.
CPresetSystemEditor::CPresetSystemEditor(AudioEffect* owner, persistence::PresetStoreAccess& presets,
                                         EffectForEditor* texts)
    : AEffGUIEditor(owner), store(presets), hintTexts(texts)
{
    paths.folder = platform::currentDirectory();
}

// Writes the remembered paths back to the registry on every destruction, whether or not a window
// was opened.
CPresetSystemEditor::~CPresetSystemEditor()
{
    // This class's own: the product's part of the object is already gone.
    CPresetSystemEditor::saveCurrentPaths();
}

// Needs a frame made beforehand and the effect. Builds the strip in row order so that later rows
// lie on top, and releases the window picture on both returns. A hints picture that fails to load
// ends open with false, leaving the controls added so far in the frame.
bool CPresetSystemEditor::open(void* parentWindow)
{
    if (!frame || !effect)
        return false;
    AEffGUIEditor::open(parentWindow);
    auto* windowPicture = new CBitmap(CResourceDescription(kBackgroundPictureId));
    for (int32_t row = 0; row < kRowCount; ++row)
        stripLayout[static_cast<size_t>(row)] = kRowRectangles[static_cast<size_t>(row)];

    const PresetRecord* presets = store.presetStore();
    const int32_t current = store.getCurrentPreset();
    const ShownName name = presets ? shownName(presets[current]) : ShownName{};
    presetNameField = makeNameField(this, name.text, windowPicture, nameTextColor);
    frame->addView(presetNameField);
    presetMenu = makePresetMenu(this, windowPicture, presets, current);
    frame->addView(presetMenu);

    auto* rockerPicture = new CBitmap(CResourceDescription(kRockerPictureId));
    // The rocker picture holds 5 stacked images, so one image is a fifth of its height.
    presetRocker = new CZqRockerSwitch(kRowRectangles[kRockerRow], this, kPresetPrevNext,
                                       imageHeight(rockerPicture, 5), rockerPicture, CPoint(),
                                       CRockerSwitch::kHorizontal);
    frame->addView(presetRocker);
    rockerPicture->forget();
    addStripButtons();

    hintLabel = makeHintLine(this);
    frame->addView(hintLabel);
    auto* hintsPicture = new CBitmap(CResourceDescription(kHintsPictureId));
    if (!hintsPicture->isLoaded()) {
        hintsPicture->forget();
        windowPicture->forget();
        return false;
    }
    hintsButton = new CZqOnOffButton(kHintsButtonRect, this, kHintsOnOff, hintsPicture);
    hintsButton->setValue(hintsOn ? 1.0f : 0.0f);
    frame->addView(hintsButton);
    hintsPicture->forget();

    // With hintTag at kAllParams and hintTime at 0, the hold check in followMouseWithHint fails
    // unless the tick count is under kHintHoldMs, so the first idle shows the maker's address.
    hintTime = 0;
    hintTag = kAllParams;
    // Whatever a load marked before the window opened is already shown.
    takePresetStripStale();
    windowPicture->forget();
    return true;
}

// The bank, preset and memo rows all draw from the same load and save pictures, and each picture
// has 3 stacked images. Only the two default buttons are made with the double-click flag set.
void CPresetSystemEditor::addStripButtons()
{
    auto* load = new CBitmap(CResourceDescription(kLoadPictureId));
    auto* save = new CBitmap(CResourceDescription(kSavePictureId));
    auto* defaultBank = new CBitmap(CResourceDescription(kDefaultBankPictureId));
    auto* defaultPreset = new CBitmap(CResourceDescription(kDefaultPresetPictureId));
    auto* manual = new CBitmap(CResourceDescription(kManualPictureId));
    const auto fileButton = [this](Row row, int32_t tag, CBitmap* picture) {
        auto* button = new CSaveLoadButton(kRowRectangles[row], this, tag, imageHeight(picture, 3), picture, CPoint());
        frame->addView(button);
        return button;
    };
    const auto kickButton = [this](Row row, int32_t tag, CBitmap* picture, bool doubleClickOnly) {
        auto* button = new CZqKickButton(kRowRectangles[row], this, tag, imageHeight(picture, 3), picture, CPoint(),
                                         doubleClickOnly);
        frame->addView(button);
        return button;
    };
    loadBankButton = fileButton(kLoadBankRow, kLoadBank, load);
    saveBankButton = fileButton(kSaveBankRow, kSaveBank, save);
    defaultBankButton = kickButton(kDefaultBankRow, kDefaultBank, defaultBank, true);
    loadPresetButton = fileButton(kLoadPresetRow, kLoadPreset, load);
    savePresetButton = fileButton(kSavePresetRow, kSavePreset, save);
    defaultPresetButton = kickButton(kDefaultPresetRow, kDefaultPreset, defaultPreset, true);
    recallMemoAButton = kickButton(kRecallMemoARow, kRecallMemoA, load, false);
    saveMemoAButton = kickButton(kSaveMemoARow, kSaveMemoA, save, false);
    recallMemoBButton = kickButton(kRecallMemoBRow, kRecallMemoB, load, false);
    saveMemoBButton = kickButton(kSaveMemoBRow, kSaveMemoB, save, false);
    manualButton = kickButton(kManualRow, kManual, manual, false);
    // Each picture is released once, after all the buttons are made, even though several buttons
    // use load and save.
    for (CBitmap* picture : {load, save, defaultBank, defaultPreset, manual})
        picture->forget();
}

// The strip pointers are cleared before the base close, so nothing in this class reaches a control
// through them afterwards.
void CPresetSystemEditor::close()
{
    forgetStripControls();
    AEffGUIEditor::close();
}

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

// The strip's own tags are handled here. Any other tag falls through to runPresetStoreAction, with
// Shift read at that moment.
void CPresetSystemEditor::valueChanged(CControl* control)
{
    if (!control || !effect)
        return;
    const float value = control->getValue();
    void* owner = frame ? frame->getSystemWindow() : nullptr;
    switch (control->getTag()) {
    case kPresetName: {
        // Only a field with a text renames; the tag alone says nothing of the control's kind.
        const auto* field = dynamic_cast<const CTextLabel*>(control);
        if (const char* typed = field ? field->getText() : nullptr) {
            // At most kPresetNameSize bytes are copied, so a longer typed name is cut and still
            // ends in a zero.
            char name[kPresetNameSize + 1] = {};
            std::memcpy(name, typed, strnlen(typed, kPresetNameSize));
            renameCurrentPreset(name);
        }
        return;
    }
    case kPresetPrevNext: {
        // The rocker back at rest (or a value that is no step) changes nothing.
        if (!(value > 0.0f) && !(value < 0.0f))
            return;
        const int32_t current = store.getCurrentPreset();
        // Steps one preset and clamps at the ends: from 0 a step back stays at 0, and from
        // kNumPresets - 1 a step forward stays there, yet either case still reselects the preset.
        const int32_t index = value > 0.0f ? std::min(current + 1, kNumPresets - 1) : std::max(current - 1, 0);
        if (const PresetRecord* presets = store.presetStore())
            showSelectedPreset(index, shownName(presets[index]).text);
        return;
    }
    case kPresetMenu: {
        // Rounds to the nearest entry: 2.4 gives 2 and 2.5 gives 3. A NaN fails the range check
        // below.
        const float rounded = std::floor(value + 0.5f);
        // Only an entry of the store selects; anything else the menu could hold is ignored.
        if (!(rounded >= 0.0f && rounded < static_cast<float>(kNumPresets)))
            return;
        const auto index = static_cast<int32_t>(rounded);
        const CMenuItem* entry = presetMenu ? presetMenu->getEntry(index) : nullptr;
        const PresetRecord* presets = store.presetStore();
        // The menu's own title is preferred; the store's name is used only when the menu has no
        // entry at that index.
        if (entry)
            showSelectedPreset(index, entry->getTitle());
        else if (presets)
            showSelectedPreset(index, shownName(presets[index]).text);
        return;
    }
    case kManual:
        user_help::openUserManual(owner);
        // The shell or the message box held the mouse, so the button never saw its release.
        if (manualButton) {
            manualButton->pressed = false;
            manualButton->setDirty(true);
        }
        return;
    case kHintDisplay:
        user_help::openMakerWebPage(owner);
        return;
    case kHintsOnOff:
        // Any nonzero value turns hints on.
        hintsOn = value != 0.0f;
        return;
    default:
        break;
    }
    // Shift is read as the report arrives: it turns the default-bank double click into the export.
    const bool shiftHeld = frame && (frame->getCurrentMouseButtons() & kShift);
    // A tag that is not a store action returns false and is ignored.
    runPresetStoreAction(control->getTag(), value, shiftHeld);
}

// The menu and the field show the new title first, then the store switches preset. The title is
// then given to the now-current preset only if it differs from that preset's stored name.
void CPresetSystemEditor::showSelectedPreset(int32_t index, const char* title)
{
    // Entries are never separators here, so an entry's position is the preset's index.
    if (presetMenu)
        presetMenu->setCurrent(index, false);
    if (presetNameField)
        presetNameField->setText(title);
    store.selectPreset(index);
    nameCurrentPreset(title);
}

void CPresetSystemEditor::renameCurrentPreset(const char* name)
{
    nameCurrentPreset(name);
    // The strip shows the name as the preset keeps it (a long one loses its last characters), as
    // a window opened later does.
    const PresetRecord* presets = store.presetStore();
    showPresetNameInStrip(presets ? shownName(presets[store.getCurrentPreset()]).text : name);
}

void CPresetSystemEditor::showPresetNameInStrip(const char* name)
{
    if (!name)
        return;
    // Cut to kPresetNameSize bytes, so the strip agrees with what a later open shows.
    char shown[kPresetNameSize + 1] = {};
    std::memcpy(shown, name, strnlen(name, kPresetNameSize));
    if (presetNameField)
        presetNameField->setText(shown);
    if (presetMenu) {
        // Retitles only the entry that setCurrent last chose.
        if (CMenuItem* entry = presetMenu->getCurrent()) {
            entry->setTitle(shown);
            presetMenu->setDirty(true);
        }
    }
}

void CPresetSystemEditor::nameCurrentPreset(const char* name)
{
    const PresetRecord* presets = store.presetStore();
    // Compared against the stored name as shown, so retyping the same name passes nullptr.
    const bool unchanged = presets && name && std::strcmp(shownName(presets[store.getCurrentPreset()]).text, name) == 0;
    // Without a name the effect only tells the host to show the program again.
    store.setCurrentPresetName(unchanged ? nullptr : name);
}

// The base idle runs first. The strip is rebuilt only when takePresetStripStale reports a mark,
// and the hint line is updated on every idle.
void CPresetSystemEditor::idle()
{
    AEffGUIEditor::idle();
    if (!effect || !frame)
        return;
    if (takePresetStripStale())
        refreshPresetStrip();
    followMouseWithHint();
}

// Retitles every entry from the store, not only the current one, because a bank read can change
// all of them; it then re-checks the current entry.
void CPresetSystemEditor::refreshPresetStrip()
{
    const PresetRecord* presets = store.presetStore();
    if (!presets)
        return;
    const int32_t current = store.getCurrentPreset();
    if (presetNameField)
        presetNameField->setText(shownName(presets[current]).text);
    if (presetMenu) {
        for (int32_t index = 0; index < kNumPresets; ++index) {
            if (CMenuItem* entry = presetMenu->getEntry(index))
                entry->setTitle(shownName(presets[index]).text);
        }
        presetMenu->setCurrent(current, false);
        presetMenu->setDirty(true);
    }
}

void CPresetSystemEditor::followMouseWithHint()
{
    CPoint where;
    if (!frame->getCurrentMouseLocation(where))
        return;
    const CButtonState buttons = frame->getCurrentMouseButtons();
    // While a button is held the hint stays on the control being dragged.
    if (!buttons.getButtonState()) {
        const auto* hovered = dynamic_cast<const CControl*>(frame->getViewAt(where));
        // When the pointer is over no control, or over a control with a negative tag, the tag
        // becomes kAllParams.
        hintTag = hovered && hovered->getTag() >= 0 ? hovered->getTag() : kAllParams;
    }
    // Over the link area the address shows as a link whatever the tag, and hintTime is left alone.
    if (kHintLinkRect.pointInside(where)) {
        if (hintLabel)
            hintLabel->setLinkText(kDefaultHintText, kLinkColor);
        return;
    }
    const uint32_t now = platform::services().clock->tickCountMs();
    // Tags up to kZeqNimbar get parameter hints and tags above kAllParams get strip hints. Tags in
    // between, and every tag while hints are off, fall through to the blank-or-address step.
    if (hintsOn && (hintTag <= kZeqNimbar || hintTag > kAllParams)) {
        char hint[kHintLength + 1] = {};
        if (hintTexts && hintTag <= kZeqNimbar)
            hintTexts->getParameterHint(hintTag, hint);
        else if (hintTexts)
            hintTexts->getPresetSystemHint(hintTag, hint);
        // Terminated at kHintLength, whatever the text source wrote.
        hint[kHintLength] = 0;
        if (hintLabel)
            hintLabel->setPlainText(hint, kHintColor);
        // Each idle over a hinted control restarts the hold.
        hintTime = now;
        return;
    }
    if (!hintLabel)
        return;
    const char* shown = hintLabel->getText();
    const bool showsAddress = shown && std::strcmp(shown, kDefaultHintText) == 0;
    // Keeps the line blank after the last hint: for a hint at 10000 ms it stays blank through
    // 11500 and shows the address from 11501. Unsigned subtraction keeps this right when the tick
    // count wraps. Once the address is shown it stays.
    if (hintsOn && now - hintTime <= kHintHoldMs && !showsAddress) {
        hintLabel->setPlainText("", kHintColor);
        return;
    }
    hintLabel->setPlainText(kDefaultHintText, kHintColor);
    // Zeroed so that only the next hint starts a new hold.
    hintTime = 0;
}

// The default bank loads into the store first, then preset 0 is selected so the default preset
// lands on it. Only then are the paths read, replacing the folder the constructor set.
void CPresetSystemEditor::loadDefaults()
{
    loadDefaultBank();
    // Preset 0, whatever the default bank named as current, takes the default preset.
    store.selectPreset(0);
    loadDefaultPreset();
    loadCurrentPaths();
}

bool CPresetSystemEditor::runPresetStoreAction(int32_t tag, float value, bool shiftHeld)
{
    // The load and save buttons report 0.5 for a click of the right button alone; the default
    // buttons report less than 0.75 for a double click with Control held.
    const bool rightClick = value == 0.5f;
    // At 0.5 both flags are true, but rightClick matters only to the loads. For the default bank,
    // held is checked first, so deletion wins over Shift; a plain value of 1.0 saves.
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

// Each reader marks the strip stale after it changes the store, so the next idle redraws the
// names; the writers leave the mark alone.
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

std::vector<uint8_t> CPresetSystemEditor::writeMidiBlob()
{
    if (!effect)
        return {};
    // Returns an empty blob without the effect; otherwise the writer gets parameter values through
    // a callback that asks the effect.
    return persistence::writeMidiBlob(store, [this](int32_t tag) { return effect->getParameter(tag); });
}

void CPresetSystemEditor::loadDefaultBank()
{
    // The registry value is handed to this object together with the store's unique ID.
    persistence::loadBankValue(registry(), persistence::kDefaultBankValue, *this, store.getUniqueID());
}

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

void CPresetSystemEditor::saveMemoA()
{
    // Both memos and the default preset store the same blob writePresetBlob makes; only the
    // registry value differs.
    persistence::storeBlobValue(registry(), persistence::kMemoAValue, writePresetBlob());
}

void CPresetSystemEditor::saveMemoB()
{
    persistence::storeBlobValue(registry(), persistence::kMemoBValue, writePresetBlob());
}

void CPresetSystemEditor::recallMemoA()
{
    // A recall is a preset load from the memo's registry value.
    persistence::loadPresetValue(registry(), persistence::kMemoAValue, *this, store.getUniqueID());
}

void CPresetSystemEditor::recallMemoB()
{
    persistence::loadPresetValue(registry(), persistence::kMemoBValue, *this, store.getUniqueID());
}

void CPresetSystemEditor::deleteDefaultMidi()
{
    persistence::deleteStoredValue(registry(), persistence::kDefaultMidiValue);
}

void CPresetSystemEditor::saveCurrentPaths()
{
    // Also called from the destructor, so the paths are written on every teardown.
    persistence::saveRememberedPaths(registry(), paths);
}

void CPresetSystemEditor::loadCurrentPaths()
{
    paths = persistence::loadRememberedPaths(registry());
}
