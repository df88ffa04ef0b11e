// A headless frame with a recording editor and listener, and probes that count releases.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/core/ccontrol.h"
#include "gui/core/cframe.h"
#include "gui/platform/headless/headless_frame.h"
#include "gui/platform/headless/headless_platform_factory.h"

// Everything the kit tells the editor and the listener, in order ("begin 5", "value 5 1.00").
// A reported value as the logs write it: two decimals.
std::string valueText(float value);

// Collects log lines in the order they arrive; clear lets a test drop what its setup produced
// before the part it checks.
struct EventLog {
    std::vector<std::string> lines;
    void add(const std::string& line) { lines.push_back(line); }
    void clear() { lines.clear(); }
};

class RecordingEditor : public VSTGUIEditorInterface {
public:
    explicit RecordingEditor(EventLog& sink) : log(sink) {}
    // Frame-level edit calls carry a frame prefix, which tells them apart from the listener's
    // begin and end lines in the shared log.
    void beginEdit(int32_t index) override { log.add("frame begin " + std::to_string(index)); }
    void endEdit(int32_t index) override { log.add("frame end " + std::to_string(index)); }
    void doIdleStuff() override { log.add("idle"); }
    int32_t getKnobMode() const override { return knobMode; }
    void setFrame(CFrame* owned) { frame = owned; }
    // Returned by getKnobMode; a test can change it to set the mode the kit reads.
    int32_t knobMode = kLinearMode;

private:
    // Held by reference, so the log must outlive the editor.
    EventLog& log;
};

class RecordingListener : public CControlListener {
public:
    explicit RecordingListener(EventLog& sink) : log(sink) {}
    void valueChanged(CControl* control) override;
    int32_t controlModifierClicked(CControl* control, CButtonState buttons) override;
    void controlBeginEdit(CControl* control) override;
    void controlEndEdit(CControl* control) override;
    // The value controlModifierClicked returns for every modifier click.
    int32_t consumeModifierClicks = 0;

private:
    EventLog& log;
};

// Counts how many objects of a kind were released; shared by every probe that points at it.
struct ReleaseCounter {
    int released = 0;
};

// A plain view that logs each mouse, wheel, key and focus event it receives and counts its own
// destruction. With a null counter nothing is counted, and with a null log nothing is logged.
class ProbeView : public CView {
public:
    ProbeView(const CRect& size, ReleaseCounter* counter, EventLog* log = nullptr, std::string name = "")
        : CView(size), counter(counter), log(log), name(std::move(name))
    {
    }
    ~ProbeView() override
    {
        if (counter)
            ++counter->released;
    }
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    using CView::onWheel;
    int32_t onKeyDown(VstKeyCode& key) override;
    void takeFocus() override { record("takeFocus"); }
    void looseFocus() override { record("looseFocus"); }

    // What onMouseDown returns; a test changes it to answer a press differently.
    CMouseEventResult pressResult = kMouseEventHandled;
    // The buttons passed with the latest move, kept so a test can check what a drag reported.
    CButtonState lastMoveButtons;
    CMouseEventResult moveResult = kMouseEventHandled;
    // What onWheel returns: true unless a test sets it otherwise.
    bool takesWheel = true;
    // Run inside onMouseDown, e.g. to remove or re-add the view.
    std::function<void(ProbeView&)> onPress;

private:
    void record(const std::string& what);
    ReleaseCounter* counter;
    EventLog* log;
    std::string name;
};

class KitTest : public ::testing::Test {
protected:
    KitTest();
    ~KitTest() override;

    // The headless window behind the current frame, through which tests send input and render.
    HeadlessFrame& window() { return *HeadlessFrame::of(frame); }
    HeadlessTimerQueue& timers() { return factory.timers(); }

    HeadlessPlatformFactory factory;
    EventLog log;
    // Declared after log, so the log is constructed first and destroyed last, as the editor and
    // listener each keep a reference to it.
    RecordingEditor editor{log};
    RecordingListener listener{log};
    // Set by the constructor; a test that closes the frame itself sets it to nullptr.
    CFrame* frame = nullptr;
};
