#include "headless_text_edit.h"

#include <algorithm>
#include <cstring>

HeadlessTextEdit::HeadlessTextEdit(IPlatformTextEditCallback* owner, HeadlessTextEdit** slot)
    : callback(owner), activeSlot(slot), content(owner->platformGetText()), rect(owner->platformGetSize())
{
    if (activeSlot)
        *activeSlot = this;
}

HeadlessTextEdit::~HeadlessTextEdit()
{
    if (activeSlot && *activeSlot == this)
        *activeSlot = nullptr;
}

bool HeadlessTextEdit::getText(char* text, int32_t maxSize)
{
    if (!text || maxSize <= 0)
        return false;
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
    return true;
}

bool HeadlessTextEdit::typeCharacter(char character)
{
    if (allSelected)
        content.clear();
    allSelected = false;
    // The native box holds at most 255 characters.
    if (content.size() < 255)
        content.push_back(character);
    return true;
}

bool HeadlessTextEdit::pressTab(bool shift)
{
    VstKeyCode key;
    key.virt = VKEY_TAB;
    key.modifier = shift ? MODIFIER_SHIFT : 0;
    return callback->platformOnKeyDown(key);
}
