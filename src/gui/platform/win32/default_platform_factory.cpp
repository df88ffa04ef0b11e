// On Windows the kit's frames are windows.
#include "win32_platform_factory.h"

IPlatformFactory& defaultPlatformFactory()
{
    static Win32PlatformFactory factory;
    return factory;
}
