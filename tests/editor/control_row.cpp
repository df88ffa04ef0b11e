/*
 * Turns a frame's views into comparable rows. describeFrame walks the views in frame order, and
 * describeControl reads each one's class name, size, background picture id, frame count, tag and
 * value into a ControlRow. productClassName tests the view against kClassNames in order and takes
 * the first match. sameLayout compares everything except the value, and operator<< prints a row
 * for failure messages.
 */
#include "control_row.h"

#include "gui/controls/imulti_bitmap_control.h"
#include "gui/core/ccontrol.h"
#include "gui/core/cframe.h"
#include "gui/image/cbitmap.h"

namespace {

// Most derived first, so a subclass is named before its base.
constexpr const char* kClassNames[] = {
    "COnOffButtonRight", "CNewOnOffButton", "CZqOnOffButton", "CQuickKickButton", "CNewKickButton",
    "CZqKickButton", "CSaveLoadButton", "CInvisableKickButton", "CInvisableKnob", "CAnimKnob3_5",
    "CAnimKnob3", "CBarAnimKnobValue", "CBarAnimKnob", "CFocusHorizintalKnob", "CBarHorizintalKnob",
    "CNewHorizontalSwitch", "CNewVerticalSwitch", "CLoopButtonFB", "CLoopButton",
    "CZeqNimbarLoopSelectorWithList", "CZeqNimbarLoopSelector", "CMovieBitmapButton", "CNewMovieBitmap",
    "CBigText_2", "CSmallText_2", "CDelayTimeVolume", "CZeqTextEdit", "CZqRockerSwitch",
    "CZeqHitHintLabel2", "COptionMenu", "CControl", "CView"};

}  // namespace

bool ControlRow::sameLayout(const ControlRow& other) const
{
    return className == other.className && tag == other.tag && rect == other.rect &&
           pictureId == other.pictureId && frames == other.frames;
}

std::ostream& operator<<(std::ostream& out, const ControlRow& row)
{
    return out << row.className << " tag " << row.tag << " (" << row.rect.left << ", " << row.rect.top << ", "
               << row.rect.right << ", " << row.rect.bottom << ") png " << row.pictureId << " frames "
               << row.frames << " value " << row.value;
}

// CView is the last name, so "?" comes back only for a view that is not even a CView.
std::string productClassName(const CView* view)
{
    for (const char* name : kClassNames) {
        if (view->isTypeOf(name))
            return name;
    }
    return "?";
}

ControlRow describeControl(const CView* view)
{
    ControlRow row;
    row.className = productClassName(view);
    row.rect = view->getViewSize();
    // Each field keeps ControlRow's default when the view lacks its source: no background, not a
    // multi-bitmap control, or not a CControl.
    if (const CBitmap* picture = view->getBackground())
        row.pictureId = picture->getResourceDescription().id;
    if (const auto* strip = dynamic_cast<const IMultiBitmapControl*>(view))
        row.frames = strip->getNumSubPixmaps();
    if (const auto* control = dynamic_cast<const CControl*>(view)) {
        row.tag = control->getTag();
        row.value = control->getValue();
    }
    return row;
}

std::vector<ControlRow> describeFrame(const CFrame* frame)
{
    std::vector<ControlRow> rows;
    // A null frame gives an empty list.
    for (int32_t i = 0; frame && i < frame->getNbViews(); ++i)
        rows.push_back(describeControl(frame->getView(i)));
    return rows;
}
