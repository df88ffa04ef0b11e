#include "stderr_trace_sink.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system_services.h"

namespace platform {

bool StderrTraceSink::requestedBy(const char* switchValue)
{
    return switchValue && switchValue[0] != '\0' && std::strcmp(switchValue, "0") != 0;
}

// stderr is unbuffered, so each write reaches the stream whole and at once.
void StderrTraceSink::write(std::string_view text)
{
    if (enabled)
        std::fwrite(text.data(), 1, text.size(), stderr);
}

TraceSink& systemTraceSink()
{
#ifdef _WIN32
    static StderrTraceSink sink(true);
#else
    static StderrTraceSink sink(StderrTraceSink::requestedBy(std::getenv(kTraceSwitch)));
#endif
    return sink;
}

}  // namespace platform
