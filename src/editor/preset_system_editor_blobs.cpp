// The blob readers and writers over the effect's store.
#include "preset_system_editor.h"

#include "persistence/blob_readers.h"
#include "persistence/blob_writers.h"
#include "persistence/effect_preset_store.h"

// Each reader wraps the preset effect in a temporary EffectPresetStore for the single call.
// Without a preset effect nothing is read and no mark is set.
void CPresetSystemEditor::readOldBankBlob(std::span<const uint8_t> data, bool swapped, int32_t presetCount,
                                          int32_t valuesPerPreset)
{
    if (CPresetSystemEffect* owner = presetEffect()) {
        persistence::EffectPresetStore store(*owner);
        persistence::readOldBankBlob(store, data, swapped, presetCount, valuesPerPreset);
        markPresetStripStale();
    }
}

void CPresetSystemEditor::readBankBlob(std::span<const uint8_t> records, const persistence::BlobHeader& header,
                                       bool swapped)
{
    if (CPresetSystemEffect* owner = presetEffect()) {
        persistence::EffectPresetStore store(*owner);
        persistence::readBankBlob(store, records, header, swapped);
        markPresetStripStale();
    }
}

// Without a preset effect the blob is empty; saveChosenFile then writes no file, and the default
// and memo saves pass it on as it is.
std::vector<uint8_t> CPresetSystemEditor::writeBankBlob()
{
    CPresetSystemEffect* owner = presetEffect();
    if (!owner)
        return {};
    persistence::EffectPresetStore store(*owner);
    return persistence::writeBankBlob(store);
}

void CPresetSystemEditor::readOldPresetBlob(std::span<const uint8_t> data, bool swapped, int32_t valueCount)
{
    if (CPresetSystemEffect* owner = presetEffect()) {
        persistence::EffectPresetStore store(*owner);
        persistence::readOldPresetBlob(store, data, swapped, valueCount);
        markPresetStripStale();
    }
}

void CPresetSystemEditor::readPresetBlob(std::span<const uint8_t> records, const persistence::BlobHeader& header,
                                         bool swapped)
{
    if (CPresetSystemEffect* owner = presetEffect()) {
        persistence::EffectPresetStore store(*owner);
        persistence::readPresetBlob(store, records, header, swapped);
        markPresetStripStale();
    }
}

// Builds the store for the call only, so the blob reflects the effect's values at this moment.
std::vector<uint8_t> CPresetSystemEditor::writePresetBlob()
{
    CPresetSystemEffect* owner = presetEffect();
    if (!owner)
        return {};
    persistence::EffectPresetStore store(*owner);
    return persistence::writePresetBlob(store);
}
