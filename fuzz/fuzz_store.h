// A preset store for the fuzz targets: the readers' and writers' view of an effect, without the
// effect, and the blob codec over it. One store lives for the whole run; restore() puts it back
// as it started before each input.
#pragma once

#include <cstring>
#include <vector>

#include "persistence/blob_readers.h"
#include "persistence/blob_writers.h"
#include "persistence/preset_blob_codec.h"
#include "persistence/preset_store_access.h"

// Holds kNumPresets records that are seeded the same way on every run, a pristine copy of them and
// a template for resets; the constructor, restore() and changed() handle the records as raw bytes.
class FuzzStore final : public persistence::PresetStoreAccess {
public:
    FuzzStore() : records(kNumPresets)
    {
        std::memset(records.data(), 0, sizeof(PresetRecord) * records.size());
        for (int p = 0; p < kNumPresets; ++p) {
            records[static_cast<size_t>(p)].setRecordName("seed");
            // Seeded values are (p + i) % 100 / 100, between 0 and 0.99: preset 3, value 5 gets
            // 0.08.
            for (int i = 0; i < kPresetValueCount; ++i)
                records[static_cast<size_t>(p)].values[i] = static_cast<float>((p + i) % 100) / 100.0f;
        }
        // Resets copy preset 0 as it was seeded, not a blank record.
        templateRecord = records[0];
        pristine = records;
    }

    void restore()
    {
        // Copies the pristine bytes back and clears the selection and the touched flag, so one
        // input's records, selection and flag do not carry into the next.
        std::memcpy(records.data(), pristine.data(), sizeof(PresetRecord) * records.size());
        current = 0;
        touched = false;
    }

    // Whether anything since restore() reset, selected or renamed a preset, or wrote a record.
    bool changed() const
    {
        // A call that wrote nothing still counts, through touched.
        return touched || std::memcmp(records.data(), pristine.data(), sizeof(PresetRecord) * records.size()) != 0;
    }

    PresetRecord* presetStore() override { return records.data(); }
    int32_t getCurrentPreset() override { return current; }
    // at() throws for any index outside the records, a negative one included, since it converts to
    // a huge size_t.
    void resetPreset(int32_t index) override
    {
        touched = true;
        records.at(static_cast<size_t>(index)) = templateRecord;
    }
    void selectPreset(int32_t index) override
    {
        touched = true;
        records.at(static_cast<size_t>(index));  // out of range throws: a finding
        current = index;
    }
    void setCurrentPresetName(const char* name) override
    {
        touched = true;
        // A null name is ignored, yet it still marks the store as touched.
        if (name)
            records[static_cast<size_t>(current)].setRecordName(name);
    }
    int32_t getUniqueID() override { return kFuzzUniqueId; }
    // Nothing is excluded, so the readers and writers cover every preset.
    bool isExcludedFromSave(int32_t) override { return false; }
    bool isExcludedFromLoad(int32_t) override { return false; }

    static constexpr int32_t kFuzzUniqueId = 0x4B76374D;  // the product's 'Kv7M'

private:
    std::vector<PresetRecord> records;
    std::vector<PresetRecord> pristine;
    PresetRecord templateRecord{};
    int32_t current = 0;
    bool touched = false;
};

// Forwards each codec call to the persistence reader or writer of the same name, all over the one
// store.
class FuzzCodec final : public persistence::PresetBlobCodec {
public:
    explicit FuzzCodec(FuzzStore& store) : store(store) {}

    void readOldBankBlob(std::span<const uint8_t> data, bool swapped, int32_t presetCount,
                         int32_t valuesPerPreset) override
    {
        persistence::readOldBankBlob(store, data, swapped, presetCount, valuesPerPreset);
    }
    void readBankBlob(std::span<const uint8_t> records, const persistence::BlobHeader& header, bool swapped) override
    {
        persistence::readBankBlob(store, records, header, swapped);
    }
    std::vector<uint8_t> writeBankBlob() override { return persistence::writeBankBlob(store); }
    void readOldPresetBlob(std::span<const uint8_t> data, bool swapped, int32_t valueCount) override
    {
        persistence::readOldPresetBlob(store, data, swapped, valueCount);
    }
    void readPresetBlob(std::span<const uint8_t> records, const persistence::BlobHeader& header,
                        bool swapped) override
    {
        persistence::readPresetBlob(store, records, header, swapped);
    }
    std::vector<uint8_t> writePresetBlob() override { return persistence::writePresetBlob(store); }

private:
    // Held by reference: the store must outlive the codec.
    FuzzStore& store;
};
