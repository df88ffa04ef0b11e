/*
 * Turns any view into a ControlRow for layout tables. productClassName names a view by trying the
 * product's C++ types first, then the kit's class names, then "?". describeControl adds the
 * rectangle and, where the view has them, its picture id, strip frame count, tag and value.
 * describeFrame does this for every view of a frame in drawing order, and sameLayout and
 * operator<< let a test compare a shown row with an expected one and print both.
 */
#include "control_row.h"

#include "controls/delay_graph.h"
#include "controls/filmstrip_knobs.h"
#include "controls/hint_label.h"
#include "controls/hints_button.h"
#include "controls/horizontal_bar_knob.h"
#include "controls/invisible_kick_button.h"
#include "controls/invisible_knob.h"
#include "controls/kick_buttons.h"
#include "controls/loop_buttons.h"
#include "controls/loop_selector.h"
#include "controls/loop_selector_with_list.h"
#include "controls/margin_bar_knob.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/preset_name_field.h"
#include "controls/preset_rocker.h"
#include "controls/save_load_button.h"
#include "controls/strip_kick_button.h"
#include "controls/switches.h"
#include "controls/text_lines.h"
#include "controls/vertical_bar_knobs.h"
#include "gui/controls/imulti_bitmap_control.h"
#include "gui/core/ccontrol.h"
#include "gui/core/cframe.h"
#include "gui/image/cbitmap.h"

namespace {

// A printed class name paired with the type test that recognises it.
struct ProductClass {
    const char* name;
    bool (*matches)(const CView*);
};

template <class Control>
bool isA(const CView* view)
{
    // dynamic_cast also succeeds for any class derived from Control, so a base-class entry would
    // match its derived classes too. This is why the table lists the most derived classes first.
    return dynamic_cast<const Control*>(view) != nullptr;
}

// Many product classes declare no class name of their own and answer their kit base's, so
// they are told apart by their C++ type, most derived first.
constexpr ProductClass kProductClasses[] = {
    {"COnOffButtonRight", isA<COnOffButtonRight>},
    {"CNewOnOffButton", isA<CNewOnOffButton>},
    {"CZqOnOffButton", isA<CZqOnOffButton>},
    {"CQuickKickButton", isA<CQuickKickButton>},
    {"CNewKickButton", isA<CNewKickButton>},
    {"CZqKickButton", isA<CZqKickButton>},
    {"CSaveLoadButton", isA<CSaveLoadButton>},
    {"CInvisableKickButton", isA<CInvisableKickButton>},
    {"CInvisableKnob", isA<CInvisableKnob>},
    {"CAnimKnob3_5", isA<CAnimKnob3_5>},
    {"CAnimKnob3", isA<CAnimKnob3>},
    {"CBarAnimKnobValue", isA<CBarAnimKnobValue>},
    {"CBarAnimKnob", isA<CBarAnimKnob>},
    {"CFocusHorizintalKnob", isA<CFocusHorizintalKnob>},
    {"CBarHorizintalKnob", isA<CBarHorizintalKnob>},
    {"CNewHorizontalSwitch", isA<CNewHorizontalSwitch>},
    {"CNewVerticalSwitch", isA<CNewVerticalSwitch>},
    {"CLoopButtonFB", isA<CLoopButtonFB>},
    {"CLoopButton", isA<CLoopButton>},
    {"CZeqNimbarLoopSelectorWithList", isA<CZeqNimbarLoopSelectorWithList>},
    {"CZeqNimbarLoopSelector", isA<CZeqNimbarLoopSelector>},
    {"CMovieBitmapButton", isA<CMovieBitmapButton>},
    {"CNewMovieBitmap", isA<CNewMovieBitmap>},
    {"CBigText_2", isA<CBigText_2>},
    {"CSmallText_2", isA<CSmallText_2>},
    {"CDelayTimeVolume", isA<CDelayTimeVolume>},
    {"CZeqTextEdit", isA<CZeqTextEdit>},
    {"CZqRockerSwitch", isA<CZqRockerSwitch>},
    {"CZeqHitHintLabel2", isA<CZeqHitHintLabel2>},
};

// The kit's own classes that the window shows besides, most derived first.
constexpr const char* kKitClassNames[] = {"COptionMenu", "CControl", "CView"};

}  // namespace

// Every field except the value. A control matches whatever value it currently shows, and CRect
// equality compares all four edges.
bool ControlRow::sameLayout(const ControlRow& other) const
{
    return className == other.className && tag == other.tag && rect == other.rect &&
           pictureId == other.pictureId && frames == other.frames;
}

std::ostream& operator<<(std::ostream& out, const ControlRow& row)
{
    // One line with no trailing newline. The rectangle is printed as left, top, right, bottom, the
    // same order the tables use.
    return out << row.className << " tag " << row.tag << " (" << row.rect.left << ", " << row.rect.top << ", "
               << row.rect.right << ", " << row.rect.bottom << ") png " << row.pictureId << " frames "
               << row.frames << " value " << row.value;
}

std::string productClassName(const CView* view)
{
    for (const ProductClass& productClass : kProductClasses) {
        // The first match wins. A view whose class derives from several listed classes is named by
        // the earliest entry.
        if (productClass.matches(view))
            return productClass.name;
    }
    for (const char* name : kKitClassNames) {
        // Tried most derived first, so a COptionMenu is named as such rather than as CControl.
        // view must not be null, since isTypeOf is called on it.
        if (view->isTypeOf(name))
            return name;
    }
    // Reached only when neither list matches.
    return "?";
}

ControlRow describeControl(const CView* view)
{
    // Starts with tag -1, picture 0, frames 0 and value 0. A plain CView without a picture or
    // strip keeps all four.
    ControlRow row;
    row.className = productClassName(view);
    row.rect = view->getViewSize();
    // Left at 0 when the view has no background.
    if (const CBitmap* picture = view->getBackground())
        row.pictureId = picture->getResourceDescription().id;
    // Filled only for views that draw from a strip of frames.
    if (const auto* strip = dynamic_cast<const IMultiBitmapControl*>(view))
        row.frames = strip->getNumSubPixmaps();
    // Tag and value exist only for controls; any other view keeps tag -1.
    if (const auto* control = dynamic_cast<const CControl*>(view)) {
        row.tag = control->getTag();
        row.value = control->getValue();
    }
    return row;
}

std::vector<ControlRow> describeFrame(const CFrame* frame)
{
    std::vector<ControlRow> rows;
    // A null frame yields an empty vector, because the condition tests frame before asking for its
    // view count.
    for (int32_t i = 0; frame && i < frame->getNbViews(); ++i)
        rows.push_back(describeControl(frame->getView(i)));
    return rows;
}
