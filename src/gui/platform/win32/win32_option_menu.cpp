/*
 * Shows a COptionMenu as a native Win32 pop-up and returns the index of the entry picked. Each
 * entry is appended with command id index + 1, so that 0, which TrackPopupMenu returns when
 * nothing is chosen, maps back to -1.
 */
#include "win32_option_menu.h"

#include "gui/controls/coption_menu.h"
#include "wide_text.h"

namespace {

// The menu takes "&" for the mark of the next letter's shortcut; an entry shows its title as it
// stands, so each one is doubled.
std::wstring entryText(const char* title)
{
    std::wstring text;
    for (const wchar_t c : widen(title)) {
        if (c == L'&')
            text += L'&';
        text += c;
    }
    return text;
}

}  // namespace

PlatformOptionMenuResult Win32OptionMenu::popup(COptionMenu* menu)
{
    HMENU popupMenu = CreatePopupMenu();
    // Without a menu, nothing is shown and no entry counts as chosen.
    if (!popupMenu)
        return {menu, -1};
    const int32_t perColumn = menu->getNbItemsPerColumn();
    const int32_t current = menu->getCurrentIndex(true);
    const bool checkCurrent = (menu->getStyle() & kCheckStyle) != 0;
    for (int32_t i = 0; i < menu->getNbEntries(); ++i) {
        const CMenuItem* item = menu->getEntry(i);
        UINT flags = item->isSeparator() ? MF_SEPARATOR : MF_STRING;
        // With 10 entries per column, entries 10 and 20 each start a new column; entry 0 never
        // does.
        if (perColumn > 0 && i > 0 && i % perColumn == 0)
            flags |= MF_MENUBARBREAK;
        if (item->isChecked() || (checkCurrent && i == current))
            flags |= MF_CHECKED;
        // Titles are greyed so they cannot be picked.
        if (!item->isEnabled() || item->isTitle())
            flags |= MF_GRAYED;
        AppendMenuW(popupMenu, flags, static_cast<UINT_PTR>(i + 1), entryText(item->getTitle()).c_str());
    }
    const CPoint where = menu->getPopupPoint();
    POINT point{static_cast<LONG>(where.x), static_cast<LONG>(where.y)};
    ClientToScreen(owner, &point);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting WM_COMMAND to the
    // owner.
    const int chosen = TrackPopupMenu(popupMenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY, point.x,
                                      point.y, 0, owner, nullptr);
    DestroyMenu(popupMenu);
    // Id 3 gives index 2; 0 gives -1.
    return {menu, chosen > 0 ? chosen - 1 : -1};
}
