// The product window's picture as the headless kit renders it, with the views that move with time
// blanked out: the central display's two text lines (the title scrolls, at a pace shared by every
// window), the MIDI lamp, and the meters with their clip lamps. Only views the frame holds are
// blanked, so the graph view, which lies where the text lines are in the other view, keeps every
// pixel. Two windows that show the same thing have equal steady pictures.
#pragma once

#include <string>

#include "gui/image/pixel_image.h"

class CFrame;
class HeadlessFrame;
struct ProductControls;

class SteadyPicture {
public:
    SteadyPicture(HeadlessFrame& window, const CFrame& frame, const ProductControls& controls);

    bool operator==(const SteadyPicture& other) const { return image == other.image; }
    // Where this picture first differs from other, with the topmost view of frame there; "none"
    // when they are equal.
    std::string firstDifference(const SteadyPicture& other, const CFrame& frame) const;

private:
    PixelImage image;
};
