// The product's effect as a host builds it, with its editor window opened through the dispatcher
// on the headless kit (which needs no real host window).
#pragma once

#include <string>
#include <vector>

#include "editor/frame/edit_state_frame.h"
#include "editor/window/product_editor.h"
#include "gui/platform/headless/headless_frame.h"
#include "gui/platform/headless/headless_platform_factory.h"
#include "product_fixture.h"
#include "window/decoded_once_pictures.h"

class EditorWindowFixture : public ProductFixture {
public:
    EditorWindowFixture() { setPlatformFactory(&windows); }
    ~EditorWindowFixture()
    {
        destroy();
        setPlatformFactory(nullptr);
    }

    // The window loads its pictures decoded once for the whole program: these tests open windows by
    // the hundred. Tests that count or record the pictures set a source of their own after this.
    ZeqNimbar& build()
    {
        ZeqNimbar& built = ProductFixture::build();
        productEditor().setImageSource(&picturesDecodedOnce());
        return built;
    }
    ZeqNimbarEditor& productEditor() { return static_cast<ZeqNimbarEditor&>(editor()); }
    bool openWindow() { return dispatch(effEditOpen, 0, 0, &hostWindow) == 1; }
    void closeWindow() { dispatch(effEditClose, 0, 0, nullptr); }
    NewFrame* frame() { return productEditor().getEditFrame(); }
    // Leaves the central display in this view and page, as the graph button and the page arrows
    // do; the next open shows them. False when the display did not take them.
    bool leaveDisplayIn(float graphMode, int8_t page)
    {
        auto& display = const_cast<CentralDisplayView&>(productEditor().centralDisplay());
        display.setEditPage(page);
        display.setGraphMode(graphMode);
        return display.editPage() == page && display.graphMode() == graphMode;
    }
    HeadlessFrame& window() { return *HeadlessFrame::of(frame()); }

    // The edit brackets the host received, as "begin 24" and "end 24".
    std::vector<std::string> hostBrackets() const
    {
        std::vector<std::string> brackets;
        for (const HostCall& call : host.calls()) {
            if (call.opcode == audioMasterBeginEdit)
                brackets.push_back("begin " + std::to_string(call.index));
            else if (call.opcode == audioMasterEndEdit)
                brackets.push_back("end " + std::to_string(call.index));
        }
        return brackets;
    }

    HeadlessPlatformFactory windows;
    int hostWindow = 0;  // stands for the host's window, which a headless frame does not need
};
