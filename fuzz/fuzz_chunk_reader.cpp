// The host chunk as effSetChunk hands it over: any bytes, any length.
#include <cstddef>
#include <cstdint>

#include "fuzz_store.h"
#include "persistence/host_chunk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzStore store;
    static FuzzCodec codec(store);
    store.restore();
    persistence::readHostChunk({data, size}, store, codec);
    return 0;
}
