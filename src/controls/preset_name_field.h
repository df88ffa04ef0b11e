// The preset strip's name field. A press lays the platform's edit box over it; ending the edit
// (Return, Tab, the keyboard going elsewhere) hands the typed name back, and the field reports
// when it changed. While the box is open the field shows only its background, so the box,
// whose brush is painted from that background, blends into the window. Every wheel event
// reports too, on which the strip re-applies the shown name.
#pragma once

#include "gui/controls/ctext_edit.h"

class CZeqTextEdit : public CTextEdit {
public:
    CZeqTextEdit(const CRect& size, CControlListener* listener, int32_t tag, const char* text, CBitmap* background,
                 int32_t style, bool useArialFont);
    CZeqTextEdit(const CZeqTextEdit& other);
    ~CZeqTextEdit() override;

    void draw(CDrawContext* context) override;
    // Steps the value on a grid of wheelSteps values and always reports; answers true.
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CTextEdit::onWheel;
    void looseFocus() override;
    void takeFocus() override;
    // With a value-to-text function the text follows the value.
    void setValue(float value, bool updateSubListeners = false) override;
    // The edit box's font: "Arial" at the field font's size when asked for, else the field's.
    CFontDesc* platformGetFont() const override;

    virtual bool isEditing() const { return editing; }
    // Below 2 gives 2.
    virtual void setWheelSteps(int32_t steps);

    CLASS_METHODS(CZeqTextEdit, CTextEdit)

private:
    bool useArialFont;
    // From the focus (set before the box is built) until the focus goes.
    bool editing = false;
    int32_t wheelSteps = 2;
    // The box's font when useArialFont is set; its size follows the field's font.
    CFontDesc* arialFont;
};
