/*
 * Builds images made of several frames by calling the painter once per index on a fresh blank
 * canvas and copying each frame into place: stacked downward for vertical strips, side by side for
 * cell rows.
 */
#include "strips.h"

Canvas verticalStrip(int width, int frameHeight, int frames, const FramePainter& paint)
{
    Canvas strip(width, frameHeight * frames);
    for (int k = 0; k < frames; ++k) {
        Canvas frame(width, frameHeight);
        paint(frame, k);
        strip.copy(frame, 0, 0, width, frameHeight, 0, k * frameHeight);
    }
    return strip;
}

Canvas cellRow(int cellWidth, int height, int cells, const FramePainter& paint)
{
    Canvas row(cellWidth * cells, height);
    for (int k = 0; k < cells; ++k) {
        Canvas cell(cellWidth, height);
        paint(cell, k);
        row.copy(cell, 0, 0, cellWidth, height, k * cellWidth, 0);
    }
    return row;
}
