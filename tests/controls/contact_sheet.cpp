// zeq_controls_contact_sheet OUT.png: every control class of the catalogue on its real images,
// a row each, in a few states, drawn headless into one picture for review at a glance.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controls/hint_label.h"
#include "controls/strip_kick_button.h"
#include "controls/text_lines.h"
#include "controls_fixture.h"
#include "gui/controls/ctext_label.h"
#include "gui/core/platform_factory.h"
#include "gui/image/cfont_desc.h"
#include "gui/image/png_codec.h"

namespace {

// One column of the sheet: its caption and the call that puts a fresh control into that state.
struct State {
    std::string caption;
    std::function<void(CControl&)> dress;
};

std::function<void(CControl&)> setTo(float value)
{
    // The value is captured by copy, so the function can outlive the argument.
    return [value](CControl& control) { control.setValue(value); };
}

// Shown as the editor shows a value: through the class's updateValue where it has one, or
// through the class's own setters.
std::function<void(CControl&)> valueOf(const ControlKind& kind, float value)
{
    // kind is captured by reference; it is an element of the static catalogue, so it outlives the
    // returned function. updateValue is tried first, then showValue, then setValue.
    return [&kind, value](CControl& control) {
        if (kind.updateValue)
            kind.updateValue(control, value);
        else if (kind.showValue)
            kind.showValue(control, value);
        else
            control.setValue(value);
    };
}

// Most classes show their strip through the value; the text lines and the hint label show texts.
std::vector<State> statesOf(const ControlKind& kind)
{
    // The text states are keyed by class name and built once for every call.
    static const std::map<std::string, std::vector<State>> textStates = {
        {"CBigText_2",
         {{"text", [](CControl& c) { dynamic_cast<CBigText_2&>(c).setDisplayText("DELAY 1:250.0"); }},
          {"coded", [](CControl& c) { dynamic_cast<CBigText_2&>(c).setCodedText("A\2B\3C\4D"); }}}},
        {"CSmallText_2",
         {{"text", [](CControl& c) { dynamic_cast<CSmallText_2&>(c).setDisplayText("FEEDBACK 42% 1/8."); }}}},
        {"CZeqHitHintLabel2",
         {{"plain", [](CControl& c) { dynamic_cast<CZeqHitHintLabel2&>(c).setPlainText("Hint", kWhiteCColor); }},
          {"link",
           [](CControl& c) { dynamic_cast<CZeqHitHintLabel2&>(c).setLinkText("Link", CColor(120, 180, 255, 255)); }}}},
    };
    // Text kinds return their own states and never reach the value states below.
    const auto found = textStates.find(kind.name);
    if (found != textStates.end())
        return found->second;
    // The preset strip's controls show the pointer over them and their press.
    const auto hoverAt = [](CCoord dx) {
        return [dx](CControl& c) {
            CPoint where(c.getViewSize().left + dx, c.getViewSize().top + 1);
            c.onMouseEntered(where, 0);
        };
    };
    // The pressed states are reached by value, or by the kick button's public pressed flag; the
    // rocker's left press is the value -1.
    static const std::map<std::string, std::vector<State>> stripStates = {
        {"CZqKickButton",
         {{"rest", setTo(0.0f)},
          {"hover", hoverAt(1)},
          {"pressed", [](CControl& c) { dynamic_cast<CZqKickButton&>(c).pressed = true; }}}},
        {"CSaveLoadButton", {{"rest", setTo(0.0f)}, {"hover", hoverAt(1)}, {"pressed", setTo(1.0f)}}},
        {"CZqOnOffButton", {{"off", setTo(0.0f)}, {"hover", hoverAt(1)}, {"on", setTo(1.0f)}}},
        {"CZqRockerSwitch",
         {{"rest", setTo(0.0f)},
          {"hover L", hoverAt(2)},
          {"hover R", hoverAt(29)},
          {"press L", setTo(-1.0f)},
          {"press R", setTo(1.0f)}}},
    };
    const auto stripFound = stripStates.find(kind.name);
    if (stripFound != stripStates.end())
        return stripFound->second;
    // Kinds with at most one frame show 0 and 1; the others also show 0.5.
    if (kind.frames <= 1)
        return {{"0", valueOf(kind, 0.0f)}, {"1", valueOf(kind, 1.0f)}};
    return {{"0", valueOf(kind, 0.0f)}, {"0.5", valueOf(kind, 0.5f)}, {"1", valueOf(kind, 1.0f)}};
}

// Layout in pixels: an outer margin, a column for class names, the caption strip above each cell,
// and the gap between cells and between rows.
constexpr CCoord kMargin = 10;
constexpr CCoord kNameWidth = 200;
constexpr CCoord kCaptionHeight = 12;
constexpr CCoord kGap = 14;

const CColor kSheetColour(40, 40, 44, 255);
const CColor kSlotColour(58, 58, 66, 255);

// Back and frame share one colour, so the label shows no border. An empty text with a slot colour
// serves as a plain filled rectangle.
CTextLabel* caption(const CRect& where, const char* text, CFontDesc* font, CHoriTxtAlign align,
                    const CColor& back = kSheetColour)
{
    auto* label = new CTextLabel(where, text);
    label->setFont(font);
    label->setFontColor(CColor(220, 220, 220, 255));
    label->setBackColor(back);
    label->setFrameColor(back);
    label->setHoriAlign(align);
    return label;
}

// One row: its kind, its states, the cell width and the control height.
struct Cell {
    const ControlKind* kind;
    std::vector<State> states;
    CCoord width;
    CCoord height;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    std::vector<Cell> cells;
    CCoord sheetWidth = 0;
    CCoord sheetHeight = kMargin;
    for (const ControlKind& kind : controlKinds()) {
        // Cells are at least 40 wide so that state captions fit: the 15-wide CQuickKickButton gets
        // 40. The height is the kind's frame height.
        Cell cell{&kind, statesOf(kind), std::max<CCoord>(kind.frameWidth, 40), kind.frameHeight};
        const CCoord rowWidth =
            kMargin + kNameWidth + static_cast<CCoord>(cell.states.size()) * (cell.width + kGap) + kMargin;
        sheetWidth = std::max(sheetWidth, rowWidth);
        // Each row adds its caption, the taller of control and caption, and a gap. The sheet width
        // is the widest row.
        sheetHeight += kCaptionHeight + std::max<CCoord>(cell.height, kCaptionHeight) + kGap;
        cells.push_back(std::move(cell));
    }

    EventLog log;
    RecordingEditor editor(log);
    ProductListener listener(log);
    HeadlessPlatformFactory factory;
    setPlatformFactory(&factory);
    // The frame is sized to the whole sheet and uses the recording editor, as the test fixture
    // does.
    auto* frame = new CFrame(CRect(0, 0, sheetWidth, sheetHeight), nullptr, &editor);
    editor.setFrame(frame);
    // The full-sheet background label is added first, so every later view draws over it.
    frame->addView(caption(CRect(0, 0, sheetWidth, sheetHeight), "", kNormalFont, kLeftText));

    CCoord y = kMargin;
    int32_t tag = 0;
    for (const Cell& cell : cells) {
        const CCoord rowHeight = kCaptionHeight + std::max<CCoord>(cell.height, kCaptionHeight);
        // The class name sits in the left column, level with the controls, below the captions.
        frame->addView(caption(CRect(kMargin, y + kCaptionHeight, kMargin + kNameWidth, y + rowHeight),
                               cell.kind->name.c_str(), kNormalFontSmall, kLeftText));
        CCoord x = kMargin + kNameWidth;
        for (const State& state : cell.states) {
            frame->addView(caption(CRect(x, y, x + cell.width, y + kCaptionHeight), state.caption.c_str(),
                                   kNormalFontVerySmall, kLeftText));
            // A slot behind each control shows its rectangle, also for those that draw nothing.
            frame->addView(caption(CRect(CPoint(x, y + kCaptionHeight), cell.kind->frameWidth, cell.height),
                                   "", kNormalFontVerySmall, kLeftText, kSlotColour));
            // Every control gets a distinct tag counting up from 0.
            CControl* control = cell.kind->make(&listener, tag++, CPoint(x, y + kCaptionHeight), loadStrip);
            frame->addView(control);
            // The state is applied only after the control is in the frame.
            state.dress(*control);
            x += cell.width + kGap;
        }
        y += rowHeight + kGap;
    }

    // The whole sheet is rendered once and written; the frame is then closed and the factory
    // cleared, before any error is reported.
    const bool written = writePngFile(argv[1], HeadlessFrame::of(frame)->render());
    frame->close();
    setPlatformFactory(nullptr);
    // Exit code 1 is a failed write, 2 is wrong usage.
    if (!written) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d classes, %.0f x %.0f\n", argv[1], static_cast<int>(cells.size()), sheetWidth, sheetHeight);
    return 0;
}
