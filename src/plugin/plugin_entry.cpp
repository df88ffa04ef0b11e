// The plug-in's only exports. "main" is the name older hosts look for.
#include "host_links.h"

#if defined(_WIN32)
#define ZEQ_EXPORT extern "C" __declspec(dllexport)
#else
#define ZEQ_EXPORT extern "C" __attribute__((visibility("default")))
#endif

ZEQ_EXPORT AEffect* VSTCALLBACK VSTPluginMain(audioMasterCallback audioMaster)
{
    return pluginMain(audioMaster);
}

#if !defined(_WIN32)
// C++ reserves the name main for the program entry, so the second export is an alias by symbol name.
ZEQ_EXPORT AEffect* VSTCALLBACK vstPluginMainAlias(audioMasterCallback audioMaster) __asm__("main");
AEffect* VSTCALLBACK vstPluginMainAlias(audioMasterCallback audioMaster)
{
    return pluginMain(audioMaster);
}
#endif
