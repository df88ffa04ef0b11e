#include "midi_info_display.h"

#include <cstdio>

#include "controls/text_lines.h"
#include "model/control_tag_fold.h"
#include "model/param_tag.h"

namespace {

// Controls whose value no controller may set: view and page controls, the map's own buttons,
// the link and routing switches, the logo, and no control at all.
bool midiCannotDrive(int32_t tag)
{
    auto within = [tag](int32_t first, int32_t last) { return tag >= first && tag <= last; };
    return tag == -1 || tag == kZoomDelay || within(kPhaseFilter0, kPhaseFilter7) || within(kLinkTap0, kLinkTap7) ||
           within(kTapToFB0, kTapToFB7) || tag == kLinkPanFB || tag == kZoomDelayPlus || tag == kZoomDelayMinus ||
           within(kMeterMode, kPanic) || tag == kZeqNimbar;
}

// Lines of exactly the display's widths: 12 and 35 characters.
void showLines(ProductControls& controls, const char* upper, const char* lower)
{
    if (controls.bigTextLine)
        controls.bigTextLine->setDisplayText(upper);
    if (controls.smallTextLine)
        controls.smallTextLine->setDisplayText(lower);
}

}  // namespace

void showMidiInfo(ProductControls& controls, EffectForEditor& effect, int32_t tag)
{
    if (midiCannotDrive(tag)) {
        showLines(controls, "MIDI Disable", "MIDI Impossible for This Control   ");
        return;
    }
    const int32_t controller = effect.getControllerForParameter(foldControlTag(tag));
    if (controller < 128) {
        char upper[50] = {};
        std::snprintf(upper, sizeof upper, "MIDI CC# %3d", static_cast<int>(controller));
        showLines(controls, upper, "MIDI ControlChange is Assigned     ");
    } else {
        showLines(controls, "NotConnected", "MIDI ControlChange not Assigned    ");
    }
}
