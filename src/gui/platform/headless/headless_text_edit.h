// The headless stand-in for the native text box: holds the text and lets a test type, press
// Return or Tab, or take the keyboard away.
#pragma once

#include <string>

#include "gui/core/iplatform_text_edit.h"

class HeadlessTextEdit : public IPlatformTextEdit {
public:
    HeadlessTextEdit(IPlatformTextEditCallback* callback, HeadlessTextEdit** activeSlot);
    ~HeadlessTextEdit() override;

    bool getText(char* text, int32_t maxSize) override;
    bool setText(const char* text) override;
    // As the native box: typed over the selection (the whole text when the box opens) or at
    // the caret.
    bool typeCharacter(char character) override;
    // As the native box: Backspace and Delete take the selection or the character before or
    // after the caret; Left and Right move the caret one character from where it stands (the end
    // of the selection), Home and End to the ends; each leaves nothing selected.
    bool pressEditingKey(uint8_t virtualKey) override;
    bool updateSize() override { return false; }

    const std::string& text() const { return content; }
    const CRect& boxRect() const { return rect; }
    void type(const std::string& text)
    {
        content = text;
        anchor = caret = content.size();
    }
    void pressReturn() { callback->platformLooseFocus(true); }
    void loseKeyboard() { callback->platformLooseFocus(false); }
    // Tab is offered to the frame; answers whether it took it.
    bool pressTab(bool shift);

private:
    // Where the character before or after the caret begins, a whole UTF-8 sequence away.
    size_t previousCharacter(size_t at) const;
    size_t nextCharacter(size_t at) const;
    void erase(size_t from, size_t to);

    IPlatformTextEditCallback* callback;
    HeadlessTextEdit** activeSlot;
    std::string content;
    CRect rect;
    // The selection runs between the anchor and the caret, byte offsets into the content; the
    // box opens with all of it selected, the caret at the end.
    size_t anchor = 0;
    size_t caret = 0;
};
