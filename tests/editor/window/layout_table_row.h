// One row of a layout table, typed from the window's plan: which control, and how it must look
// once the window is open.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "control_row.h"
#include "editor/frame/product_controls.h"

class CView;

struct LayoutTableRow {
    const char* what;
    std::function<const CView*(const ProductControls&)> control;
    // The strip's frame count is the plan's; only the classes that show a strip frame by frame
    // report it, the others show it through their height.
    ControlRow expected;
};

// Each control exists and matches its row in class, tag, rectangle, picture and frames.
inline void expectLayoutRows(const ProductControls& controls, const std::vector<LayoutTableRow>& rows)
{
    static const std::set<std::string> reportFrames = {"CNewMovieBitmap", "CMovieBitmapButton",
                                                       "CNewHorizontalSwitch", "CNewVerticalSwitch",
                                                       "CAnimKnob3", "CAnimKnob3_5"};
    for (const LayoutTableRow& row : rows) {
        SCOPED_TRACE(row.what);
        const CView* view = row.control(controls);
        ASSERT_NE(view, nullptr);
        ControlRow expected = row.expected;
        if (!reportFrames.count(expected.className))
            expected.frames = 0;
        const ControlRow actual = describeControl(view);
        EXPECT_TRUE(actual.sameLayout(expected)) << "is  " << actual << "\nnot " << expected;
    }
}
