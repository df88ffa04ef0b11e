// Where the preset strip's controls sit along the bottom of the window, which pictures they draw
// and how each is made. The strip's open creates them in this order, so later rows lie on top.
#pragma once

#include <array>
#include <cstdint>

#include "gui/image/ccolor.h"
#include "gui/image/crect.h"
#include "model/param_tag.h"
#include "model/preset_record.h"

class CBitmap;
class COptionMenu;
class CNewControlListener;
class CZeqHitHintLabel2;
class CZeqTextEdit;

namespace preset_strip {

inline constexpr int32_t kBackgroundPictureId = 12100;
inline constexpr int32_t kRockerPictureId = 19997;
inline constexpr int32_t kLoadPictureId = 19991;
inline constexpr int32_t kSavePictureId = 19995;
inline constexpr int32_t kDefaultBankPictureId = 19990;
inline constexpr int32_t kDefaultPresetPictureId = 19988;
inline constexpr int32_t kManualPictureId = 19989;
inline constexpr int32_t kHintsPictureId = 19979;

// Rows 1 to 14 in creation order; the name field's is its place before it is centred on its font.
enum Row : int32_t {
    kNameRow, kMenuRow, kRockerRow, kLoadBankRow, kSaveBankRow, kDefaultBankRow, kLoadPresetRow,
    kSavePresetRow, kDefaultPresetRow, kRecallMemoARow, kSaveMemoARow, kRecallMemoBRow, kSaveMemoBRow,
    kManualRow, kRowCount
};

inline constexpr std::array<CRect, kRowCount> kRowRectangles{{
    {213, 568, 377, 582},  // preset name
    {378, 567, 390, 581},  // preset menu: the list symbol painted in the window picture
    {398, 567, 429, 581},  // previous / next
    {78, 567, 90, 581},    // load bank
    {28, 567, 40, 581},    // save bank
    {39, 569, 76, 579},    // default bank: its picture is two columns wider
    {176, 567, 188, 581},  // load preset
    {113, 567, 125, 581},  // save preset
    {125, 569, 175, 579},  // default preset
    {481, 567, 493, 581},  // recall memo A
    {455, 567, 467, 581},  // save memo A
    {533, 567, 545, 581},  // recall memo B
    {507, 567, 519, 581},  // save memo B
    {849, 567, 865, 581},  // manual
}};

inline constexpr CRect kHintLineRect{5, 549, 850, 565};
// Where the hint line shows the maker's address as a link.
inline constexpr CRect kHintLinkRect{363, 549, 493, 567};
inline constexpr CRect kHintsButtonRect{850, 549, 865, 565};

inline constexpr CColor kNameBackColor{209, 227, 238, 255};
inline constexpr CColor kHintColor{255, 255, 255, 180};
inline constexpr CColor kLinkColor{130, 180, 255, 180};

// The menu's style: opens at its corner, checks the current entry, draws no text and no frame,
// so only its slice of the window picture shows.
inline constexpr int32_t kMenuStyle = 0x1E00;
inline constexpr int32_t kEntriesPerColumn = 37;

// The maker's address, shown when no hint is; the link opens its web page.
inline constexpr const char* kDefaultHintText = "www.zeq-works.example";
inline constexpr const char* kMakerWebPage = "https://www.zeq-works.example/";

// The record's name as shown: its bytes up to the first zero, all 24 when it has none.
struct ShownName {
    char text[kPresetNameSize + 1] = {};
};
ShownName shownName(const PresetRecord& record);

// The name field over its slice of the window picture, centred on its font's height.
CZeqTextEdit* makeNameField(CNewControlListener* listener, const char* name, CBitmap* windowPicture,
                            const CColor& textColor);
// Every preset of the store as one entry, a name "-" included, with the current one checked.
COptionMenu* makePresetMenu(CNewControlListener* listener, CBitmap* windowPicture, const PresetRecord* presets,
                            int32_t currentPreset);
CZeqHitHintLabel2* makeHintLine(CNewControlListener* listener);

}  // namespace preset_strip
