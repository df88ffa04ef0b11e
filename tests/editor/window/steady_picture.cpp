/*
 * Renders the headless window once when constructed, then paints a fixed colour over the
 * rectangles of the views that change with time, skipping any view the frame does not hold.
 * Equality compares whole images. firstDifference scans in rows from the top-left, reports the
 * first pixel that differs and names the topmost frame view covering it. Both pictures must be
 * taken with the same controls, so the same areas are blanked in each.
 */
#include "steady_picture.h"

#include <initializer_list>

#include "control_row.h"
#include "controls/movie_bitmaps.h"
#include "controls/text_lines.h"
#include "editor/frame/product_controls.h"
#include "gui/core/cframe.h"
#include "gui/platform/headless/headless_frame.h"

namespace {

// Both pictures use the same fill, so blanked areas always compare equal whatever the views drew
// there.
const CColor kBlank{255, 0, 255, 255};

// Walks the half-open rectangle, so an area with left 10 and right 12 covers x 10 and 11 only.
// Pixels outside the image are skipped, so a view that reaches past the window's edge writes
// nothing out of bounds.
void blank(PixelImage& image, const CRect& area)
{
    for (auto y = static_cast<int32_t>(area.top); y < static_cast<int32_t>(area.bottom); ++y) {
        for (auto x = static_cast<int32_t>(area.left); x < static_cast<int32_t>(area.right); ++x) {
            if (image.contains(x, y)) {
                uint8_t* pixel = image.at(x, y);
                pixel[0] = kBlank.red;
                pixel[1] = kBlank.green;
                pixel[2] = kBlank.blue;
                pixel[3] = kBlank.alpha;
            }
        }
    }
}

}  // namespace

SteadyPicture::SteadyPicture(HeadlessFrame& window, const CFrame& frame, const ProductControls& controls)
    : image(window.render())
{
    for (const CView* moving : std::initializer_list<const CView*>{
             controls.bigTextLine, controls.smallTextLine, controls.midiLamp, controls.meterLeft, controls.meterRight,
             controls.clipLampLeft, controls.clipLampRight}) {
        // A null control or one not in this frame is left as drawn.
        if (moving && frame.isChild(moving))
            blank(image, moving->getViewSize());
    }
}

std::string SteadyPicture::firstDifference(const SteadyPicture& other, const CFrame& frame) const
{
    // The sizes are checked first because the scan below indexes the other image with this image's
    // coordinates.
    if (image.width != other.image.width || image.height != other.image.height)
        return "pictures of different sizes";
    for (int32_t y = 0; y < image.height; ++y) {
        for (int32_t x = 0; x < image.width; ++x) {
            const CColor mine = image.pixel(x, y);
            const CColor theirs = other.image.pixel(x, y);
            if (mine == theirs)
                continue;
            std::string where = "pixel " + std::to_string(x) + ", " + std::to_string(y);
            // Views are searched from the last added to the first. The later of two overlapping
            // views is drawn on top, so the first match is the one visible at that pixel.
            for (int32_t i = frame.getNbViews() - 1; i >= 0; --i) {
                const CView* view = frame.getView(i);
                if (view->getViewSize().pointInside(CPoint(x, y))) {
                    const ControlRow row = describeControl(view);
                    return where + " in " + row.className + " (tag " + std::to_string(row.tag) + ")";
                }
            }
            return where + " on the background";
        }
    }
    return "none";
}
