// A frame's window without a window system: it paints into an RGBA picture when asked, takes
// injected mouse, wheel and key input, and answers pop-up menus with a scripted choice.
#pragma once

#include <string>
#include <vector>

#include "gui/core/iplatform_frame.h"
#include "gui/core/iplatform_frame_callback.h"
#include "gui/image/pixel_image.h"

class CFrame;
class HeadlessTextEdit;

// What the last pop-up showed.
struct HeadlessPopupRecord {
    CPoint where;
    std::vector<std::string> titles;
    int32_t checkedIndex = -1;
    int32_t itemsPerColumn = -1;
};

class HeadlessFrame : public IPlatformFrame {
public:
    HeadlessFrame(IPlatformFrameCallback* callback, const CRect& size);
    ~HeadlessFrame() override;

    // The back end of a kit frame, when it is a headless one.
    static HeadlessFrame* of(const CFrame* frame);

    void invalidRect(const CRect& rect) override;
    bool getCurrentMousePosition(CPoint& where) const override;
    bool getCurrentMouseButtons(CButtonState& buttons) const override;
    void* getPlatformRepresentation() const override { return nullptr; }
    // Counts the focus changes; an open text box loses the keyboard as a native one would.
    void takeKeyboardFocus() override;
    IPlatformTextEdit* createPlatformTextEdit(IPlatformTextEditCallback* textEdit) override;
    IPlatformOptionMenu* createPlatformOptionMenu() override;

    // Repaints the area invalidated since the last paint; answers whether there was one.
    bool paint();
    // Repaints everything.
    const PixelImage& render();
    const PixelImage& image() const { return picture; }
    const CRect& pendingArea() const { return pending; }

    CMouseEventResult mouseDown(const CPoint& where, int32_t buttons);
    CMouseEventResult mouseMove(const CPoint& where, int32_t buttons = 0);
    CMouseEventResult mouseUp(const CPoint& where, int32_t buttons = 0);
    CMouseEventResult mouseExit();
    bool wheel(const CPoint& where, float distance, int32_t modifiers = 0,
               CMouseWheelAxis axis = kMouseWheelAxisY);
    bool keyDown(uint8_t virt, uint8_t modifier = 0, int32_t character = 0);
    bool keyUp(uint8_t virt, uint8_t modifier = 0, int32_t character = 0);
    // The pointer state the frame reads, without sending an event.
    void setMouseState(const CPoint& where, int32_t buttons);

    HeadlessTextEdit* activeTextEdit() const { return textEdit; }
    // While false, no text box can be made, as when the window system refuses one.
    void setTextEditsAvailable(bool available) { textEditsAvailable = available; }
    // How often the frame's window took the keyboard.
    int32_t keyboardFocusCount() const { return focusTakes; }
    // The entry the next pop-up answers with (-1: dismissed).
    void setNextMenuChoice(int32_t index) { nextMenuChoice = index; }
    const HeadlessPopupRecord& lastPopup() const { return popupRecord; }
    int32_t popupCount() const { return popups; }

private:
    class OptionMenu;

    IPlatformFrameCallback* callback;
    CRect bounds;
    PixelImage picture;
    CRect pending;
    CPoint mousePosition;
    int32_t mouseButtons = 0;
    HeadlessTextEdit* textEdit = nullptr;
    bool textEditsAvailable = true;
    int32_t nextMenuChoice = -1;
    HeadlessPopupRecord popupRecord;
    int32_t popups = 0;
    int32_t focusTakes = 0;
};
