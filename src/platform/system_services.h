// The real services of the system we run on, one process-wide instance each, made on first use.
#pragma once

#include "platform/services.h"

namespace platform {

Registry& systemRegistry();
Clock& systemClock();
Sleeper& systemSleeper();
MessageSink& systemMessageSink();
ShellOpener& systemShellOpener();
TraceSink& systemTraceSink();

}  // namespace platform
