// A view with a value in min..max, a tag, a default value and a listener. Changes made by the
// user are reported inside beginEdit/endEdit, which also reach the frame with the tag.
#pragma once

#include <vector>

#include "ccontrol_listener.h"
#include "cview.h"

class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* listener = nullptr, int32_t tag = 0,
             CBitmap* background = nullptr);
    CControl(const CControl& other);

    // Holds the value to min..max (NaN gives the minimum) and stores it; a change leaves the
    // control dirty until it is drawn. Sub-listeners hear of a change only when asked to.
    virtual void setValue(float value, bool updateSubListeners = false);
    float getValue() const { return value; }
    virtual void setMin(float newMin) { vmin = newMin; }
    float getMin() const { return vmin; }
    virtual void setMax(float newMax) { vmax = newMax; }
    float getMax() const { return vmax; }
    float getRange() const { return vmax - vmin; }
    float getValueNormalized() const;
    virtual void setValueNormalized(float normalized, bool updateSubListeners = false);
    virtual void setOldValue(float old) { oldValue = old; }
    float getOldValue() const { return oldValue; }
    virtual void setDefaultValue(float newDefault) { defaultValue = newDefault; }
    float getDefaultValue() const { return defaultValue; }
    virtual void setWheelInc(float increment) { wheelInc = increment; }
    float getWheelInc() const { return wheelInc; }
    // Holds the value to min..max.
    virtual void bounceValue();
    // Exactly the left button with Ctrl: restores the default, held to min..max, inside its own
    // edit bracket.
    virtual bool checkDefaultValue(CButtonState buttons);

    virtual void setTag(int32_t newTag);
    int32_t getTag() const { return tag; }
    virtual void setListener(CControlListener* newListener) { listener = newListener; }
    CControlListener* getListener() const { return listener; }
    void registerControlListener(CControlListener* subListener);
    void unregisterControlListener(CControlListener* subListener);

    // The listener's bracket first, then the frame's; brackets nested in one of the same control
    // reach neither.
    virtual void beginEdit();
    virtual void endEdit();
    // Whether a begin of edit still waits for its end (a control leaving the frame closes it).
    bool hasOpenEdit() const { return openEdits > 0; }
    // An edit still open ends while the frame is there to pass the end on: the editor may hide
    // the control or close the window in the middle of a drag.
    void removed(CFrame* parent) override;
    // Tells the listener and every sub-listener.
    virtual void valueChanged();
    // Lets the editor run its idle work now, e.g. while the mouse is held.
    void doIdleStuff();

    // Dirty while the value differs from the one last drawn, or while marked.
    void setDirty(bool state = true) override;
    bool isDirty() const override;

    CLASS_METHODS(CControl, CView)

protected:
    void notifySubListeners();

    CControlListener* listener = nullptr;
    std::vector<CControlListener*> subListeners;
    int32_t tag = 0;
    int32_t openEdits = 0;
    float value = 0.0f;
    float oldValue = 1.0f;
    float defaultValue = 0.5f;
    float vmin = 0.0f;
    float vmax = 1.0f;
    float wheelInc = 0.1f;
};
