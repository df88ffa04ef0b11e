/*
 * Turns bank and preset blobs, in both the record layout and the older fixed-slot layout, back
 * into the preset store. The record readers pull typed records from BlobRecordWalk, while the old
 * readers step through slots that hold a name followed by raw floats. Each value passes a repair
 * step before storePresetValue writes it. Every reader resets a preset before writing its name
 * into it. A reader that gets past its checks ends with selectPreset, and the preset readers reach
 * it through finishPresetLoad, which also sets the current name.
 */
#include "blob_readers.h"

#include <algorithm>
#include <cstring>

#include "blob_record_walk.h"
#include "byte_order.h"
#include "model/preset_record.h"
#include "value_repair.h"

namespace persistence {

namespace {

// Guards the preset indexes that a bank blob's header and records carry, before any of them
// indexes the store array.
bool isPresetIndex(int32_t index)
{
    return index >= 0 && index < kNumPresets;
}

// Guards a value record's parameter before storePresetValue; -1 and kPresetValueCount itself both
// fail.
bool isParameterIndex(int32_t index)
{
    return index >= 0 && index < kPresetValueCount;
}

// The two fields a value record carries, read from kValueParameterAt and kValueAt inside its
// payload.
struct ValueField {
    int32_t parameter;
    float value;
};

// A value record's parameter and value; nothing when its payload is too short to hold them.
std::optional<ValueField> valueOf(const BlobRecord& record, bool swapped)
{
    if (record.payload.size() < kValueFieldsEnd)
        return std::nullopt;
    return ValueField{loadInt32(record.payload.data() + kValueParameterAt, swapped),
                      loadFloat(record.payload.data() + kValueAt, swapped)};
}

// Copies exactly kPresetNameSize bytes and adds no terminator, so a full-width name fills the
// field. A payload too short for that leaves the target untouched and answers false.
bool takeName(const BlobRecord& record, PresetRecord& target)
{
    if (record.payload.size() < kPresetNameSize)
        return false;
    std::memcpy(target.name, record.payload.data(), kPresetNameSize);
    return true;
}

// A preset loader's last steps: the name once more under the store's rule for names, then the
// selection of the preset that took the load.
void finishPresetLoad(PresetStoreAccess& store, int32_t target)
{
    // One byte longer than the field and zero-filled, so the copy below is always terminated, even
    // when the stored name uses all kPresetNameSize bytes.
    char name[kPresetNameSize + 1] = {};
    const PresetRecord& record = store.presetStore()[target];
    std::memcpy(name, record.name, strnlen(record.name, kPresetNameSize));
    store.setCurrentPresetName(name);
    store.selectPreset(target);
}

}  // namespace

void readBankBlob(PresetStoreAccess& store, std::span<const uint8_t> records, const BlobHeader& header,
                  bool swapped)
{
    PresetRecord* presets = store.presetStore();
    // A negative count returns before any preset is reset or selected.
    if (!presets || header.recordCount < 0)
        return;
    // Settled before the walk, so a damaged header still ends on a real preset: a currentPreset of
    // 300 or -1 ends on 0.
    const int32_t selected = isPresetIndex(header.currentPreset) ? header.currentPreset : 0;
    // The walk stops at the count or at the first record that does not lie whole, so records
    // before a cut still load.
    BlobRecordWalk walk(records, header.recordCount, swapped);
    while (const auto record = walk.next()) {
        const int32_t p = record->presetIndex;
        // A record for a preset outside the bank is skipped, and the records after it still load.
        if (!isPresetIndex(p))
            continue;
        if (record->type == kRecordName) {
            // Checked before the reset, so a name record that is too short leaves its preset
            // untouched and takeName's own check always passes.
            if (record->payload.size() < kPresetNameSize)
                continue;
            // Only a name record resets its preset, so values count only when they follow their
            // preset's name, as putPreset writes them. A second name record for the same preset
            // clears the values read before it, and a preset with no name record in the blob keeps
            // what it held.
            store.resetPreset(p);
            takeName(*record, presets[p]);
        } else if (record->type == kRecordValue) {
            const auto field = valueOf(*record, swapped);
            if (!field)
                continue;
            // Repaired (with its line) before an unknown parameter is dropped.
            const float value = repairValue(field->value, RepairSite::BankLoad, field->parameter, p, presets[p]);
            if (isParameterIndex(field->parameter))
                storePresetValue(presets[p], field->parameter, value);
        }
    }
    // Reached even when the walk stopped early, so a partly read bank still ends with a preset
    // selected.
    store.selectPreset(selected);
}

void readOldBankBlob(PresetStoreAccess& store, std::span<const uint8_t> data, bool swapped, int32_t presetCount,
                     int32_t valuesPerPreset)
{
    PresetRecord* presets = store.presetStore();
    // A negative value count would give a negative slot width, so it changes nothing.
    if (!presets || valuesPerPreset < 0)
        return;
    // Slots stay valuesPerPreset floats wide even when fewer are taken: with 300 values per
    // preset, each slot spans kPresetNameSize + 1200 bytes, and the floats past kPresetValueCount
    // are skipped.
    const int32_t taken = std::min(valuesPerPreset, kPresetValueCount);
    // A count above the bank is cut to kNumPresets, and a negative one to 0; with 0 nothing loads,
    // but preset 0 is still selected.
    const int32_t slots = std::clamp(presetCount, 0, kNumPresets);
    // Worked in 64 bits, so a huge announced value count cannot wrap the size check below.
    const uint64_t slotSize = kPresetNameSize + 4 * static_cast<uint64_t>(valuesPerPreset);
    // All the slots must fit before any preset is reset, so a blob that is too short changes
    // nothing.
    if (static_cast<uint64_t>(slots) * slotSize > data.size())
        return;
    for (int32_t p = 0; p < slots; ++p) {
        const uint8_t* slot = data.data() + static_cast<size_t>(p) * slotSize;
        store.resetPreset(p);
        std::memcpy(presets[p].name, slot, kPresetNameSize);
        for (int32_t j = 0; j < taken; ++j) {
            // Excluded parameters are skipped and keep whatever resetPreset left in them.
            if (!store.isExcludedFromLoad(j))
                storePresetValue(presets[p], j, repairSilently(loadFloat(slot + kPresetNameSize + 4 * j, swapped)));
        }
    }
    store.selectPreset(0);
}

void readPresetBlob(PresetStoreAccess& store, std::span<const uint8_t> records, const BlobHeader& header,
                    bool swapped)
{
    PresetRecord* presets = store.presetStore();
    // Checked before the reset, so a blob that cannot load whole leaves the current preset as it
    // was rather than half replaced.
    if (!presets || !BlobRecordWalk::allWhole(records, header.recordCount, swapped))
        return;
    // Every record goes into the current preset, whatever preset index it carries, because
    // writePresetBlob stores index 0.
    const int32_t target = store.getCurrentPreset();
    PresetRecord& record = presets[target];
    // A blob with zero records passes allWhole, so it still resets the current preset and then
    // loads nothing into it.
    store.resetPreset(target);
    BlobRecordWalk walk(records, header.recordCount, swapped);
    while (const auto found = walk.next()) {
        if (found->type == kRecordName) {
            // A later name record overwrites an earlier one, and one too short for a name is
            // ignored.
            takeName(*found, record);
        } else if (found->type == kRecordValue) {
            const auto field = valueOf(*found, swapped);
            if (!field || !isParameterIndex(field->parameter))
                continue;
            storePresetValue(record, field->parameter,
                       repairValue(field->value, RepairSite::PresetLoad, field->parameter, target, record));
        }
    }
    finishPresetLoad(store, target);
}

void readOldPresetBlob(PresetStoreAccess& store, std::span<const uint8_t> data, bool swapped, int32_t valueCount)
{
    PresetRecord* presets = store.presetStore();
    // A blob too short to hold the name changes nothing.
    if (!presets || data.size() < kPresetNameSize)
        return;
    const int32_t target = store.getCurrentPreset();
    PresetRecord& record = presets[target];
    store.resetPreset(target);
    std::memcpy(record.name, data.data(), kPresetNameSize);
    // taken is the smallest of valueCount (a negative count counts as 0), kPresetValueCount and
    // the whole floats present. For example, 40 bytes after the name give present = 10, so a
    // valueCount of 216 loads only 10 values, and a trailing partial float is dropped.
    const size_t present = (data.size() - kPresetNameSize) / 4;
    const auto taken = static_cast<int32_t>(
        std::min<int64_t>({std::max(valueCount, 0), kPresetValueCount, static_cast<int64_t>(present)}));
    for (int32_t j = 0; j < taken; ++j) {
        if (!store.isExcludedFromLoad(j))
            storePresetValue(record, j, repairSilently(loadFloat(data.data() + kPresetNameSize + 4 * j, swapped)));
    }
    finishPresetLoad(store, target);
}

}  // namespace persistence
