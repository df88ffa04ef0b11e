// Without a window system the kit's frames are headless.
#include "gui/core/platform_factory.h"
#include "headless_platform_factory.h"

IPlatformFactory& defaultPlatformFactory()
{
    static HeadlessPlatformFactory factory;
    return factory;
}
