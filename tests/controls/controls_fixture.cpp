#include "controls_fixture.h"

#include <cstdio>

#include "controls/hint_label.h"
#include "controls/invisible_kick_button.h"
#include "controls/text_lines.h"
#include "controls/kick_buttons.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/switches.h"
#include "gui/core/platform_factory.h"

namespace {

std::string valueText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A strip made for one control: the control holds its own reference from then on.
template <class Build>
CControl* withStrip(const StripMaker& strips, int32_t id, Build build)
{
    CBitmap* strip = strips(id);
    CControl* control = build(strip);
    strip->forget();
    return control;
}

template <class T>
std::function<void(CControl&, float)> updater()
{
    return [](CControl& control, float value) { dynamic_cast<T&>(control).updateValue(value); };
}

std::vector<ControlKind> makeKinds()
{
    const std::vector<std::string> kitBase = {"CControl", "CView", "CBaseObject"};
    auto names = [&](const char* first) {
        std::vector<std::string> all{first};
        all.insert(all.end(), kitBase.begin(), kitBase.end());
        return all;
    };
    std::vector<ControlKind> kinds;
    kinds.push_back({"CInvisableKickButton", names("CInvisableKickButton"), 0, 20, 20, 1, false, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker&) -> CControl* {
                         return new CInvisableKickButton(CRect(at, 20, 20), l, tag);
                     },
                     {}});
    kinds.push_back({"CNewOnOffButton", names("COnOffButton"), 208, 36, 29, 2, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 208, [&](CBitmap* strip) {
                             return new CNewOnOffButton(CRect(at, 36, 29), l, tag, strip, 1);
                         });
                     },
                     updater<CNewOnOffButton>()});
    kinds.push_back({"COnOffButtonRight", names("COnOffButton"), 211, 29, 31, 2, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 211, [&](CBitmap* strip) {
                             return new COnOffButtonRight(CRect(at, 29, 31), l, tag, strip, 1);
                         });
                     },
                     updater<COnOffButtonRight>()});
    kinds.push_back({"CNewKickButton", names("CKickButton"), 243, 50, 33, 2, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 243, [&](CBitmap* strip) {
                             return new CNewKickButton(CRect(at, 50, 33), l, tag, 33, strip, CPoint());
                         });
                     },
                     {}});
    kinds.push_back({"CQuickKickButton", names("CKickButton"), 138, 15, 33, 2, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 138, [&](CBitmap* strip) {
                             return new CQuickKickButton(CRect(at, 15, 33), l, tag, 33, strip, CPoint());
                         });
                     },
                     {}});
    kinds.push_back({"CNewMovieBitmap", names("CMovieBitmap"), 192, 145, 11, 73, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 192, [&](CBitmap* strip) {
                             return new CNewMovieBitmap(CRect(at, 145, 11), l, tag, 73, 11, strip, CPoint());
                         });
                     },
                     updater<CNewMovieBitmap>()});
    kinds.push_back({"CMovieBitmapButton", names("CMovieBitmap"), 157, 48, 20, 19, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 157, [&](CBitmap* strip) {
                             return new CMovieBitmapButton(CRect(at, 48, 20), l, tag, 19, 20, strip, CPoint());
                         });
                     },
                     updater<CMovieBitmapButton>()});
    kinds.push_back({"CNewVerticalSwitch", names("CVerticalSwitch"), 163, 21, 35, 3, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 163, [&](CBitmap* strip) {
                             return new CNewVerticalSwitch(CRect(at, 21, 35), l, tag, 3, 35, 3, strip, CPoint());
                         });
                     },
                     updater<CNewVerticalSwitch>()});
    kinds.push_back({"CNewHorizontalSwitch", names("CHorizontalSwitch"), 191, 79, 11, 5, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 191, [&](CBitmap* strip) {
                             return new CNewHorizontalSwitch(CRect(at, 79, 11), l, tag, 5, 11, 5, strip, CPoint());
                         });
                     },
                     updater<CNewHorizontalSwitch>()});
    kinds.push_back({"CBigText_2", names("CBigText_2"), 244, 209, 16, 1, false, false,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 244, [&](CBitmap* back) {
                             return withStrip(strips, 245, [&](CBitmap* glyphs) {
                                 return withStrip(strips, 246, [&](CBitmap* separators) {
                                     return new CBigText_2(CRect(at, 209, 16), l, tag, back, glyphs, separators);
                                 });
                             });
                         });
                     },
                     {}});  // its updateValue ignores the value: checked with the text lines
    kinds.push_back({"CSmallText_2", names("CSmallText_2"), 247, 210, 7, 128, false, false,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 247, [&](CBitmap* glyphs) {
                             return new CSmallText_2(CRect(at, 210, 7), l, tag, glyphs);
                         });
                     },
                     {}});
    kinds.push_back({"CZeqHitHintLabel2",
                     {"CZeqHitHintLabel2", "CTextLabel", "CParamDisplay", "CControl", "CView", "CBaseObject"}, 0, 120,
                     16, 1, false, false,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker&) -> CControl* {
                         return new CZeqHitHintLabel2(CRect(at, 120, 16), l, tag, CRect(at, 120, 16), "Hint", nullptr, 0);
                     },
                     {}});
    return kinds;
}

}  // namespace

void ProductListener::valueChanged(CControl* control)
{
    log.add("value " + std::to_string(control->getTag()) + " " + valueText(control->getValue()));
    if (whenValueChanged)
        whenValueChanged(*control);
}

void ProductListener::controlBeginEdit(CControl* control)
{
    log.add("begin " + std::to_string(control->getTag()));
}

void ProductListener::controlEndEdit(CControl* control)
{
    log.add("end " + std::to_string(control->getTag()));
}

const std::vector<ControlKind>& controlKinds()
{
    static const std::vector<ControlKind> kinds = makeKinds();
    return kinds;
}

void PrintTo(const ControlKind& kind, std::ostream* out)
{
    *out << kind.name;
}

std::string kindName(const ::testing::TestParamInfo<ControlKind>& info)
{
    return info.param.name;
}

CBitmap* loadStrip(int32_t id)
{
    return new CBitmap(CResourceDescription(id));
}

ControlsTest::ControlsTest(const CRect& frameSize)
{
    setPlatformFactory(&factory);
    frame = new CFrame(frameSize, nullptr, &editor);
    editor.setFrame(frame);
}

ControlsTest::~ControlsTest()
{
    if (frame)
        frame->close();
    setPlatformFactory(nullptr);
}

CControl* ControlsTest::add(const ControlKind& kind, int32_t tag, const CPoint& origin, const StripMaker& strips)
{
    return add(kind.make(&listener, tag, origin, strips));
}
