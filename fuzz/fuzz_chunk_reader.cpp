// The host chunk as effSetChunk hands it over: any bytes, any length.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "persistence/host_chunk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzRun& run = freshRun();
    persistence::readHostChunk({data, size}, run.store, run.codec);
    return 0;
}
