// The host chunk as effSetChunk hands it over: any bytes, any length. A refused chunk must leave
// the store exactly as it was.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "persistence/host_chunk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzRun& run = freshRun();
    const persistence::HostChunkAnswer answer = persistence::readHostChunk({data, size}, run.store, run.codec);
    if (answer.code != 0 && run.store.changed())
        __builtin_trap();
    return 0;
}
