/*
 * Holds the headless text box's content with a byte-offset selection and edits it the way the
 * native box does, stepping over whole UTF-8 sequences. On creation it takes its text and size
 * from the kit callback and registers itself in the frame's slot. It clears that slot on
 * destruction only if the slot still holds this box. Return, keyboard loss and Tab all go back
 * through the callback.
 */
#include "headless_text_edit.h"

#include <algorithm>
#include <cstring>

// With the anchor at 0 and the caret at the end, the whole text is selected when the box opens.
HeadlessTextEdit::HeadlessTextEdit(IPlatformTextEditCallback* owner, HeadlessTextEdit** slot)
    : callback(owner), activeSlot(slot), content(owner->platformGetText()), rect(owner->platformGetSize()),
      caret(content.size())
{
    if (activeSlot)
        *activeSlot = this;
}

HeadlessTextEdit::~HeadlessTextEdit()
{
    // A newer box may have replaced this one in the slot, and its entry is left in place.
    if (activeSlot && *activeSlot == this)
        *activeSlot = nullptr;
}

bool HeadlessTextEdit::getText(char* text, int32_t maxSize)
{
    if (!text || maxSize <= 0)
        return false;
    // One byte is kept for the terminator. With "héllo" and maxSize 3, length starts at 2, which
    // falls inside é, so it backs off to 1 and the result is "h".
    size_t length = std::min(content.size(), static_cast<size_t>(maxSize - 1));
    // A cut text ends before the character that does not fit, never inside it.
    while (length > 0 && length < content.size() && (static_cast<unsigned char>(content[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(text, content.data(), length);
    text[length] = 0;
    return true;
}

bool HeadlessTextEdit::setText(const char* text)
{
    content = text ? text : "";
    // A text set from outside leaves the caret at its start, as in the native box.
    anchor = caret = 0;
    return true;
}

bool HeadlessTextEdit::typeCharacter(char character)
{
    // The selection can run in either direction, so its ends are ordered first.
    const size_t from = std::min(anchor, caret);
    const size_t to = std::max(anchor, caret);
    // The native box holds at most 255 characters.
    if (content.size() - (to - from) >= 255)
        return true;
    content.replace(from, to - from, 1, character);
    anchor = caret = from + 1;
    return true;
}

bool HeadlessTextEdit::pressEditingKey(uint8_t virtualKey)
{
    switch (virtualKey) {
    case VKEY_BACK:
    case VKEY_DELETE:
        // A selection is deleted whole; otherwise Backspace removes the sequence before the caret
        // and Delete removes the one after it.
        if (anchor != caret)
            erase(std::min(anchor, caret), std::max(anchor, caret));
        else if (virtualKey == VKEY_BACK)
            erase(previousCharacter(caret), caret);
        else
            erase(caret, nextCharacter(caret));
        return true;
    case VKEY_LEFT: anchor = caret = previousCharacter(caret); return true;
    case VKEY_RIGHT: anchor = caret = nextCharacter(caret); return true;
    case VKEY_HOME: anchor = caret = 0; return true;
    case VKEY_END: anchor = caret = content.size(); return true;
    // Any other key is not an editing key, and false leaves it to the caller.
    default: return false;
    }
}

size_t HeadlessTextEdit::previousCharacter(size_t at) const
{
    if (at == 0)
        return 0;
    --at;
    // This walks back over continuation bytes (10xxxxxx) to the lead byte of the previous
    // character.
    while (at > 0 && (static_cast<unsigned char>(content[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

size_t HeadlessTextEdit::nextCharacter(size_t at) const
{
    if (at >= content.size())
        return content.size();
    ++at;
    // This skips forward past the current lead byte and its continuation bytes.
    while (at < content.size() && (static_cast<unsigned char>(content[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

void HeadlessTextEdit::erase(size_t from, size_t to)
{
    // At either end of the text from equals to, so nothing is erased and only the selection
    // collapses.
    content.erase(from, to - from);
    anchor = caret = from;
}

bool HeadlessTextEdit::pressTab(bool shift)
{
    VstKeyCode key;
    // The Tab is sent to the frame as a key-down, with Shift as its modifier when asked.
    key.virt = VKEY_TAB;
    key.modifier = shift ? MODIFIER_SHIFT : 0;
    return callback->platformOnKeyDown(key);
}
