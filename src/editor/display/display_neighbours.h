// The views beside the central display's two text lines that showing a control's value keeps in
// step: the page state, the tempo, note and LFO-rate readouts and the note names. The interface and
// the window's own implementation live together: the second only forwards to the display's view
// and readouts, and tests put a recording one in its place.
#pragma once

#include <cstdint>

#include "central_display_view.h"
#include "digit_displays.h"
#include "editor/frame/product_controls.h"

class DisplayNeighbours {
public:
    virtual ~DisplayNeighbours() = default;

    virtual int8_t editPage() const = 0;
    virtual float graphMode() const = 0;
    virtual void selectEditPage(int8_t page, float graphValue) = 0;
    virtual void setPageIndicator(int8_t page) = 0;
    virtual void setTempoDisplay(float tempoValue) = 0;
    virtual void setNoteDisplay(float noteValue) = 0;
    virtual void setModFreqDisplay(float rateValue) = 0;
    // The name of note value v into text (at least 6 bytes); text stays as it was for no note.
    virtual void getNoteValueName(float noteValue, char* text) = 0;
};

class WindowDisplayNeighbours final : public DisplayNeighbours {
public:
    WindowDisplayNeighbours(ProductControls& productControls, CentralDisplayView& centralDisplay)
        : controls(productControls), display(centralDisplay)
    {
    }

    int8_t editPage() const override { return display.editPage(); }
    float graphMode() const override { return display.graphMode(); }
    void selectEditPage(int8_t page, float graphValue) override { display.selectEditPage(page, graphValue); }
    void setPageIndicator(int8_t page) override { display.setPageIndicator(page); }
    void setTempoDisplay(float tempoValue) override { showTempoDigits(controls, tempoValue); }
    void setNoteDisplay(float noteValue) override { showNoteDigits(controls, noteValue); }
    void setModFreqDisplay(float rateValue) override { showModFreqDigits(controls, rateValue); }
    void getNoteValueName(float noteValue, char* text) override { ::getNoteValueName(noteValue, text); }

private:
    ProductControls& controls;
    CentralDisplayView& display;
};
