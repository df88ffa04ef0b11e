/*
 * Keeps an optional installed factory that overrides the back end's default until it is reset with
 * null.
 */
#include "platform_factory.h"

namespace {

IPlatformFactory* installedFactory = nullptr;

}  // namespace

IPlatformFactory& getPlatformFactory()
{
    return installedFactory ? *installedFactory : defaultPlatformFactory();
}

void setPlatformFactory(IPlatformFactory* factory)
{
    installedFactory = factory;
}
