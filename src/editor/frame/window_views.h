// Every control the window's open made, and which of them the frame shows now. The editor holds
// one reference on each for as long as the window is open and the frame one more on those it
// shows, so a control taken out of the frame (a hidden page's bars, the other view's controls)
// stays alive, and closing releases each exactly once.
#pragma once

#include <cstddef>
#include <vector>

class CFrame;
class CView;

class WindowViews {
public:
    // Takes the reference the control was made with.
    template <class View>
    View* keep(View* view)
    {
        own(view);
        return view;
    }
    // Puts a kept view at the end of the frame's order; nothing when it is there already.
    void show(CFrame* frame, CView* view);
    // Takes a view out of the frame and keeps it.
    void hide(CFrame* frame, CView* view);
    bool isShown(const CFrame* frame, const CView* view) const;
    // Takes every view out of the frame, then lets go of the kept ones.
    void releaseAll(CFrame* frame);
    size_t size() const { return views.size(); }

private:
    void own(CView* view);
    std::vector<CView*> views;
};
