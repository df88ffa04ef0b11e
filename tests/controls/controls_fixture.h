// The product's controls in a headless frame: a listener of the editor's kind that records what
// it hears, and a catalogue of every class built on its real strip, for tests over all of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/cnew_control_listener.h"
#include "gui/image/cbitmap.h"
#include "kit_fixture.h"

class ProductListener : public CNewControlListener {
public:
    explicit ProductListener(EventLog& sink) : log(sink) {}
    void valueChanged(CControl* control) override;
    void controlBeginEdit(CControl* control) override;
    void controlEndEdit(CControl* control) override;
    // Runs after a report is logged, as the editor acts on one.
    std::function<void(CControl&)> whenValueChanged;

private:
    EventLog& log;
};

// A left click with Control held.
constexpr int32_t LC = kLButton | kControl;

// The log line of a reported value, as ProductListener writes it.
inline std::string report(int32_t tag, const char* value)
{
    return "value " + std::to_string(tag) + " " + value;
}

// Makes the bitmap of a resource id; the caller releases its reference after handing it over.
using StripMaker = std::function<CBitmap*(int32_t id)>;

struct ControlKind {
    std::string name;
    // The class names isTypeOf answers true for, most derived first.
    std::vector<std::string> typeNames;
    // The strip's resource id and frame size (0 for the controls without one), and its frame count.
    int32_t stripId;
    CCoord frameWidth;
    CCoord frameHeight;
    int32_t frames;
    bool hovers;
    // Draws one frame of its strip chosen by the value (the text lines index glyphs by text).
    bool framesByValue;
    std::function<CControl*(CNewControlListener* listener, int32_t tag, const CPoint& origin, const StripMaker& strips)>
        make;
    // The class's updateValue, or empty for classes without one.
    std::function<void(CControl& control, float value)> updateValue;
    // The value one wheel notch adds, and with Shift; 0 for classes that leave the wheel to the frame.
    float wheelStep;
    float shiftWheelStep;
    // Lets the editor run its idle work after every wheel event, reported or not.
    bool wheelRunsIdle = false;
    // The selectors' item count: a wheel notch moves one item; 0 for the other classes.
    int32_t wheelItems = 0;
    // How the editor shows a value on a class that draws it through setters of its own instead of
    // its value (the delay graph's position and level); empty for the others.
    std::function<void(CControl& control, float value)> showValue = {};
    // Shows its own hover picture and leaves the listener's hoverTag alone (the preset strip's).
    bool hoversPrivately = false;
    // Takes the wheel for a gesture of its own that its class's tests check (the preset rocker).
    bool wheelGesture = false;
    // Reports every wheel event, also where the value cannot move.
    bool wheelAlwaysReports = false;
};

const std::vector<ControlKind>& controlKinds();
// The kinds of the catalogue that a test applies to.
std::vector<ControlKind> kindsWhere(const std::function<bool(const ControlKind&)>& applies);
// Failures name the class, not the bytes of its catalogue entry.
void PrintTo(const ControlKind& kind, std::ostream* out);
std::string kindName(const ::testing::TestParamInfo<ControlKind>& info);
CBitmap* loadStrip(int32_t id);

class CZeqTextEdit;
// The preset-name field as the preset strip sets it up, over its slice of the window picture.
CZeqTextEdit* makePresetNameField(CNewControlListener* listener, int32_t tag, const CRect& size, CBitmap* window);

// A strip that records where each draw reads from it.
class OffsetRecordingStrip : public CBitmap {
public:
    explicit OffsetRecordingStrip(int32_t id) : CBitmap(CResourceDescription(id)) {}
    void draw(CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha) override
    {
        reads.push_back({offset, rect.getWidth(), rect.getHeight()});
        CBitmap::draw(context, rect, offset, alpha);
    }
    struct Read {
        CPoint offset;
        CCoord width;
        CCoord height;
    };
    std::vector<Read> reads;
};

class ControlsTest : public ::testing::Test {
protected:
    explicit ControlsTest(const CRect& frameSize = CRect(0, 0, 400, 200));
    ~ControlsTest() override;

    HeadlessFrame& window() { return *HeadlessFrame::of(frame); }
    // Adds a control to the frame and starts the log after its set-up.
    template <class T>
    T* add(T* control)
    {
        frame->addView(control);
        log.clear();
        return control;
    }
    CControl* add(const ControlKind& kind, int32_t tag, const CPoint& origin, const StripMaker& strips = loadStrip);

    HeadlessPlatformFactory factory;
    EventLog log;
    RecordingEditor editor{log};
    ProductListener listener{log};
    CFrame* frame = nullptr;
};
