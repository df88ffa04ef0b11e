// Without a window system the kit's frames are headless. A headless frame cannot live inside a
// host's window, so a frame asked for inside one gets no window and the editor does not open;
// frames of our own (no parent window) still draw into pictures.
#include "gui/core/platform_factory.h"
#include "headless_platform_factory.h"

namespace {

class WindowlessPlatformFactory final : public HeadlessPlatformFactory {
public:
    IPlatformFrame* createFrame(IPlatformFrameCallback* frame, const CRect& size, void* parent) override
    {
        return parent ? nullptr : HeadlessPlatformFactory::createFrame(frame, size, parent);
    }
};

}  // namespace

IPlatformFactory& defaultPlatformFactory()
{
    static WindowlessPlatformFactory factory;
    return factory;
}
