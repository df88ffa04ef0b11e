// A preset file or registry value: the first byte picks the source and a reversed read, the rest is
// the blob.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "persistence/blob_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadBlobInput(persistence::loadPresetBlob, data, size);
    return 0;
}
