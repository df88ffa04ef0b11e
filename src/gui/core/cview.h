// A rectangle of the frame that draws itself and may take mouse, wheel and key events.
// Views live directly in the frame, whose coordinates are also theirs.
#pragma once

#include "cbutton_state.h"
#include "gui/image/cbase_object.h"
#include "gui/image/crect.h"
#include "vst/vst_key_code.h"

class CBitmap;
class CDrawContext;
class CFrame;

class CView : public CBaseObject {
public:
    explicit CView(const CRect& size);
    CView(const CView& other);
    ~CView() override;
    CView& operator=(const CView&) = delete;

    virtual void draw(CDrawContext* context);
    // The frame calls this with the part of the view it repaints, already clipped to it.
    virtual void drawRect(CDrawContext* context, const CRect& updateRect);

    virtual void setDirty(bool state = true) { dirty = state; }
    virtual bool isDirty() const { return dirty; }
    // Marks the view clean and asks the frame to repaint its rectangle.
    virtual void invalid();
    virtual void invalidRect(const CRect& rect);

    virtual CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons);
    virtual bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons);
    // A horizontal movement reaches the one-axis form with its distance negated.
    virtual bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                         const CButtonState& buttons);
    // Answers 1 when the key was used, -1 when not.
    virtual int32_t onKeyDown(VstKeyCode& keyCode);
    virtual int32_t onKeyUp(VstKeyCode& keyCode);
    virtual bool hitTest(const CPoint& where, const CButtonState& buttons);

    virtual void takeFocus() {}
    virtual void looseFocus() {}
    bool wantsFocus() const { return focusWanted; }
    void setWantsFocus(bool state) { focusWanted = state; }

    virtual void setViewSize(const CRect& rect, bool invalidate = true);
    const CRect& getViewSize() const { return size; }
    CRect& getViewSize(CRect& rect) const { return rect = size; }
    virtual void setMouseableArea(const CRect& rect) { mouseableArea = rect; }
    const CRect& getMouseableArea() const { return mouseableArea; }
    CCoord getWidth() const { return size.getWidth(); }
    CCoord getHeight() const { return size.getHeight(); }

    virtual void setMouseEnabled(bool state = true) { mouseEnabled = state; }
    bool getMouseEnabled() const { return mouseEnabled; }
    virtual void setTransparency(bool state) { transparent = state; }
    bool getTransparency() const { return transparent; }
    virtual void setVisible(bool state);
    bool isVisible() const { return visible; }

    virtual void setBackground(CBitmap* bitmap);
    CBitmap* getBackground() const { return background; }
    CBitmap* getDrawBackground() const { return background; }

    virtual void attached(CFrame* frame) { parentFrame = frame; }
    virtual void removed(CFrame*) { parentFrame = nullptr; }
    bool isAttached() const { return parentFrame != nullptr; }
    CFrame* getFrame() const { return parentFrame; }

    // Views sit directly in the frame, so frame and local coordinates are the same.
    CPoint& frameToLocal(CPoint& point) const { return point; }
    CPoint& localToFrame(CPoint& point) const { return point; }

    CLASS_METHODS(CView, CBaseObject)

protected:
    CRect size;
    CRect mouseableArea;
    CFrame* parentFrame = nullptr;
    CBitmap* background = nullptr;
    bool dirty = false;
    bool mouseEnabled = true;
    bool transparent = false;
    bool focusWanted = false;
    bool visible = true;
};
