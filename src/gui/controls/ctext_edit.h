// A text label the user can edit: focusing it lays the platform's text box over it; losing the
// focus takes the box's text back and reports it when it changed. Return ends the edit,
// Escape ends it with the field's text put back, so nothing is reported; characters and editing
// keys a host passes on go into the box. The text holds at most 255 bytes of UTF-8.
#pragma once

#include <string>

#include "ctext_label.h"
#include "gui/core/iplatform_text_edit.h"

class CTextEdit : public CTextLabel, public IPlatformTextEditCallback {
public:
    static constexpr int32_t kMaxTextBytes = 255;
    static const char* const kMsgLooseFocus;

    CTextEdit(const CRect& size, CControlListener* listener, int32_t tag, const char* text = nullptr,
              CBitmap* background = nullptr, int32_t style = 0);
    CTextEdit(const CTextEdit& other);
    ~CTextEdit() override;

    void setText(const char* text) override;
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    void takeFocus() override;
    void looseFocus() override;

    IPlatformTextEdit* getPlatformTextEdit() const { return platformControl; }
    bool wasReturnPressed() const { return bWasReturnPressed; }

    CColor platformGetBackColor() const override { return backColor; }
    CColor platformGetFontColor() const override { return fontColor; }
    CFontDesc* platformGetFont() const override { return fontID; }
    CHoriTxtAlign platformGetHoriTxtAlign() const override { return horiTxtAlign; }
    const char* platformGetText() const override { return text.c_str(); }
    CRect platformGetSize() const override { return size; }
    CRect platformGetVisibleSize() const override;
    void platformLooseFocus(bool returnPressed) override;
    bool platformOnKeyDown(VstKeyCode& key) override;

    CLASS_METHODS(CTextEdit, CTextLabel)

protected:
    // Takes the text typed into the box; reports inside an edit bracket when it differs.
    void takeText(const char* typed);

    IPlatformTextEdit* platformControl = nullptr;
    bool bWasReturnPressed = false;
};
