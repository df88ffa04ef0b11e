/*
 * Makes frames that paint into pictures, timers owned by the factory's timer queue, and file
 * selectors that answer from a one-shot script set by setNextFileSelection.
 */
#include "headless_platform_factory.h"

#include "gui/core/iplatform_file_selector.h"
#include "headless_frame.h"

class HeadlessPlatformFactory::FileSelector : public IPlatformFileSelector {
public:
    explicit FileSelector(HeadlessPlatformFactory& owner) : factory(owner) {}

    // Every run records the request and counts a dialog. The scripted answer is used once and then
    // reset to cancelled, so a second dialog without a new script is cancelled and leaves selected
    // untouched.
    bool run(const FileSelectorRequest& request, std::vector<std::string>& selected) override
    {
        factory.lastRequest = request;
        ++factory.dialogs;
        const bool confirmed = factory.nextConfirmed;
        if (confirmed)
            selected = factory.nextPaths;
        factory.nextConfirmed = false;
        factory.nextPaths.clear();
        return confirmed;
    }

private:
    HeadlessPlatformFactory& factory;
};

IPlatformFrame* HeadlessPlatformFactory::createFrame(IPlatformFrameCallback* frame, const CRect& size, void*)
{
    // The parent handle is ignored because a headless frame has no window to attach to.
    return new HeadlessFrame(frame, size);
}

IPlatformTimer* HeadlessPlatformFactory::createTimer(IPlatformTimerCallback* timer)
{
    // The timers belong to the queue, so they fire only when its clock is advanced.
    return timerQueue.createTimer(timer);
}

IPlatformFileSelector* HeadlessPlatformFactory::createFileSelector(void*)
{
    return new FileSelector(*this);
}

void HeadlessPlatformFactory::setNextFileSelection(bool confirmed, std::vector<std::string> paths)
{
    nextConfirmed = confirmed;
    nextPaths = std::move(paths);
}
