// One tap in the editor's delay graph: a numbered box on a baseline at the tap's delay within the
// span the delay sliders cover, and a three-pixel stem up (or down) to the tap's level. The one
// instance with a background also paints that background and a dotted time grid for the delay
// range. The graph only shows what the editor sets; it reports nothing and takes no input.
#pragma once

#include "cnew_control_listener.h"
#include "gui/core/ccontrol.h"
#include "gui/image/ccolor.h"

class CDelayTimeVolume : public CControl {
public:
    // The background, when given, is a strip of frameCount frames, each as high as the view.
    CDelayTimeVolume(const CRect& size, CNewControlListener* listener, int32_t tag, CBitmap* background,
                     int32_t frameCount, int8_t tapNumber);
    CDelayTimeVolume(const CDelayTimeVolume& other) = default;

    void draw(CDrawContext* context) override;

    // Frames count from 1; a frame the strip does not have, or a graph without strip, keeps the current one.
    void setBackgroundFrame(int32_t frame);
    // The baseline on the bottom line (true) or in the middle (false); shown at the next redraw.
    void setUnipolar(bool unipolar);
    // The delay-range code that picks the time grid, held to 1..19; shown at the next redraw.
    void setZoom(int8_t code);
    // The tap's delay as a fraction of the shown span, held to 0..1 (NaN gives 0).
    void setDelayPosition(float position);
    // The tap's value on the current page, held to 0..1 (NaN gives 0), always measured from the bottom line.
    void setLevel(float level);
    // Any value but 0.0 counts as on.
    void setTapActive(float active);
    void setTapToFeedback(float toFeedback);

    // What the setters left, for the editor's own checks of what its graphs show.
    int32_t getBackgroundFrame() const { return backgroundFrame; }
    bool isUnipolar() const { return unipolar; }
    float getLevel() const { return level; }
    float getTapActive() const { return tapActive; }
    float getTapToFeedback() const { return tapToFeedback; }
    int8_t getZoom() const { return zoom; }
    float getDelayPosition() const { return delayPosition; }

    CLASS_METHODS(CDelayTimeVolume, CControl)

private:
    static constexpr CColor inkColor{62, 89, 78, 255};
    static constexpr CColor paperColor{142, 205, 177, 255};
    static constexpr int32_t baselineMargin = 2;

    void drawTimeGrid(CDrawContext& context) const;
    void drawMarker(CDrawContext& context) const;
    void drawTapNumber(CDrawContext& context) const;
    void drawLevelStem(CDrawContext& context) const;

    int8_t tapNumber;
    int32_t frameCount;
    int32_t frameHeight;
    CPoint backgroundOffset;
    int32_t backgroundFrame = 1;
    int32_t left;
    int32_t floorY;
    int32_t innerHeight;
    int32_t travel;
    bool unipolar = true;
    int32_t baselineY;
    int32_t markerX;
    float delayPosition = 0.0f;
    float level = 0.0f;
    int32_t levelY;
    float tapActive = 0.0f;
    float tapToFeedback = 0.0f;
    int8_t zoom = 1;
};
