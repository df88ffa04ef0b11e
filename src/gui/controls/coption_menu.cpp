/*
 * Keeps an ordered list of reference-counted menu items and shows the title of the current one.
 * Item positions 0..count-1 form the control's value range. Each add or remove calls updateRange,
 * so the maximum and the bounced value follow the list. popup asks the platform frame for a native
 * menu and writes an in-range choice to value and lastResult inside one edit bracket. Positions
 * can be counted with or without separators; absoluteIndex maps the second kind to the first.
 */
#include "coption_menu.h"

#include <cmath>
#include <cstring>

#include "gui/core/cframe.h"
#include "gui/core/iplatform_frame.h"
#include "gui/core/iplatform_option_menu.h"
#include "gui/image/cbitmap.h"

COptionMenu::COptionMenu(const CRect& rect, CControlListener* owner, int32_t controlTag, CBitmap* bitmap,
                         CBitmap* clickBitmap, int32_t menuStyle)
    : CParamDisplay(rect, bitmap, menuStyle), bgWhenClick(clickBitmap)
{
    // CParamDisplay's constructor passes no listener and tag -1, so both are set here.
    listener = owner;
    tag = controlTag;
    // The click bitmap is retained here and released in the destructor.
    if (bgWhenClick)
        bgWhenClick->remember();
    setMax(0.0f);
    setDirty(false);
}

COptionMenu::COptionMenu(const COptionMenu& other)
    : CParamDisplay(other), bgWhenClick(other.bgWhenClick), nbItemsPerColumn(other.nbItemsPerColumn)
{
    if (bgWhenClick)
        bgWhenClick->remember();
    // Each entry is duplicated, so the original and the copy hold separate items.
    for (const CMenuItem* item : other.entries)
        entries.push_back(new CMenuItem(*item));
}

COptionMenu::~COptionMenu()
{
    removeAllEntry();
    if (bgWhenClick)
        bgWhenClick->forget();
}

void COptionMenu::updateRange()
{
    // With 3 entries the maximum becomes 2; with none it is 0. bounceValue then pulls a value left
    // beyond the end by a removal back into range.
    setMax(entries.empty() ? 0.0f : static_cast<float>(entries.size() - 1));
    bounceValue();
}

CMenuItem* COptionMenu::addEntry(const char* title, int32_t index, int32_t itemFlags)
{
    // Only the exact title "-" becomes a separator; a null title goes on to CMenuItem as given.
    if (title && std::strcmp(title, "-") == 0)
        return addSeparator(index);
    return addEntry(new CMenuItem(title, itemFlags), index);
}

CMenuItem* COptionMenu::addSeparator(int32_t index)
{
    return addEntry(new CMenuItem("", CMenuItem::kSeparator), index);
}

CMenuItem* COptionMenu::addEntry(CMenuItem* item, int32_t index)
{
    if (!item)
        return nullptr;
    // A negative index or one at or past the end appends: with 3 entries, indices -1, 3 and 7 all
    // append.
    if (index < 0 || index >= getNbEntries())
        entries.push_back(item);
    else
        entries.insert(entries.begin() + index, item);
    updateRange();
    return item;
}

bool COptionMenu::removeEntry(int32_t index)
{
    if (index < 0 || index >= getNbEntries())
        return false;
    // The list's reference is released before its pointer is dropped from the vector.
    entries[static_cast<size_t>(index)]->forget();
    entries.erase(entries.begin() + index);
    updateRange();
    return true;
}

bool COptionMenu::removeAllEntry()
{
    for (CMenuItem* item : entries)
        item->forget();
    entries.clear();
    updateRange();
    return true;
}

CMenuItem* COptionMenu::getEntry(int32_t index) const
{
    return index >= 0 && index < getNbEntries() ? entries[static_cast<size_t>(index)] : nullptr;
}

bool COptionMenu::checkEntry(int32_t index, bool state)
{
    CMenuItem* item = getEntry(index);
    if (!item || item->isSeparator())
        return false;
    item->setChecked(state);
    return true;
}

int32_t COptionMenu::absoluteIndex(int32_t index, bool countSeparator) const
{
    if (countSeparator)
        return index;
    // Entries A, separator, B with index 1: A makes seen 0, the separator is skipped, and B makes
    // seen 1, so 2 is returned. No match gives -1.
    int32_t seen = -1;
    for (int32_t i = 0; i < getNbEntries(); ++i) {
        if (entries[static_cast<size_t>(i)]->isSeparator())
            continue;
        if (++seen == index)
            return i;
    }
    return -1;
}

bool COptionMenu::setCurrent(int32_t index, bool countSeparator)
{
    const int32_t absolute = absoluteIndex(index, countSeparator);
    if (absolute < 0 || absolute >= getNbEntries())
        return false;
    // The value always holds the position with separators counted.
    value = static_cast<float>(absolute);
    setDirty(true);
    return true;
}

int32_t COptionMenu::getCurrentIndex(bool countSeparator) const
{
    // The value is rounded to the nearest position, so 1.6 reads as 2.
    const auto absolute = static_cast<int32_t>(std::floor(value + 0.5f));
    if (countSeparator)
        return absolute;
    // Counts the non-separators before the current position: A, separator, B with value 2 gives 1.
    int32_t position = 0;
    for (int32_t i = 0; i < absolute && i < getNbEntries(); ++i) {
        if (!entries[static_cast<size_t>(i)]->isSeparator())
            ++position;
    }
    return position;
}

CMenuItem* COptionMenu::getCurrent() const
{
    return getEntry(static_cast<int32_t>(std::floor(value + 0.5f)));
}

CPoint COptionMenu::getPopupPoint() const
{
    return (style & kPopupStyle) ? CPoint(size.left, size.top) : CPoint(size.left, size.bottom);
}

bool COptionMenu::popup()
{
    // A second popup while one runs is refused, as is one with no entries or no platform frame.
    if (inPopup || entries.empty() || !getFrame() || !getFrame()->getPlatformFrame())
        return false;
    IPlatformOptionMenu* menu = getFrame()->getPlatformFrame()->createPlatformOptionMenu();
    if (!menu)
        return false;
    // Holds a shared reference to this control for the rest of the method, across the native menu
    // and valueChanged.
    const SharedPointerScope<COptionMenu> keep(this);
    inPopup = true;
    // With a click bitmap, the redraw shows it because draw checks inPopup.
    if (bgWhenClick)
        invalid();
    beginEdit();
    const PlatformOptionMenuResult result = menu->popup(this);
    menu->forget();
    // A result naming another menu object, or an index out of range, counts as no choice, and the
    // value stays.
    const bool chosen = result.menu == this && result.index >= 0 && result.index < getNbEntries();
    if (chosen) {
        lastResult = result.index;
        value = static_cast<float>(result.index);
        valueChanged();
    }
    // inPopup is cleared before the redraw so the normal background returns. endEdit closes the
    // bracket even when nothing was chosen.
    inPopup = false;
    invalid();
    endEdit();
    return chosen;
}

void COptionMenu::draw(CDrawContext* context)
{
    drawBack(context, inPopup ? bgWhenClick : nullptr);
    // A separator as the current item draws no title.
    if (const CMenuItem* current = getCurrent(); current && !current->isSeparator())
        drawText(context, current->getTitle());
    setDirty(false);
}

CMouseEventResult COptionMenu::onMouseDown(CPoint&, const CButtonState& buttons)
{
    // Left, right or the kApple button opens the list.
    if (!(buttons & (kLButton | kRButton | kApple)))
        return kMouseEventNotHandled;
    popup();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}
