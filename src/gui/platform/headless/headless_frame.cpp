/*
 * Invalidations collect into one pending rectangle, and paint() hands that rectangle to the kit
 * callback, which draws into the frame's picture. Each injected input method records the pointer
 * state and then forwards the event to the same callback. The pop-up menu records what it would
 * show and answers with the choice set beforehand. Text boxes register themselves in the frame's
 * textEdit slot, so a focus change can take their keyboard away.
 */
#include "headless_frame.h"

#include "gui/controls/coption_menu.h"
#include "gui/core/cframe.h"
#include "gui/core/iplatform_option_menu.h"
#include "gui/image/cdraw_context.h"
#include "headless_text_edit.h"

class HeadlessFrame::OptionMenu : public IPlatformOptionMenu {
public:
    explicit OptionMenu(HeadlessFrame& owner) : frame(owner) {}

    // Each pop-up overwrites the frame's last record, adds to its count and uses up the scripted
    // choice, so a test sets a choice before every pop-up it expects.
    PlatformOptionMenuResult popup(COptionMenu* menu) override
    {
        HeadlessPopupRecord record;
        record.where = menu->getPopupPoint();
        record.itemsPerColumn = menu->getNbItemsPerColumn();
        for (int32_t i = 0; i < menu->getNbEntries(); ++i)
            record.titles.emplace_back(menu->getEntry(i)->isSeparator() ? "-" : menu->getEntry(i)->getTitle());
        // The checked index is recorded only for check-style menus; for any other menu it stays
        // -1.
        if (menu->getStyle() & kCheckStyle)
            record.checkedIndex = menu->getCurrentIndex(true);
        frame.popupRecord = record;
        ++frame.popups;
        const int32_t choice = frame.nextMenuChoice;
        // The choice is reset to -1, so a later pop-up without a new choice reads as dismissed.
        frame.nextMenuChoice = -1;
        return {menu, choice};
    }

private:
    HeadlessFrame& frame;
};

// The bounds start at the origin whatever the given rectangle's position, and the picture has the
// same size, fully transparent.
HeadlessFrame::HeadlessFrame(IPlatformFrameCallback* owner, const CRect& size)
    : callback(owner),
      bounds(0, 0, size.getWidth(), size.getHeight()),
      picture(static_cast<int32_t>(size.getWidth()), static_cast<int32_t>(size.getHeight()))
{
}

HeadlessFrame::~HeadlessFrame() = default;

HeadlessFrame* HeadlessFrame::of(const CFrame* frame)
{
    return frame ? dynamic_cast<HeadlessFrame*>(frame->getPlatformFrame()) : nullptr;
}

void HeadlessFrame::invalidRect(const CRect& rect)
{
    CRect area = rect;
    // The area is clipped to the frame first, so an area outside it adds nothing. Uniting then
    // grows the pending area to cover both; for example, (0,0,10,10) and (20,20,30,30) give
    // (0,0,30,30).
    area.bound(bounds);
    pending.unite(area);
}

bool HeadlessFrame::paint()
{
    if (pending.isEmpty())
        return false;
    // The pending area is cleared before drawing, so invalidations made during the draw wait for
    // the next paint instead of being wiped.
    const CRect area = pending;
    pending = CRect();
    // The context covers the whole picture, while the callback is told to redraw only the dirty
    // area.
    CDrawContext context(picture, bounds);
    callback->platformDrawRect(&context, area);
    return true;
}

const PixelImage& HeadlessFrame::render()
{
    // Marking the whole frame dirty makes sure the paint always draws.
    pending = bounds;
    paint();
    return picture;
}

bool HeadlessFrame::getCurrentMousePosition(CPoint& where) const
{
    where = mousePosition;
    return true;
}

bool HeadlessFrame::getCurrentMouseButtons(CButtonState& buttons) const
{
    buttons = CButtonState(mouseButtons);
    return true;
}

void HeadlessFrame::takeKeyboardFocus()
{
    ++focusTakes;
    // Notifying the open text box ends its editing, as a native box loses the keyboard when focus
    // moves.
    if (textEdit)
        textEdit->loseKeyboard();
}

IPlatformTextEdit* HeadlessFrame::createPlatformTextEdit(IPlatformTextEditCallback* edit)
{
    // The new box stores itself in textEdit; while text edits are turned off, the kit gets no box.
    return textEditsAvailable ? new HeadlessTextEdit(edit, &textEdit) : nullptr;
}

IPlatformOptionMenu* HeadlessFrame::createPlatformOptionMenu()
{
    return new OptionMenu(*this);
}

void HeadlessFrame::setMouseState(const CPoint& where, int32_t buttons)
{
    mousePosition = where;
    mouseButtons = buttons;
}

CMouseEventResult HeadlessFrame::mouseDown(const CPoint& where, int32_t buttons)
{
    setMouseState(where, buttons);
    CPoint point = where;
    return callback->platformOnMouseDown(point, CButtonState(buttons));
}

CMouseEventResult HeadlessFrame::mouseMove(const CPoint& where, int32_t buttons)
{
    setMouseState(where, buttons);
    CPoint point = where;
    return callback->platformOnMouseMoved(point, CButtonState(buttons));
}

CMouseEventResult HeadlessFrame::mouseUp(const CPoint& where, int32_t buttons)
{
    // As on a real system, the released button no longer reads as held, while the report names it.
    setMouseState(where, buttons & ~(kLButton | kMButton | kRButton));
    // The callback receives the full button set given, including the released button.
    CPoint point = where;
    return callback->platformOnMouseUp(point, CButtonState(buttons));
}

CMouseEventResult HeadlessFrame::mouseExit()
{
    // No position is passed in, so the last injected position is reported.
    CPoint point = mousePosition;
    return callback->platformOnMouseExited(point, CButtonState(mouseButtons));
}

bool HeadlessFrame::wheel(const CPoint& where, float distance, int32_t modifiers, CMouseWheelAxis axis)
{
    // A wheel event moves the pointer but keeps the held buttons; its modifiers travel as the
    // button state.
    setMouseState(where, mouseButtons);
    return callback->platformOnMouseWheel(where, axis, distance, CButtonState(modifiers));
}

bool HeadlessFrame::keyDown(uint8_t virt, uint8_t modifier, int32_t character)
{
    // The key code's fields are filled in the order character, virtual key, modifier.
    VstKeyCode key{character, virt, modifier};
    return callback->platformOnKeyDown(key);
}

bool HeadlessFrame::keyUp(uint8_t virt, uint8_t modifier, int32_t character)
{
    VstKeyCode key{character, virt, modifier};
    return callback->platformOnKeyUp(key);
}
