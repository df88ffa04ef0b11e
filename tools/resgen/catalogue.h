// Every picture of the editor: id, size, frames (stacked vertically) or cells (side by side),
// what it shows, and its painter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

struct ImageSpec {
    int id;
    int width;
    int height;
    int frames;  // vertical frames; 1 for single pictures and rows of cells
    int cells;   // cells side by side; 1 for strips
    std::string shows;
    std::function<Canvas()> paint;
};

const std::vector<ImageSpec>& catalogue();
