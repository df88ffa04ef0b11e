// A display that opens a pop-up list of entries on a press and reports the chosen entry's
// index as its value. The title "-" adds a separator. Styles: kPopupStyle opens the list at
// the control's top-left corner (else below it), kCheckStyle checks the current entry,
// kNoTextStyle draws no title, kNoFrame draws no frame around the back colour.
#pragma once

#include <vector>

#include "cparam_display.h"
#include "gui/core/cmenu_item.h"

class COptionMenu : public CParamDisplay {
public:
    COptionMenu(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background = nullptr,
                CBitmap* bgWhenClick = nullptr, int32_t style = 0);
    COptionMenu(const COptionMenu& other);
    ~COptionMenu() override;

    // index -1 (or past the end) appends.
    CMenuItem* addEntry(const char* title, int32_t index = -1, int32_t itemFlags = CMenuItem::kNoFlags);
    // Takes over the caller's reference; the item stays as made, so a title "-" is an entry here.
    CMenuItem* addEntry(CMenuItem* item, int32_t index = -1);
    CMenuItem* addSeparator(int32_t index = -1);
    bool removeEntry(int32_t index);
    bool removeAllEntry();
    int32_t getNbEntries() const { return static_cast<int32_t>(entries.size()); }
    CMenuItem* getEntry(int32_t index) const;
    bool checkEntry(int32_t index, bool state);

    // Positions counted with or without the separators.
    bool setCurrent(int32_t index, bool countSeparator = true);
    CMenuItem* getCurrent() const;
    int32_t getCurrentIndex(bool countSeparator = false) const;
    int32_t getLastResult() const { return lastResult; }

    void setNbItemsPerColumn(int32_t count) { nbItemsPerColumn = count; }
    int32_t getNbItemsPerColumn() const { return nbItemsPerColumn; }
    // Where the list opens, in frame coordinates.
    CPoint getPopupPoint() const;

    // Runs the pop-up; a choice becomes the value and is reported inside an edit bracket.
    bool popup();
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

    CLASS_METHODS(COptionMenu, CParamDisplay)

private:
    int32_t absoluteIndex(int32_t index, bool countSeparator) const;
    void updateRange();

    std::vector<CMenuItem*> entries;
    CBitmap* bgWhenClick;
    int32_t nbItemsPerColumn = -1;
    int32_t lastResult = -1;
    bool inPopup = false;
};
