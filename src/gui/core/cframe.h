// The editor's window: an ordered list of views drawn in insertion order (later ones on top),
// mouse, wheel and key dispatch with hover, capture and keyboard focus, idle redraw of dirty
// views, and the edit brackets on their way to the editor.
#pragma once

#include <vector>

#include "cview.h"
#include "gui/image/ccolor.h"
#include "iplatform_frame_callback.h"
#include "vstgui_editor_interface.h"

class IPlatformFrame;

class CFrame : public CView, public IPlatformFrameCallback {
public:
    // Opens the frame's own window inside systemWindow through the platform factory.
    CFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor);
    ~CFrame() override;
    CFrame(const CFrame&) = delete;
    CFrame& operator=(const CFrame&) = delete;

    // Removes and releases every view, closes the window and drops the frame's own reference.
    virtual void close();

    // Takes over the caller's reference; adding a view already present does nothing.
    virtual bool addView(CView* view);
    // Removing an absent view does nothing.
    virtual bool removeView(CView* view, bool withForget = true);
    virtual bool removeAll(bool withForget = true);
    bool isChild(const CView* view) const;
    int32_t getNbViews() const { return static_cast<int32_t>(views.size()); }
    CView* getView(int32_t index) const;
    // The topmost visible child whose rectangle holds the point, edges included.
    CView* getViewAt(const CPoint& where, bool deep = false) const;

    virtual bool setFocusView(CView* view);
    CView* getFocusView() const { return focusView; }
    // Moves the focus to the next (or previous) view that wants it, wrapping.
    virtual bool advanceNextFocusView(CView* from, bool reverse = false);

    // Asks every dirty view to be repainted.
    virtual void idle();
    virtual void doIdleStuff();
    void invalid() override { invalidRect(size); }
    void invalidRect(const CRect& rect) override;
    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    void draw(CDrawContext* context) override { drawRect(context, size); }
    void setBackgroundColor(const CColor& color) { backgroundColor = color; }

    bool getCurrentMouseLocation(CPoint& where) const;
    CButtonState getCurrentMouseButtons() const;

    virtual void beginEdit(int32_t tag);
    virtual void endEdit(int32_t tag);
    int32_t getKnobMode() const;
    VSTGUIEditorInterface* getEditor() const { return editor; }
    IPlatformFrame* getPlatformFrame() const { return platformFrame; }
    // The frame's own native window (an HWND on Windows), or null.
    void* getSystemWindow() const;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;
    using CView::onWheel;
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    int32_t onKeyUp(VstKeyCode& keyCode) override;

    void platformDrawRect(CDrawContext* context, const CRect& rect) override;
    CMouseEventResult platformOnMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult platformOnMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult platformOnMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult platformOnMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                              const CButtonState& buttons) override;
    bool platformOnKeyDown(VstKeyCode& key) override;
    bool platformOnKeyUp(VstKeyCode& key) override;

    bool isTypeOf(const char* name) const override
    {
        return std::strcmp(name, "CFrame") == 0 || CView::isTypeOf(name);
    }
    CBaseObject* newCopy() const override { return nullptr; }

private:
    CView* topmostViewAt(const CPoint& where, const CButtonState& buttons) const;
    void setMouseDownView(CView* view);
    // Sends exit to the view the pointer left, then enter to the one it reached.
    void updateMouseOver(const CPoint& where, const CButtonState& buttons);
    void dropViewReferences(CView* view);

    VSTGUIEditorInterface* editor;
    IPlatformFrame* platformFrame = nullptr;
    std::vector<CView*> views;
    // Each holds a reference while set, so a view released meanwhile stays valid.
    CView* focusView = nullptr;
    CView* mouseDownView = nullptr;
    CView* mouseOverView = nullptr;
    CColor backgroundColor = kBlackCColor;
};
