// Without a window system the kit makes no frames: the editor claims no window to hosts, and a
// host that opens it anyway, inside a window of its own or without one, is refused. Programs that
// draw the editor into pictures install a headless factory of their own.
#include "gui/core/platform_factory.h"
#include "headless_platform_factory.h"

namespace {

class WindowlessPlatformFactory final : public HeadlessPlatformFactory {
public:
    IPlatformFrame* createFrame(IPlatformFrameCallback*, const CRect&, void*) override { return nullptr; }
};

}  // namespace

IPlatformFactory& defaultPlatformFactory()
{
    static WindowlessPlatformFactory factory;
    return factory;
}
