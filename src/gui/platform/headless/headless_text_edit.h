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
    // As the native box: the first character replaces the whole text, which the box opens with
    // selected; the others follow at the end.
    bool typeCharacter(char character) override;
    bool updateSize() override { return false; }

    const std::string& text() const { return content; }
    const CRect& boxRect() const { return rect; }
    void type(const std::string& text)
    {
        content = text;
        allSelected = false;
    }
    void pressReturn() { callback->platformLooseFocus(true); }
    void loseKeyboard() { callback->platformLooseFocus(false); }
    // Tab is offered to the frame; answers whether it took it.
    bool pressTab(bool shift);

private:
    IPlatformTextEditCallback* callback;
    HeadlessTextEdit** activeSlot;
    std::string content;
    CRect rect;
    bool allSelected = true;
};
