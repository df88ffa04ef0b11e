/*
 * Builds bank, preset and MIDI blobs. startBlob sizes a zero-filled buffer and writes its header,
 * and each put function then writes one record's head and fields and returns where the next record
 * starts. A preset goes out as its name record followed by one value record per parameter that is
 * not excluded from saving, and each value goes through repairValue first. All fields are written
 * in the machine's byte order by storeInt32 and storeFloat.
 */
#include "blob_writers.h"

#include <algorithm>
#include <cstring>

#include "blob_format.h"
#include "byte_order.h"
#include "model/param_tag.h"
#include "model/preset_record.h"
#include "value_repair.h"

namespace persistence {

namespace {

// Returns parameter indexes in ascending order. Its size sets both the record count and the byte
// size of every preset, so the headers and the records written agree.
std::vector<int32_t> savedParameters(PresetStoreAccess& store)
{
    std::vector<int32_t> saved;
    for (int32_t i = 0; i < kPresetValueCount; ++i) {
        if (!store.isExcludedFromSave(i))
            saved.push_back(i);
    }
    return saved;
}

// The blob is zero-filled, so the zero fields need no writing.
uint8_t* putNameRecord(uint8_t* at, int32_t presetIndex, const PresetRecord& record)
{
    storeInt32(at, kRecordName);
    storeInt32(at + 4, kNamePayloadSize);
    storeInt32(at + 8, presetIndex);
    std::memcpy(at + kRecordHeadSize, record.name, kPresetNameSize);
    return at + kNameRecordSize;
}

uint8_t* putValueRecord(uint8_t* at, int32_t presetIndex, int32_t parameter, float value)
{
    storeInt32(at, kRecordValue);
    storeInt32(at + 4, kValuePayloadSize);
    storeInt32(at + 8, presetIndex);
    storeInt32(at + kRecordHeadSize + kValueParameterAt, parameter);
    storeFloat(at + kRecordHeadSize + kValueAt, value);
    return at + kValueRecordSize;
}

// No preset index is written; the zero-filled blob leaves it 0.
uint8_t* putMidiRecord(uint8_t* at, int32_t parameter, float value, float channel)
{
    storeInt32(at, kRecordMidi);
    storeInt32(at + 4, kMidiPayloadSize);
    storeInt32(at + kRecordHeadSize + kValueParameterAt, parameter);
    storeFloat(at + kRecordHeadSize + kMidiValueAt, value);
    storeFloat(at + kRecordHeadSize + kMidiChannelAt, channel);
    return at + kMidiRecordSize;
}

// Header and zeroed room for the given records.
std::vector<uint8_t> startBlob(PresetStoreAccess& store, uint8_t kind, int32_t records, size_t recordBytes,
                               int32_t currentPreset)
{
    // Zero-filled, so any field or padding not written below stays 0.
    std::vector<uint8_t> blob(kBlobHeaderSize + recordBytes, 0);
    BlobHeader header;
    header.uniqueId = store.getUniqueID();
    header.kind = kind;
    header.version = kBlobVersion;
    header.parameterCount = kPresetValueCount;
    header.recordCount = records;
    header.currentPreset = currentPreset;
    header.recordBytes = static_cast<int32_t>(recordBytes);
    header.reserved[0] = kReservedMark;
    writeBlobHeader(header, blob.data());
    return blob;
}

// Header and zeroed room for the records of `presets` presets.
std::vector<uint8_t> startPresetsBlob(PresetStoreAccess& store, uint8_t kind, int32_t presets, int32_t saved,
                                      int32_t currentPreset)
{
    // Each preset takes one name record plus one value record per saved parameter. With s saved
    // parameters, a bank announces kNumPresets × (1 + s) records.
    return startBlob(store, kind, presets * (1 + saved), static_cast<size_t>(presets) * presetRecordAreaBytes(saved),
                     currentPreset);
}

uint8_t* putPreset(uint8_t* at, int32_t blobIndex, PresetRecord& record, const std::vector<int32_t>& saved,
                   RepairSite site, int32_t linePreset)
{
    at = putNameRecord(at, blobIndex, record);
    for (const int32_t parameter : saved) {
        // The blob index and linePreset are passed separately because a preset blob stores index
        // 0, while repairValue is given the store preset the values came from.
        const float value = repairValue(loadPresetValue(record, parameter), site, parameter, linePreset, record);
        at = putValueRecord(at, blobIndex, parameter, value);
    }
    return at;
}

}  // namespace

std::vector<uint8_t> writeBankBlob(PresetStoreAccess& store)
{
    PresetRecord* presets = store.presetStore();
    if (!presets)
        return {};
    const std::vector<int32_t> saved = savedParameters(store);
    const auto count = static_cast<int32_t>(saved.size());
    // The header keeps the current preset, so readBankBlob can select it again.
    std::vector<uint8_t> blob = startPresetsBlob(store, kBlobBank, kNumPresets, count, store.getCurrentPreset());
    uint8_t* at = blob.data() + kBlobHeaderSize;
    for (int32_t n = 0; n < kNumPresets; ++n)
        at = putPreset(at, n, presets[n], saved, RepairSite::BankSave, n);
    return blob;
}

std::vector<uint8_t> writePresetBlob(PresetStoreAccess& store)
{
    PresetRecord* presets = store.presetStore();
    if (!presets)
        return {};
    const std::vector<int32_t> saved = savedParameters(store);
    const auto count = static_cast<int32_t>(saved.size());
    const int32_t current = store.getCurrentPreset();
    // The header's current preset is 0 here; readPresetBlob ignores it and loads into whichever
    // preset is current.
    std::vector<uint8_t> blob = startPresetsBlob(store, kBlobPreset, 1, count, 0);
    putPreset(blob.data() + kBlobHeaderSize, 0, presets[current], saved, RepairSite::PresetSave, current);
    return blob;
}

std::vector<uint8_t> writeMidiBlob(PresetStoreAccess& store, const std::function<float(int32_t tag)>& parameterOf)
{
    const std::vector<int32_t> saved = savedParameters(store);
    const auto count = static_cast<int32_t>(saved.size());
    // Built without the preset store, so this writer works even when there is none: one MIDI
    // record per saved parameter.
    std::vector<uint8_t> blob = startBlob(store, kBlobMidi, count, kMidiRecordSize * saved.size(), 0);
    float channel = parameterOf(kMIDIChannel);
    // channel != channel is true only for NaN. NaN or a negative value becomes 1.0, and anything
    // above 1 is cut to 1: 0.5 stays 0.5, 3 gives 1 and -0.2 gives 1.
    if (channel != channel || channel < 0.0f)
        channel = 1.0f;
    channel = std::min(channel, 1.0f);
    uint8_t* at = blob.data() + kBlobHeaderSize;
    for (const int32_t parameter : saved)
        at = putMidiRecord(at, parameter, repairMidiValue(parameterOf(kNumParams + parameter), parameter), channel);
    return blob;
}

}  // namespace persistence
