/*
 * Implements the shared test fixture. The listener turns each control callback into a log line
 * carrying the control's tag, and the probe view logs each event under its name and returns
 * whatever result the test set. KitTest installs the headless platform factory before making a 200
 * by 100 frame, and removes the factory only after closing that frame. All of these write into one
 * EventLog, so a test can assert the exact order in which the kit called them.
 */
#include "kit_fixture.h"

#include <cstdio>

#include "gui/core/platform_factory.h"

// Formats with two decimals, so 1 becomes 1.00 and 0.5 becomes 0.50.
std::string valueText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void RecordingListener::valueChanged(CControl* control)
{
    log.add("value " + std::to_string(control->getTag()) + " " + valueText(control->getValue()));
}

int32_t RecordingListener::controlModifierClicked(CControl* control, CButtonState buttons)
{
    log.add("modifier " + std::to_string(control->getTag()) + " " + std::to_string(static_cast<int32_t>(buttons)));
    // Returns whatever the test set in consumeModifierClicks, which is 0 unless changed.
    return consumeModifierClicks;
}

void RecordingListener::controlBeginEdit(CControl* control)
{
    log.add("begin " + std::to_string(control->getTag()));
}

void RecordingListener::controlEndEdit(CControl* control)
{
    log.add("end " + std::to_string(control->getTag()));
}

void ProbeView::record(const std::string& what)
{
    // A probe made without a log records nothing.
    if (log)
        log->add(name + " " + what);
}

CMouseEventResult ProbeView::onMouseDown(CPoint&, const CButtonState&)
{
    record("down");
    // onPress runs after the down is logged and before the preset result is returned, so anything
    // it logs comes after the down line.
    if (onPress)
        onPress(*this);
    return pressResult;
}

CMouseEventResult ProbeView::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    lastMoveButtons = buttons;
    // The x coordinate is logged truncated to a whole number.
    record("moved " + std::to_string(static_cast<int>(where.x)));
    return moveResult;
}

CMouseEventResult ProbeView::onMouseUp(CPoint&, const CButtonState&)
{
    record("up");
    return kMouseEventHandled;
}

CMouseEventResult ProbeView::onMouseEntered(CPoint&, const CButtonState&)
{
    record("entered");
    return kMouseEventHandled;
}

CMouseEventResult ProbeView::onMouseExited(CPoint&, const CButtonState&)
{
    record("exited");
    return kMouseEventHandled;
}

bool ProbeView::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    record("wheel " + valueText(distance));
    return takesWheel;
}

int32_t ProbeView::onKeyDown(VstKeyCode& key)
{
    record("key " + std::to_string(key.virt));
    // Tab returns -1 and every other key returns 1.
    return key.virt == VKEY_TAB ? -1 : 1;
}

KitTest::KitTest()
{
    setPlatformFactory(&factory);
    frame = new CFrame(CRect(0, 0, 200, 100), nullptr, &editor);
    editor.setFrame(frame);
}

KitTest::~KitTest()
{
    // A test that closed the frame itself sets frame to nullptr to skip this.
    if (frame)
        frame->close();
    setPlatformFactory(nullptr);
}
