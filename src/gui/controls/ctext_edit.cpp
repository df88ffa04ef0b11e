/*
 * A text label that edits its text in a platform text box while focused. takeFocus creates the
 * box. looseFocus reads the box's text, releases the box and tells the frame. If the text differs,
 * it is stored and reported inside an edit bracket. Stored text is cut to kMaxTextBytes at a UTF-8
 * boundary. While the box exists, keys routed here go to it: Return ends the edit, and Escape
 * first restores the stored text.
 */
#include "ctext_edit.h"

#include <cstring>

#include "gui/core/cframe.h"
#include "gui/core/iplatform_frame.h"

// Sent to the frame after the box has gone and any new text has been reported.
const char* const CTextEdit::kMsgLooseFocus = "text edit lost focus";

namespace {

// Cuts to at most maxBytes without splitting a UTF-8 sequence.
std::string cutUtf8(const char* text, size_t maxBytes)
{
    // With maxBytes 4, the 5 bytes 'a' 'b' 'c' 0xC3 0xA9 leave 0xA9 at position 4, a continuation
    // byte, so the cut falls back to 3 and gives "abc".
    std::string out(text);
    if (out.size() <= maxBytes)
        return out;
    size_t end = maxBytes;
    // out[end] exists here because the string is longer than maxBytes.
    while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80)
        --end;
    out.resize(end);
    return out;
}

}  // namespace

CTextEdit::CTextEdit(const CRect& rect, CControlListener* owner, int32_t controlTag, const char* initialText,
                     CBitmap* bitmap, int32_t editStyle)
    : CTextLabel(rect, nullptr, bitmap, editStyle)
{
    // The label base gets no listener, so the listener and tag are set here.
    listener = owner;
    tag = controlTag;
    setText(initialText);
    setWantsFocus(true);
    setDirty(false);
}

CTextEdit::CTextEdit(const CTextEdit& other) : CTextLabel(other), IPlatformTextEditCallback() {}

CTextEdit::~CTextEdit()
{
    if (platformControl)
        platformControl->forget();
}

void CTextEdit::setText(const char* newText)
{
    if (!newText) {
        // A null text goes to the label unchanged and is not cut.
        CTextLabel::setText(nullptr);
    } else {
        const std::string cut = cutUtf8(newText, kMaxTextBytes);
        CTextLabel::setText(cut.c_str());
    }
    // An open box is kept showing the same text as the field.
    if (platformControl)
        platformControl->setText(text.c_str());
}

void CTextEdit::draw(CDrawContext* context)
{
    // While editing, only the background is drawn because the box shows the text.
    if (platformControl) {
        drawBack(context);
        setDirty(false);
        return;
    }
    CTextLabel::draw(context);
}

CMouseEventResult CTextEdit::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    // A press only asks the frame for focus; the box itself is made in takeFocus.
    if (getFrame() && getFrame()->getFocusView() != this)
        getFrame()->setFocusView(this);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

int32_t CTextEdit::onKeyDown(VstKeyCode& keyCode)
{
    if (!platformControl)
        return -1;
    // A host that keeps the keyboard passes typed characters on as keys: they go into the box.
    const bool printable = keyCode.virt == 0 && keyCode.character >= 0x20 && keyCode.character < 0x7F;
    // Printable ASCII with no modifier but Shift goes into the box. The key counts as handled only
    // if the box took it.
    if (printable && (keyCode.modifier & ~MODIFIER_SHIFT) == 0)
        return platformControl->typeCharacter(static_cast<char>(keyCode.character)) ? 1 : -1;
    // Any other key with a modifier is left for others.
    if (keyCode.modifier != 0)
        return -1;
    // So are the keys that correct what was typed.
    switch (keyCode.virt) {
    case VKEY_BACK:
    case VKEY_DELETE:
    case VKEY_LEFT:
    case VKEY_RIGHT:
    case VKEY_HOME:
    case VKEY_END: return platformControl->pressEditingKey(keyCode.virt) ? 1 : -1;
    default: break;
    }
    if (keyCode.virt == VKEY_RETURN || keyCode.virt == VKEY_ENTER) {
        // The Return flag is recorded before focus is cleared, which ends the edit.
        bWasReturnPressed = true;
        if (getFrame())
            getFrame()->setFocusView(nullptr);
        return 1;
    }
    if (keyCode.virt == VKEY_ESCAPE) {
        // The field's own text: the one from before the edit, or the one a host set meanwhile,
        // which ending the edit must not report back as the user's.
        platformControl->setText(text.c_str());
        if (getFrame())
            getFrame()->setFocusView(nullptr);
        return 1;
    }
    return -1;
}

void CTextEdit::takeFocus()
{
    // One box at a time, and only with a platform frame.
    if (platformControl || !getFrame() || !getFrame()->getPlatformFrame())
        return;
    // Each edit starts with the Return flag cleared.
    bWasReturnPressed = false;
    platformControl = getFrame()->getPlatformFrame()->createPlatformTextEdit(this);
    invalid();
}

void CTextEdit::looseFocus()
{
    if (!platformControl)
        return;
    // Keeps the control referenced while the listener and the frame are told.
    const SharedPointerScope<CTextEdit> keep(this);
    IPlatformTextEdit* box = platformControl;
    // Cleared first, so setText inside takeText, or a second looseFocus, never reaches the box
    // being released.
    platformControl = nullptr;
    char typed[kMaxTextBytes + 1];
    // The buffer starts as the stored text, so if the box writes nothing, takeText sees no change.
    std::strncpy(typed, text.c_str(), kMaxTextBytes);
    typed[kMaxTextBytes] = 0;
    box->getText(typed, kMaxTextBytes);
    // Terminated again in case the box filled every byte.
    typed[kMaxTextBytes] = 0;
    // The box and its window go before the listener hears of the new text.
    box->forget();
    invalid();
    takeText(typed);
    if (getFrame())
        getFrame()->notify(this, kMsgLooseFocus);
}

void CTextEdit::takeText(const char* typed)
{
    // Unchanged text opens no bracket and reports nothing.
    if (text == typed)
        return;
    beginEdit();
    setText(typed);
    valueChanged();
    endEdit();
}

CRect CTextEdit::platformGetVisibleSize() const
{
    CRect visible = size;
    // The size is clipped to the frame's view, so the box covers only the visible part.
    if (getFrame())
        visible.bound(getFrame()->getViewSize());
    return visible;
}

void CTextEdit::platformLooseFocus(bool returnPressed)
{
    const SharedPointerScope<CTextEdit> keep(this);
    // If this control has focus, clearing the frame's focus ends the edit. Otherwise looseFocus is
    // called directly.
    bWasReturnPressed = returnPressed;
    if (getFrame() && getFrame()->getFocusView() == this)
        getFrame()->setFocusView(nullptr);
    else
        looseFocus();
}

bool CTextEdit::platformOnKeyDown(VstKeyCode& key)
{
    // Keys from the box go to the frame, and true means the frame handled the key (returned 1).
    return getFrame() && getFrame()->onKeyDown(key) == 1;
}
