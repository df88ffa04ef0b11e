// The preset strip's controls on their rectangles and real strips in a window of the editor's
// size, each strip recording where it is read, and the kit's test clock for the rocker's timer.
#pragma once

#include <string>
#include <vector>

#include "controls/hints_button.h"
#include "controls/preset_rocker.h"
#include "controls/save_load_button.h"
#include "controls/strip_kick_button.h"
#include "controls_fixture.h"
#include "model/param_tag.h"

class PresetStripTest : public ControlsTest {
protected:
    PresetStripTest() : ControlsTest(CRect(0, 0, 870, 583)) {}

    HeadlessTimerQueue& clock() { return factory.timers(); }

    static CPoint middleOf(const CView& view)
    {
        const CRect& r = view.getViewSize();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // The control takes its own reference to the strip; the fixture keeps none, as the strip's
    // open does.
    template <class Make>
    auto onStrip(int32_t id, Make make)
    {
        lastStrip = new OffsetRecordingStrip(id);
        auto* control = make(lastStrip);
        lastStrip->forget();
        return add(control);
    }

    // As the strip builds them: the frame height is the strip's height over its frame count.
    CZqRockerSwitch* addRocker(const CPoint& offset = CPoint())
    {
        return onStrip(19997, [&](CBitmap* s) {
            return new CZqRockerSwitch(CRect(398, 567, 429, 581), &listener, kPresetPrevNext, frameHeight(s, 5), s,
                                       offset, CRockerSwitch::kHorizontal);
        });
    }
    CSaveLoadButton* addLoadBank(CNewControlListener* to)
    {
        return onStrip(19991, [&](CBitmap* s) {
            return new CSaveLoadButton(CRect(78, 567, 90, 581), to, kLoadBank, frameHeight(s, 3), s, CPoint());
        });
    }
    // The default bank button acts on double clicks only; the memo button on every left press.
    CZqKickButton* addDefaultBank(const CPoint& offset = CPoint())
    {
        return onStrip(19990, [&](CBitmap* s) {
            return new CZqKickButton(CRect(39, 569, 76, 579), &listener, kDefaultBank, frameHeight(s, 3), s, offset,
                                     true);
        });
    }
    CZqKickButton* addSaveMemoA()
    {
        return onStrip(19995, [&](CBitmap* s) {
            return new CZqKickButton(CRect(455, 567, 467, 581), &listener, kSaveMemoA, frameHeight(s, 3), s, CPoint(),
                                     false);
        });
    }
    CZqOnOffButton* addHints()
    {
        return onStrip(19979, [&](CBitmap* s) {
            return new CZqOnOffButton(CRect(850, 549, 865, 565), &listener, kHintsOnOff, s);
        });
    }

    // Repaints the window and answers where the last strip made was read, as "x,y" per draw.
    std::vector<std::string> readsOfLastStrip()
    {
        lastStrip->reads.clear();
        window().render();
        std::vector<std::string> offsets;
        for (const OffsetRecordingStrip::Read& read : lastStrip->reads)
            offsets.push_back(sourceAt(read.offset.x, read.offset.y));
        return offsets;
    }
    static std::string sourceAt(CCoord x, CCoord y)
    {
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }

    OffsetRecordingStrip* lastStrip = nullptr;

private:
    static int32_t frameHeight(const CBitmap* strip, int32_t frames)
    {
        return static_cast<int32_t>(strip->getHeight()) / frames;
    }
};
