/*
 * Sets up the layout tests: a picture source that records each picture it makes, a window fixture
 * that hands the editor's updates and pictures to recorders, and two checks run against a layout
 * table. The constructor attaches both recorders after build(), and the destructor closes the
 * window before it detaches them. openAndDraw drops the last window's pictures, opens the window
 * and draws it once. expectLaidOut compares each row with what describeControl reports and with
 * the control's place in the frame. expectFirstValues sets the engine's parameters first, then
 * opens the window and compares what each control shows.
 */
#include "laid_out_window.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "editor/frame/product_controls.h"
#include "gui/core/ccontrol.h"
#include "gui/core/cframe.h"

namespace {

// Several product classes answer isTypeOf with their kit base's names only, so the class is
// read from the object itself.
std::string mostDerivedClassName(const CView& view)
{
    // If demangling fails, the raw name from typeid is returned instead.
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : typeid(view).name();
}

}  // namespace

CBitmap* DrawRecordingSource::load(int32_t pictureId)
{
    // emplace keeps the first picture made for an id, so a later load of the same id makes a
    // picture that is not recorded.
    auto* made = new DrawRecordingPicture(pictureId);
    pictures.emplace(pictureId, made);
    return made;
}

LaidOutWindow::LaidOutWindow()
{
    build();
    // With the idle's updates going to the recorder, each control keeps the value the layout gave
    // it.
    productEditor().setUpdateApplier(&updates);
    productEditor().setImageSource(&pictures);
}

LaidOutWindow::~LaidOutWindow()
{
    // The window is closed first, while the recorders are still attached.
    closeWindow();
    // The recorders go before the effect does.
    productEditor().setUpdateApplier(nullptr);
    productEditor().setImageSource(nullptr);
}

void LaidOutWindow::openAndDraw()
{
    // Drops the last window's pictures, so picture() reads only this window's.
    pictures.forget();
    ASSERT_TRUE(openWindow());
    // One draw, so every picture records its rect and offset.
    window().render();
}

void LaidOutWindow::expectLaidOut(const std::vector<LaidOutControl>& table)
{
    // -1 lets the first row sit at any index.
    int32_t lastIndex = -1;
    for (const LaidOutControl& row : table) {
        SCOPED_TRACE(row.member);
        const CView* view = row.view(controls());
        ASSERT_NE(view, nullptr);
        const ControlRow shown = describeControl(view);
        EXPECT_EQ(mostDerivedClassName(*view), row.className);
        EXPECT_EQ(shown.tag, row.tag);
        // For example, PANIC's row 795, 484, 50, 33 gives CRect(795, 484, 845, 517).
        EXPECT_EQ(shown.rect, CRect(row.left, row.top, row.left + row.width, row.top + row.height)) << shown;
        EXPECT_EQ(shown.pictureId, row.pictureId);
        // Strips say how many frames they hold; every picture is cut into frames one view high.
        if (shown.frames != 0) {
            EXPECT_EQ(shown.frames, row.frames);
        }
        if (const CBitmap* picture = view->getBackground()) {
            // Integer division: the picture's height divided by the row's frame count must equal
            // the view's height.
            EXPECT_EQ(static_cast<int32_t>(picture->getHeight()) / row.frames, row.height);
        }
        EXPECT_EQ(static_cast<const CControl*>(view)->getDefaultValue(), row.defaultValue);

        int32_t index = 0;
        // A linear search for the view's index among the frame's views.
        while (index < frame()->getNbViews() && frame()->getView(index) != view)
            ++index;
        ASSERT_LT(index, frame()->getNbViews()) << "not in the frame";
        // Indices must rise strictly from row to row, so the frame holds the controls in the
        // table's order.
        EXPECT_GT(index, lastIndex) << "out of the table's order";
        lastIndex = index;
    }
}

void LaidOutWindow::expectFirstValues(const std::vector<LaidOutControl>& table, const FirstValuesCase& settings)
{
    SCOPED_TRACE(settings.name);
    std::vector<float> parameters;
    // All values are set before any is read back, so the read values include the effect of later
    // settings on earlier ones.
    for (const FirstValue& value : settings.values)
        effect->setParameter(value.tag, value.set);
    for (const FirstValue& value : settings.values)
        parameters.push_back(effect->getParameter(value.tag));
    host.clear();

    openAndDraw();
    for (size_t i = 0; i < settings.values.size(); ++i) {
        const FirstValue& value = settings.values[i];
        SCOPED_TRACE(value.tag);
        const LaidOutControl* row = nullptr;
        // If several rows share a tag, the last one wins.
        for (const LaidOutControl& candidate : table) {
            if (candidate.tag == value.tag)
                row = &candidate;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(static_cast<const CControl*>(row->view(controls()))->getValue(), value.shown) << row->member;
        // Opening must not change the engine's value.
        EXPECT_EQ(effect->getParameter(value.tag), parameters[i]);
    }
    EXPECT_EQ(host.count(audioMasterAutomate), 0u);
    EXPECT_EQ(host.count(audioMasterBeginEdit), 0u);
}
