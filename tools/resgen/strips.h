// Pictures made of frames: vertical strips (one frame above the next) and rows of cells.
#pragma once

#include <functional>

#include "canvas.h"

using FramePainter = std::function<void(Canvas& frame, int index)>;

Canvas verticalStrip(int width, int frameHeight, int frames, const FramePainter& paint);
Canvas cellRow(int cellWidth, int height, int cells, const FramePainter& paint);
