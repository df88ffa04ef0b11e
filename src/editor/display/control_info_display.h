// The central display's two text lines for one control: its value in the big line's twelve cells
// and what it is in the small line's 35, with the neighbouring views kept in step. The logo's tag
// scrolls the product title through the big line and the about line through the small one.
#pragma once

#include <cstdint>

#include "delay_zoom.h"
#include "display_neighbours.h"
#include "editor_link/effect_for_editor.h"
#include "editor/frame/product_controls.h"

class ControlInfoDisplay {
public:
    // The title with its version and eight blanks, so its end stays apart from its start.
    static constexpr const char* kTitle = "Zeq Nimbar Polyrepeat 1.7.1        ";

    ControlInfoDisplay(ProductControls& controls, EffectForEditor& effect, DisplayNeighbours& neighbours,
                       const DelayZoom& zoom);

    // The line the logo scrolls; text stays the caller's and must live as long as this object.
    void setAboutText(const char* text, int32_t length);

    // Both lines for the control of tag (a ParamTag value), then the edit-page strip and the page
    // indicator. A negative tag changes nothing; a tag without texts leaves both lines as they are.
    // GUI thread only; controls of a closed window are skipped.
    void showControlInfo(int32_t tag);

private:
    static constexpr int kTextBytes = 50;
    struct Texts {
        char value[kTextBytes] = {};
        char description[kTextBytes] = {};
        // The value is laid out cell by cell already: character, separator, character, ...
        bool coded = false;
    };

    // The engine's value of tag; a NaN shows as 0.
    float engineValue(int32_t tag);
    // Fills texts for tag with value v and makes the calls that go with it; false for a tag
    // without texts.
    bool writeTexts(int32_t tag, float v, Texts& texts);
    // The cases that only read values (in the second file).
    bool writeMasterTexts(int32_t tag, float v, Texts& texts);
    bool writeTapTexts(int32_t tag, Texts& texts);
    bool writeFeedbackTexts(int32_t tag, float v, Texts& texts);
    void writeTempoTexts(int32_t tag, Texts& texts);
    void writeLfoRatioTexts(Texts& texts);
    void writeEditorTexts(int32_t tag, float v, Texts& texts);
    void show(const Texts& texts);
    void scrollTitleAndAbout();
    void refreshPageStrip();

    ProductControls& controls;
    EffectForEditor& effect;
    DisplayNeighbours& neighbours;
    const DelayZoom& zoom;
    const char* aboutText = nullptr;
    int32_t aboutLength = 0;
    uint32_t lastTitleStep = 0;
    uint32_t lastAboutStep = 0;
    // Where the next scroll step of each line starts.
    int32_t titleScrollPos = 0;
    int32_t aboutScrollPos = 0;
};
