// The product's window opened on the real effect, for the tests of the layout groups: the idle's
// value updates go to a recorder, so every value a control shows after open is the one the
// layout gave it; the pictures record which part of them each draw reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "control_row.h"
#include "editor/window/editor_image_set.h"
#include "editor_window_fixture.h"
#include "gui/image/cbitmap.h"
#include "recording_update_applier.h"

class CView;
struct ProductControls;

// A control as a layout table gives it: its editor member, class, tag, rectangle, picture (0: none),
// frame count (1: one picture, or items side by side) and default value.
struct LaidOutControl {
    const char* member;
    const CView* (*view)(const ProductControls& controls);
    const char* className;
    int32_t tag;
    CCoord left;
    CCoord top;
    CCoord width;
    CCoord height;
    int32_t pictureId;
    int32_t frames;
    float defaultValue;
};

// A host parameter set before the window opens and the value its control then shows.
struct FirstValue {
    int32_t tag;
    float set;
    float shown;
};

struct FirstValuesCase {
    const char* name;
    // Set in this order.
    std::vector<FirstValue> values;
};

// Reads an editor member as the view it holds.
template <auto Member>
const CView* memberView(const ProductControls& controls)
{
    return controls.*Member;
}

// A table row's first two fields for an editor member.
#define LAID_OUT_MEMBER(name) #name, &memberView<&ProductControls::name>

// The kit's default where a table sets none.
inline constexpr float kKitDefault = 0.5f;

// A picture that remembers where the last draw put it and which part of it that draw read.
class DrawRecordingPicture : public CBitmap {
public:
    explicit DrawRecordingPicture(int32_t id) : CBitmap(CResourceDescription(id)) {}
    void draw(CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha) override
    {
        lastRect = rect;
        lastOffset = offset;
        CBitmap::draw(context, rect, offset, alpha);
    }
    CRect lastRect;
    CPoint lastOffset;
};

class DrawRecordingSource : public EditorImageSource {
public:
    CBitmap* load(int32_t pictureId) override;
    // The first picture of that id made for the open window.
    const DrawRecordingPicture& picture(int32_t pictureId) const { return *pictures.at(pictureId); }
    // Before an open: the pictures of the last window are gone with it.
    void forget() { pictures.clear(); }

private:
    std::map<int32_t, DrawRecordingPicture*> pictures;
};

class LaidOutWindow : public ::testing::Test, protected EditorWindowFixture {
protected:
    LaidOutWindow();
    ~LaidOutWindow() override;

    // Opens the window and draws it once.
    void openAndDraw();
    const ProductControls& controls() { return productEditor().productControls(); }
    // Every control of the table as the window shows it, in the frame in the table's order.
    void expectLaidOut(const std::vector<LaidOutControl>& table);
    // Opens the window on the case's settings and leaves it open: each control of the table shows
    // its value, and neither the parameters nor the host hear of the opening.
    void expectFirstValues(const std::vector<LaidOutControl>& table, const FirstValuesCase& settings);

    RecordingUpdateApplier updates;
    DrawRecordingSource pictures;
};
