/*
 * Writes the hint line's sentence for the preset strip's controls by a linear search of a
 * tag-to-sentence table. Two tags keep the caller's text, and every other tag not in the table
 * clears it. Sentences shared with the effect's own controls come from hint::, so both places show
 * the same words.
 */
#include "hint_sentences.h"
#include "model/effect_identity.h"
#include "model/param_tag.h"
#include "parameter_hints.h"

namespace {

struct StripHint {
    int32_t tag;
    const char* sentence;
};

// Searched front to back, so a tag listed twice would only ever show its first sentence.
constexpr StripHint kStripHints[] = {
    {kPresetName, "Click to edit the current preset name"},
    {kPresetPrevNext, "Click the left/right arrow to switch to the prev/next preset from the list"},
    {kLoadBank, "Click to load a bank file"},
    {kSaveBank, "Click to save a bank file"},
    {kLoadPreset, "Click to load a preset file"},
    {kSavePreset, "Click to save a preset file"},
    {kMIDIShowCC, "Displays the currently assigned MIDI CC when hovering over a control"},
    {kMIDILearn, hint::kMidiLearn},
    {kMIDILoadFile, hint::kMidiLoad},
    {kMIDISaveFile, hint::kMidiSave},
    {kMIDISaveDefault,
     "Double click to save the current MIDI settings as default (Ctrl/Cmd-click to reset the default)"},
    {kMIDIForget, "MIDI Forget - click to unlink a plug-in control from a MIDI controller"},
    {kMIDIChannel, "MIDI Channel - allows you to select the MIDI channel to receive MIDI CC messages from"},
    {kPresetMenu, "Click to see the pop-up menu of all the presets in the currently loaded bank"},
    {kDefaultBank, "Double click to save the current bank as default (Ctrl/Cmd-click to reset the default)"},
    {kDefaultPreset, "Double click to save the current preset as default (Ctrl/Cmd-click to reset the default)"},
    {kSaveMemoA, "Click to save the current preset in the A slot (saved on disk)"},
    {kSaveMemoB, "Click to save the current preset in the B slot (saved on disk)"},
    {kRecallMemoA, "Click to recall the current preset from the A slot (saved on disk)"},
    {kRecallMemoB, "Click to recall the current preset from the B slot (saved on disk)"},
    {kManual, "Click to open the Operation Manual of plug-in"},
    {kHintDisplay, kVendorString},  // the maker's web address
    {kHintsOnOff, "Enable/disable hints"},
};

// The two strip tags between kMIDIChannel and kPresetMenu have no control of this strip's own:
// whatever the caller put in the text stays.
constexpr int32_t kKeptFirst = kMIDIChannel + 1;
constexpr int32_t kKeptLast = kPresetMenu - 1;

}  // namespace

void writePresetSystemHint(int32_t tag, char* text)
{
    // Checked before the table, so these tags return without touching text even if a row for them
    // were added.
    if (tag >= kKeptFirst && tag <= kKeptLast)
        return;
    for (const StripHint& row : kStripHints) {
        if (row.tag == tag) {
            // copyHintSentence cuts the sentence at kHintLength characters and zero-fills the rest
            // up to byte kHintLength.
            copyHintSentence(row.sentence, text);
            return;
        }
    }
    // Any tag not in the table, including tags of other controls, gets the empty text rather than
    // a stale sentence.
    copyHintSentence("", text);
}
