// A control as the window shows it, for table tests of the layout: what the user sees of it
// (class, tag, rectangle, picture, frames) and the value it shows.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "gui/image/crect.h"

class CFrame;
class CView;

struct ControlRow {
    std::string className;
    int32_t tag = -1;
    CRect rect;
    // The picture's resource id; 0 without a picture.
    int32_t pictureId = 0;
    // The strip's frame count; 0 for a control that shows no strip.
    int32_t frames = 0;
    float value = 0.0f;

    // Equal in everything but the value.
    bool sameLayout(const ControlRow& other) const;
};

std::ostream& operator<<(std::ostream& out, const ControlRow& row);

ControlRow describeControl(const CView* view);
// Every view of the frame, in its drawing order.
std::vector<ControlRow> describeFrame(const CFrame* frame);
// The most derived product or kit class name the view answers to.
std::string productClassName(const CView* view);
