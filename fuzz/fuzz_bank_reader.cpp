// A bank file or registry value: the first byte picks the source and a reversed read, the rest is
// the blob.
#include <cstddef>
#include <cstdint>

#include "fuzz_store.h"
#include "persistence/blob_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static FuzzStore store;
    static FuzzCodec codec(store);
    store.restore();
    const auto source = data[0] & 1 ? persistence::BlobSource::File : persistence::BlobSource::RegistryValue;
    const bool reversed = (data[0] & 2) != 0;
    persistence::loadBankBlob(codec, {data + 1, size - 1}, FuzzStore::kFuzzUniqueId, reversed, source);
    return 0;
}
