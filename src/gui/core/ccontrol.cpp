#include "ccontrol.h"

#include <algorithm>
#include <cmath>

#include "cframe.h"

CControl::CControl(const CRect& rect, CControlListener* owner, int32_t controlTag, CBitmap* bitmap)
    : CView(rect), listener(owner), tag(controlTag)
{
    setBackground(bitmap);
    setDirty(false);
}

CControl::CControl(const CControl& other)
    : CView(other),
      listener(other.listener),
      subListeners(other.subListeners),
      tag(other.tag),
      value(other.value),
      oldValue(other.oldValue),
      defaultValue(other.defaultValue),
      vmin(other.vmin),
      vmax(other.vmax),
      wheelInc(other.wheelInc)
{
}

void CControl::setValue(float newValue, bool updateSubListeners)
{
    if (std::isnan(newValue) || newValue < vmin)
        newValue = vmin;
    else if (newValue > vmax)
        newValue = vmax;
    if (newValue == value)
        return;
    value = newValue;
    // Changed until drawn, whatever comes first: a gesture that takes the value back to the one
    // drawn last is still a change, and its report must reach the listener.
    setDirty(true);
    if (updateSubListeners)
        notifySubListeners();
}

float CControl::getValueNormalized() const
{
    const float range = getRange();
    return range == 0.0f ? 0.0f : (value - vmin) / range;
}

void CControl::setValueNormalized(float normalized, bool updateSubListeners)
{
    if (std::isnan(normalized))
        normalized = 0.0f;
    normalized = std::clamp(normalized, 0.0f, 1.0f);
    setValue(vmin + normalized * getRange(), updateSubListeners);
}

void CControl::bounceValue()
{
    if (std::isnan(value) || value < vmin)
        value = vmin;
    else if (value > vmax)
        value = vmax;
}

bool CControl::checkDefaultValue(CButtonState buttons)
{
    if (buttons != (kControl | kLButton))
        return false;
    beginEdit();
    // A default outside min..max (or NaN) would show a frame outside the control's strip.
    value = getDefaultValue();
    bounceValue();
    if (isDirty() && listener)
        listener->valueChanged(this);
    endEdit();
    return true;
}

void CControl::setTag(int32_t newTag)
{
    if (listener)
        listener->controlTagWillChange(this);
    tag = newTag;
    if (listener)
        listener->controlTagDidChange(this);
}

void CControl::registerControlListener(CControlListener* subListener)
{
    if (std::find(subListeners.begin(), subListeners.end(), subListener) == subListeners.end())
        subListeners.push_back(subListener);
}

void CControl::unregisterControlListener(CControlListener* subListener)
{
    std::erase(subListeners, subListener);
}

void CControl::beginEdit()
{
    // A bracket inside one already open (the default click's inside the press's) adds nothing:
    // the host would keep the parameter in edit after the outer end.
    if (openEdits++ > 0)
        return;
    if (listener)
        listener->controlBeginEdit(this);
    if (parentFrame)
        parentFrame->beginEdit(tag);
}

void CControl::endEdit()
{
    // Only the end of the outermost bracket is passed on; an end without a begin is not.
    if (openEdits == 0 || --openEdits > 0)
        return;
    if (listener)
        listener->controlEndEdit(this);
    if (parentFrame)
        parentFrame->endEdit(tag);
}

void CControl::removed(CFrame* parent)
{
    if (openEdits > 0) {
        openEdits = 1;
        endEdit();
    }
    CView::removed(parent);
}

void CControl::valueChanged()
{
    if (listener)
        listener->valueChanged(this);
    notifySubListeners();
}

void CControl::notifySubListeners()
{
    // A sub-listener may unregister itself while it is told.
    const std::vector<CControlListener*> toTell = subListeners;
    for (CControlListener* subListener : toTell)
        subListener->valueChanged(this);
}

void CControl::doIdleStuff()
{
    if (parentFrame)
        parentFrame->doIdleStuff();
}

void CControl::setDirty(bool state)
{
    CView::setDirty(state);
    if (state)
        oldValue = value != -1.0f ? -1.0f : 0.0f;
    else
        oldValue = value;
}

bool CControl::isDirty() const
{
    return oldValue != value || CView::isDirty();
}
