// How the fuzz targets take an input: over the run's one store and codec, the store put back as
// it started; a bank or preset reader's input split into its source byte and the blob.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_store.h"
#include "persistence/blob_loading.h"

struct FuzzRun {
    FuzzStore store;
    FuzzCodec codec{store};
};

// The run's store and codec, the store as it started.
inline FuzzRun& freshRun()
{
    static FuzzRun run;
    run.store.restore();
    return run;
}

using BlobLoader = persistence::BlobLoad (*)(persistence::PresetBlobCodec&, std::span<const uint8_t>, int32_t,
                                             bool, persistence::BlobSource);

// The first byte picks the source (bit 0: a file) and a reversed read (bit 1); the rest is the blob.
inline void loadBlobInput(BlobLoader load, const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const auto source = data[0] & 1 ? persistence::BlobSource::File : persistence::BlobSource::RegistryValue;
    const bool reversed = (data[0] & 2) != 0;
    load(freshRun().codec, {data + 1, size - 1}, FuzzStore::kFuzzUniqueId, reversed, source);
}
