/*
 * Builds three of the preset strip's controls, each at its fixed rectangle with the strip's font
 * and colours, and turns a stored record into its shown name. The name field and the menu are
 * given the window picture with a back offset equal to their own corner, so each draws its own
 * slice of it. Every control reports to the given listener under its own tag.
 */
#include "preset_strip_layout.h"

#include <cstring>

#include "controls/cnew_control_listener.h"
#include "controls/hint_label.h"
#include "controls/preset_name_field.h"
#include "gui/controls/coption_menu.h"
#include "gui/core/cmenu_item.h"
#include "gui/image/cfont_desc.h"

namespace preset_strip {

ShownName shownName(const PresetRecord& record)
{
    ShownName name;
    // strnlen caps the copy at kPresetNameSize, so a name with no zero byte still ends in the zero
    // that the struct was initialised with.
    std::memcpy(name.text, record.name, strnlen(record.name, kPresetNameSize));
    return name;
}

CZeqTextEdit* makeNameField(CNewControlListener* listener, const char* name, CBitmap* windowPicture,
                            const CColor& textColor)
{
    // Centred on the font: 2 pixels above and below its size around the row's middle.
    const CRect& row = kRowRectangles[kNameRow];
    const CCoord middle = (row.top + row.bottom) / 2;
    const CCoord fontSize = kNormalFontSmall->getSize();
    // The name row spans 568 to 582, so its middle is 575; with a font size of 10 the field runs
    // from 575 - 5 - 2 = 568 to 575 + 5 + 2 = 582.
    const CRect place(row.left, middle - fontSize / 2 - 2, row.right, middle + fontSize / 2 + 2);

    auto* field = new CZeqTextEdit(place, listener, kPresetName, name, windowPicture, 0, false);
    field->setBackOffset(CPoint(place.left, place.top));
    field->setBackColor(kNameBackColor);
    field->setFont(kNormalFontSmall);
    field->setFontColor(textColor);
    field->setFrameColor(textColor);
    field->setHoriAlign(kCenterText);
    return field;
}

COptionMenu* makePresetMenu(CNewControlListener* listener, CBitmap* windowPicture, const PresetRecord* presets,
                            int32_t currentPreset)
{
    const CRect& row = kRowRectangles[kMenuRow];
    auto* menu = new COptionMenu(row, listener, kPresetMenu, windowPicture, nullptr, 0);
    menu->setBackOffset(CPoint(row.left, row.top));
    menu->setNbItemsPerColumn(kEntriesPerColumn);
    menu->setStyle(kMenuStyle);
    // Items made here never turn into separators, so entry positions stay preset indices.
    for (int32_t index = 0; presets && index < kNumPresets; ++index)
        menu->addEntry(new CMenuItem(shownName(presets[index]).text), index);
    menu->setCurrent(currentPreset, false);
    return menu;
}

CZeqHitHintLabel2* makeHintLine(CNewControlListener* listener)
{
    auto* line = new CZeqHitHintLabel2(kHintLineRect, listener, kHintDisplay, kHintLinkRect, nullptr, nullptr, 0);
    line->setHoriAlign(kCenterText);
    line->setFont(kNormalFontSmall);
    line->setTransparency(true);
    line->setPlainText(kDefaultHintText, kHintColor);
    return line;
}

}  // namespace preset_strip
