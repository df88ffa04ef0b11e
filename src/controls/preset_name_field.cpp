#include "preset_name_field.h"

#include <cmath>

#include "gui/image/cfont_desc.h"

CZeqTextEdit::CZeqTextEdit(const CRect& rect, CControlListener* owner, int32_t controlTag, const char* initialText,
                           CBitmap* bitmap, int32_t editStyle, bool arial)
    : CTextEdit(rect, owner, controlTag, initialText, bitmap, editStyle),
      useArialFont(arial),
      arialFont(arial ? new CFontDesc("Arial") : nullptr)
{
}

CZeqTextEdit::CZeqTextEdit(const CZeqTextEdit& other)
    : CTextEdit(other),
      useArialFont(other.useArialFont),
      wheelSteps(other.wheelSteps),
      arialFont(other.useArialFont ? new CFontDesc("Arial") : nullptr)
{
}

CZeqTextEdit::~CZeqTextEdit()
{
    if (arialFont)
        arialFont->forget();
}

void CZeqTextEdit::draw(CDrawContext* context)
{
    if (background)
        drawBack(context);
    if (!editing)
        drawText(context, getText());
    setDirty(false);
}

bool CZeqTextEdit::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    const double gaps = wheelSteps - 1.0;
    if (distance > 0.1f)
        value = static_cast<float>(value + 1.0 / gaps);
    if (distance < -0.1f)
        value = static_cast<float>(value - 1.0 / gaps);
    // Rounded in floating point, so a NaN value cannot break a conversion to an integer; adding
    // 0.0 turns -0 into 0, as whole-number truncation would.
    value = static_cast<float>((std::trunc(gaps * value + 0.5) + 0.0) / gaps);
    bounceValue();
    beginEdit();
    if (listener)
        listener->valueChanged(this);
    endEdit();
    return true;
}

void CZeqTextEdit::takeFocus()
{
    if (getPlatformTextEdit())
        return;
    // Set first: the box paints its brush from this field, which must then show no text.
    editing = true;
    CTextEdit::takeFocus();
    // Without a box the field stays shown and nothing is reported later.
    if (!getPlatformTextEdit())
        editing = false;
}

void CZeqTextEdit::looseFocus()
{
    editing = false;
    CTextEdit::looseFocus();
}

void CZeqTextEdit::setValue(float newValue, bool updateSubListeners)
{
    CTextEdit::setValue(newValue, updateSubListeners);
    if (!hasValueToStringProc())
        return;
    char shown[256] = {};
    valueToText(value, shown);
    setText(shown);
}

CFontDesc* CZeqTextEdit::platformGetFont() const
{
    if (!useArialFont)
        return getFont();
    arialFont->setSize(getFont()->getSize());
    return arialFont;
}

void CZeqTextEdit::setWheelSteps(int32_t steps)
{
    wheelSteps = steps < 2 ? 2 : steps;
}
