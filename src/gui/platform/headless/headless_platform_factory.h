// The headless back end: frames that paint into pictures, timers on a test clock and file
// dialogs that answer from a script.
#pragma once

#include <string>
#include <vector>

#include "gui/core/cnew_file_selector.h"
#include "gui/core/platform_factory.h"
#include "headless_timer_queue.h"

class HeadlessPlatformFactory : public IPlatformFactory {
public:
    IPlatformFrame* createFrame(IPlatformFrameCallback* frame, const CRect& size, void* parent) override;
    IPlatformTimer* createTimer(IPlatformTimerCallback* timer) override;
    IPlatformFileSelector* createFileSelector(void* parentWindow) override;
    bool makesWindows() const override { return false; }

    HeadlessTimerQueue& timers() { return timerQueue; }
    // The next dialog confirms with these paths, or is cancelled when confirmed is false.
    void setNextFileSelection(bool confirmed, std::vector<std::string> paths = {});
    const FileSelectorRequest& lastFileRequest() const { return lastRequest; }
    int32_t fileDialogCount() const { return dialogs; }

private:
    class FileSelector;

    HeadlessTimerQueue timerQueue;
    bool nextConfirmed = false;
    std::vector<std::string> nextPaths;
    FileSelectorRequest lastRequest;
    int32_t dialogs = 0;
};
