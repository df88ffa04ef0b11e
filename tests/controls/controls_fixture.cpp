/*
 * Builds the catalogue of product control kinds. For each kind it records the class name, the
 * names it answers, the main strip's resource id, frame width, height and count, wheel settings,
 * and a factory that makes the control on strips from a given StripMaker. controlKinds builds the
 * catalogue once and kindsWhere filters it for the parameterised suites. ProductListener writes
 * begin, value and end reports into the shared EventLog. ControlsTest installs the headless
 * platform factory before making its frame and removes it only after closing the frame.
 */
#include "controls_fixture.h"

#include <cstdio>

#include "controls/delay_graph.h"
#include "controls/filmstrip_knobs.h"
#include "controls/hint_label.h"
#include "controls/horizontal_bar_knob.h"
#include "controls/invisible_kick_button.h"
#include "controls/invisible_knob.h"
#include "controls/text_lines.h"
#include "controls/kick_buttons.h"
#include "controls/margin_bar_knob.h"
#include "controls/loop_buttons.h"
#include "controls/loop_selector.h"
#include "controls/loop_selector_with_list.h"
#include "controls/movie_bitmaps.h"
#include "controls/on_off_buttons.h"
#include "controls/preset_name_field.h"
#include "controls/switches.h"
#include "controls/vertical_bar_knobs.h"
#include "controls/hints_button.h"
#include "controls/preset_rocker.h"
#include "controls/save_load_button.h"
#include "controls/strip_kick_button.h"
#include "gui/core/platform_factory.h"
#include "gui/image/cfont_desc.h"

namespace {

// A strip made for one control: the control holds its own reference from then on.
template <class Build>
CControl* withStrip(const StripMaker& strips, int32_t id, Build build)
{
    // The maker hands over a bitmap with its own reference. The constructor takes the control's
    // reference, and forget then drops the maker's, leaving the control as the holder. Nested
    // calls load each bitmap in turn and release them innermost first, after the constructor.
    CBitmap* strip = strips(id);
    CControl* control = build(strip);
    strip->forget();
    return control;
}

template <class T>
std::function<void(CControl&, float)> updater()
{
    // dynamic_cast to a reference throws std::bad_cast if the control is not a T, so a kind given
    // another class's updater fails loudly.
    return [](CControl& control, float value) { dynamic_cast<T&>(control).updateValue(value); };
}

std::vector<ControlKind> makeKinds()
{
    const std::vector<std::string> kitBase = {"CControl", "CView", "CBaseObject"};
    // The given name followed by CControl, CView and CBaseObject, the kit base most classes
    // answer.
    auto names = [&](const char* first) {
        std::vector<std::string> all{first};
        all.insert(all.end(), kitBase.begin(), kitBase.end());
        return all;
    };
    std::vector<ControlKind> kinds;
    kinds.push_back({"CInvisableKickButton", names("CInvisableKickButton"), 0, 20, 20, 1, false, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker&) -> CControl* {
                         // No strip is made, so the unused StripMaker is never called.
                         return new CInvisableKickButton(CRect(at, 20, 20), l, tag);
                     },
                     {}, 0.0f, 0.0f});
    kinds.push_back({"CNewOnOffButton", names("COnOffButton"), 208, 36, 29, 2, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 208, [&](CBitmap* strip) {
                             return new CNewOnOffButton(CRect(at, 36, 29), l, tag, strip, 1);
                         });
                     },
                     updater<CNewOnOffButton>(), 0.0f, 0.0f});
    kinds.push_back({"COnOffButtonRight", names("COnOffButton"), 211, 29, 31, 2, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 211, [&](CBitmap* strip) {
                             return new COnOffButtonRight(CRect(at, 29, 31), l, tag, strip, 1);
                         });
                     },
                     updater<COnOffButtonRight>(), 0.0f, 0.0f});
    kinds.push_back({"CNewKickButton", names("CKickButton"), 243, 50, 33, 2, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 243, [&](CBitmap* strip) {
                             return new CNewKickButton(CRect(at, 50, 33), l, tag, 33, strip, CPoint());
                         });
                     },
                     {}, 0.0f, 0.0f});
    kinds.push_back({"CQuickKickButton", names("CKickButton"), 138, 15, 33, 2, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 138, [&](CBitmap* strip) {
                             return new CQuickKickButton(CRect(at, 15, 33), l, tag, 33, strip, CPoint());
                         });
                     },
                     {}, 0.0f, 0.0f});
    kinds.push_back({"CNewMovieBitmap", names("CMovieBitmap"), 192, 145, 11, 73, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 192, [&](CBitmap* strip) {
                             return new CNewMovieBitmap(CRect(at, 145, 11), l, tag, 73, 11, strip, CPoint());
                         });
                     },
                     updater<CNewMovieBitmap>(), 0.0f, 0.0f});
    kinds.push_back({"CMovieBitmapButton", names("CMovieBitmap"), 157, 48, 20, 19, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 157, [&](CBitmap* strip) {
                             return new CMovieBitmapButton(CRect(at, 48, 20), l, tag, 19, 20, strip, CPoint());
                         });
                     },
                     updater<CMovieBitmapButton>(), 0.0f, 0.0f});
    kinds.push_back({"CNewVerticalSwitch", names("CVerticalSwitch"), 163, 21, 35, 3, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 163, [&](CBitmap* strip) {
                             return new CNewVerticalSwitch(CRect(at, 21, 35), l, tag, 3, 35, 3, strip, CPoint());
                         });
                     },
                     updater<CNewVerticalSwitch>(), 0.0f, 0.0f});
    kinds.push_back({"CNewHorizontalSwitch", names("CHorizontalSwitch"), 191, 79, 11, 5, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 191, [&](CBitmap* strip) {
                             return new CNewHorizontalSwitch(CRect(at, 79, 11), l, tag, 5, 11, 5, strip, CPoint());
                         });
                     },
                     updater<CNewHorizontalSwitch>(), 0.0f, 0.0f});
    // The rotary knobs also answer the kit's CAnimKnob and CKnob names.
    const std::vector<std::string> knobNames = {"CAnimKnob", "CKnob", "CControl", "CView", "CBaseObject"};
    // The editor's rotary knobs: 101 frames, the frame height the strip's height over 101.
    kinds.push_back({"CAnimKnob3", knobNames, 131, 35, 34, 101, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 131, [&](CBitmap* strip) {
                             return new CAnimKnob3(CRect(at, 35, 34), l, tag, 101, 34, strip);
                         });
                     },
                     {}, 1.0f / 24.0f, 1.0f / 96.0f});
    kinds.push_back({"CAnimKnob3_5", knobNames, 132, 36, 35, 101, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 132, [&](CBitmap* strip) {
                             return new CAnimKnob3_5(CRect(at, 36, 35), l, tag, 101, 35, strip);
                         });
                     },
                     {}, 1.0f / 24.0f, 1.0f / 96.0f});
    // The bars answer the kit knob's names. Each is made alone in a group of its own rectangle
    // (the delay-time bar's group ends where the editor's does, before its right margin).
    const std::vector<std::string> barNames = {"CKnob", "CControl", "CView", "CBaseObject"};
    kinds.push_back({"CBarAnimKnob", barNames, 180, 10, 81, 41, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 180, [&](CBitmap* strip) {
                             const CRect bar(at, 10, 81);
                             // The same rectangle serves as the bar and as its group.
                             return new CBarAnimKnob(bar, l, tag, 41, 81, strip, CPoint(), bar);
                         });
                     },
                     updater<CBarAnimKnob>(), 0.05f, 0.005f});
    kinds.push_back({"CBarAnimKnobValue", barNames, 184, 10, 81, 41, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 184, [&](CBitmap* strip) {
                             const CRect bar(at, 10, 81);
                             return new CBarAnimKnobValue(bar, l, tag, 41, 81, strip, CPoint(), bar);
                         });
                     },
                     updater<CBarAnimKnobValue>(), 0.05f, 0.005f});
    kinds.push_back({"CFocusHorizintalKnob", barNames, 135, 226, 36, 201, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 135, [&](CBitmap* strip) {
                             // The group here is 220 wide inside the 226-wide control, as the
                             // bars' comment above describes.
                             return new CFocusHorizintalKnob(CRect(at, 226, 36), l, tag, 201, 36, strip, CPoint(), 12,
                                                             CRect(at, 220, 36));
                         });
                     },
                     updater<CFocusHorizintalKnob>(), 0.01f, 0.001f, true});
    kinds.push_back({"CBarHorizintalKnob", barNames, 182, 73, 12, 37, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 182, [&](CBitmap* strip) {
                             return new CBarHorizintalKnob(CRect(at, 73, 12), l, tag, 37, 12, strip, CPoint());
                         });
                     },
                     updater<CBarHorizintalKnob>(), 0.05f, 0.005f});
    kinds.push_back({"CInvisableKnob", names("CInvisableKnob"), 0, 32, 18, 1, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker&) -> CControl* {
                         return new CInvisableKnob(CRect(at, 32, 18), l, tag);
                     },
                     {}, 0.001f, 0.001f});
    kinds.push_back({"CBigText_2", names("CBigText_2"), 244, 209, 16, 1, false, false,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 244, [&](CBitmap* back) {
                             // Three bitmaps, 244, 245 and 246, are loaded in that order and
                             // released in reverse once the text control holds them; only 244 is
                             // the kind's listed strip.
                             return withStrip(strips, 245, [&](CBitmap* glyphs) {
                                 return withStrip(strips, 246, [&](CBitmap* separators) {
                                     return new CBigText_2(CRect(at, 209, 16), l, tag, back, glyphs, separators);
                                 });
                             });
                         });
                     },
                     {}, 0.0f, 0.0f});  // its updateValue ignores the value: checked with the text lines
    kinds.push_back({"CSmallText_2", names("CSmallText_2"), 247, 210, 7, 128, false, false,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 247, [&](CBitmap* glyphs) {
                             return new CSmallText_2(CRect(at, 210, 7), l, tag, glyphs);
                         });
                     },
                     {}, 0.0f, 0.0f});
    kinds.push_back({"CZeqHitHintLabel2",
                     {"CZeqHitHintLabel2", "CTextLabel", "CParamDisplay", "CControl", "CView", "CBaseObject"}, 0, 120,
                     16, 1, false, false,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker&) -> CControl* {
                         // Made without a strip, so the StripMaker is unused.
                         return new CZeqHitHintLabel2(CRect(at, 120, 16), l, tag, CRect(at, 120, 16), "Hint", nullptr, 0);
                     },
                     {}, 0.0f, 0.0f});
    kinds.push_back({"CLoopButton", names("CLoopButton"), 242, 68, 27, 3, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 242, [&](CBitmap* strip) {
                             // The loop button is given its strip and 3.
                             return new CLoopButton(CRect(at, 68, 27), l, tag, strip, 3);
                         });
                     },
                     updater<CLoopButton>(), 0.0f, 0.0f});
    // The feedback-mode button answers the plain loop button's names.
    kinds.push_back({"CLoopButtonFB", names("CLoopButton"), 242, 68, 27, 3, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 242, [&](CBitmap* strip) {
                             // The feedback-mode variant takes only the strip and shares strip 242
                             // with the plain loop button.
                             return new CLoopButtonFB(CRect(at, 68, 27), l, tag, strip);
                         });
                     },
                     updater<CLoopButtonFB>(), 0.0f, 0.0f});
    kinds.push_back({"CZeqNimbarLoopSelector", names("CZeqNimbarLoopSelector"), 186, 27, 11, 10, true, true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 186, [&](CBitmap* strip) {
                             // The trailing 10 in the entry is the item count that the item-wheel
                             // test steps through.
                             return new CZeqNimbarLoopSelector(CRect(at, 27, 11), l, tag, strip, 10);
                         });
                     },
                     {}, 0.0f, 0.0f, false, 10});
    // The tap filter types: eight cells side by side, the row as wide as all of them.
    kinds.push_back({"CZeqNimbarLoopSelectorWithList", names("CZeqNimbarLoopSelectorWithList"), 143, 27, 30, 8, true,
                     true,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 143, [&](CBitmap* strip) {
                             return withStrip(strips, 249, [&](CBitmap* hover) {
                                 return withStrip(strips, 250, [&](CBitmap* current) {
                                     // The cell is 27 × 30 and the row 216 × 30, which is eight
                                     // 27-wide cells. The hover and current overlays come from
                                     // strips 249 and 250.
                                     return new CZeqNimbarLoopSelectorWithList(CRect(at, 27, 30), CRect(at, 216, 30), l,
                                                                               tag, strip, hover, current, 8);
                                 });
                             });
                         });
                     },
                     {}, 0.0f, 0.0f, false, 8});
    // The preset strip's controls, each on its rectangle and strip as the strip places it; their
    // hover is their own, so the fields after the wheel steps are set by name.
    const auto frameOf = [](CBitmap* strip, int32_t frames) { return static_cast<int32_t>(strip->getHeight()) / frames; };
    ControlKind stripKick{"CZqKickButton", names("CKickButton"), 19990, 37, 10, 3, false, true,
                          [frameOf](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                              return withStrip(strips, 19990, [&](CBitmap* strip) {
                                  return new CZqKickButton(CRect(at, 37, 10), l, tag, frameOf(strip, 3), strip,
                                                           CPoint(), true);
                              });
                          },
                          {}, 0.0f, 0.0f};
    ControlKind saveLoad{"CSaveLoadButton", names("CKickButton"), 19991, 12, 14, 3, false, true,
                         [frameOf](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                             return withStrip(strips, 19991, [&](CBitmap* strip) {
                                 return new CSaveLoadButton(CRect(at, 12, 14), l, tag, frameOf(strip, 3), strip, CPoint());
                             });
                         },
                         {}, 0.0f, 0.0f};
    ControlKind hints{"CZqOnOffButton", names("COnOffButton"), 19979, 15, 16, 3, false, true,
                      [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                          return withStrip(strips, 19979, [&](CBitmap* strip) {
                              return new CZqOnOffButton(CRect(at, 15, 16), l, tag, strip);
                          });
                      },
                      {}, 0.0f, 0.0f};
    ControlKind rocker{"CZqRockerSwitch", names("CRockerSwitch"), 19997, 31, 14, 5, false, true,
                       [frameOf](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                           return withStrip(strips, 19997, [&](CBitmap* strip) {
                               return new CZqRockerSwitch(CRect(at, 31, 14), l, tag, frameOf(strip, 5), strip, CPoint(),
                                                          CRockerSwitch::kHorizontal);
                           });
                       },
                       {}, 0.0f, 0.0f};
    // The rocker is marked as taking a wheel gesture, which keeps it out of the
    // wheel-left-to-the-frame suite.
    rocker.wheelGesture = true;
    // All four preset strip kinds are marked as hovering privately before being copied into the
    // catalogue.
    for (ControlKind* kind : {&stripKick, &saveLoad, &hints, &rocker}) {
        kind->hoversPrivately = true;
        kinds.push_back(*kind);
    }
    // The graph of tap 8, the one with the background strip; its own value shows nothing.
    kinds.push_back({"CDelayTimeVolume", names("CDelayTimeVolume"), 159, 306, 73, 3, false, false,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 159, [&](CBitmap* strip) {
                             return new CDelayTimeVolume(CRect(at, 306, 73), l, tag, strip, 3, 8);
                         });
                     },
                     {}, 0.0f, 0.0f, false, 0,
                     [](CControl& control, float value) {
                         // showValue drives both the delay position and the level from the one
                         // value, so either can move the drawn frame.
                         auto& graph = dynamic_cast<CDelayTimeVolume&>(control);
                         graph.setDelayPosition(value);
                         graph.setLevel(value);
                     }});
    // Its wheel steps between 0 and 1 and reports every event.
    ControlKind nameField{"CZeqTextEdit",
                     {"CZeqTextEdit", "CTextEdit", "CTextLabel", "CParamDisplay", "CControl", "CView", "CBaseObject"},
                     12100, 164, 15, 1, false, false,
                     [](CNewControlListener* l, int32_t tag, const CPoint& at, const StripMaker& strips) {
                         return withStrip(strips, 12100, [&](CBitmap* window) -> CControl* {
                             // The field is built by makePresetNameField, the same helper other
                             // code can call.
                             return makePresetNameField(l, tag, CRect(at, 164, 15), window);
                         });
                     },
                     {}, 1.0f, 1.0f};
    // Set after construction; this alone places the name field in the always-reporting wheel
    // suite.
    nameField.wheelAlwaysReports = true;
    kinds.push_back(nameField);
    return kinds;
}

}  // namespace

void ProductListener::valueChanged(CControl* control)
{
    // The log entry is "value", the tag and the value as valueText formats it, such as "value 5
    // 1.00". The optional whenValueChanged hook runs after the entry is logged.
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
    // Built on first use and shared from then on, so references and pointers into it stay valid
    // for the whole run.
    static const std::vector<ControlKind> kinds = makeKinds();
    return kinds;
}

std::vector<ControlKind> kindsWhere(const std::function<bool(const ControlKind&)>& applies)
{
    // A copy of the matching kinds in catalogue order; an empty result leaves the suite with no
    // instances.
    std::vector<ControlKind> kinds;
    for (const ControlKind& kind : controlKinds())
        if (applies(kind))
            kinds.push_back(kind);
    return kinds;
}

// Lets GoogleTest print a parameter by its class name instead of its raw bytes.
void PrintTo(const ControlKind& kind, std::ostream* out)
{
    *out << kind.name;
}

std::string kindName(const ::testing::TestParamInfo<ControlKind>& info)
{
    // GoogleTest needs each instance name to be unique within the suite and alphanumeric, so class
    // names double as test names.
    return info.param.name;
}

CBitmap* loadStrip(int32_t id)
{
    // Each call makes a new bitmap for the resource id; the caller owns its reference.
    return new CBitmap(CResourceDescription(id));
}

CZeqTextEdit* makePresetNameField(CNewControlListener* listener, int32_t tag, const CRect& size, CBitmap* window)
{
    auto* field = new CZeqTextEdit(size, listener, tag, "Init", window, 0, false);
    // The back offset, colours, font and centred alignment place and style the field over its
    // window bitmap.
    field->setBackOffset(CPoint(213, 567.5));
    field->setBackColor(CColor{209, 227, 238, 255});
    field->setFont(kNormalFontSmall);
    field->setFontColor(CColor{36, 36, 32, 255});
    field->setFrameColor(CColor{36, 36, 32, 255});
    field->setHoriAlign(kCenterText);
    // The setters above may mark the field dirty; clearing it means a fresh field does not count
    // as waiting to be redrawn.
    field->setDirty(false);
    return field;
}

ControlsTest::ControlsTest(const CRect& frameSize)
{
    // The platform factory must be installed before the frame is made, since making the frame goes
    // through the platform.
    setPlatformFactory(&factory);
    frame = new CFrame(frameSize, nullptr, &editor);
    editor.setFrame(frame);
}

ControlsTest::~ControlsTest()
{
    // The frame is closed before the factory is removed, so closing it can still reach the
    // platform.
    if (frame)
        frame->close();
    setPlatformFactory(nullptr);
}

CControl* ControlsTest::add(const ControlKind& kind, int32_t tag, const CPoint& origin, const StripMaker& strips)
{
    // Controls made here report to the fixture's product listener; the StripMaker chooses their
    // bitmaps.
    return add(kind.make(&listener, tag, origin, strips));
}
