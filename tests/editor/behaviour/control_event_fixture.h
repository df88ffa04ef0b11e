// The product's window opened headless with a clock the test moves, the host's automation calls
// in their order, and reports of controls with the mouse buttons a gesture would hold.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "editor_window_fixture.h"
#include "fake_clock.h"
#include "gui/core/cbutton_state.h"
#include "gui/core/ccontrol.h"
#include "model/param_tag.h"
#include "platform/services.h"

struct Automation {
    int32_t index;
    float value;
};

class ControlEventFixture : public ::testing::Test, protected EditorWindowFixture {
protected:
    static constexpr float kTimeTiming = 0.0f;
    static constexpr float kNoteTiming = 0.5f;
    static constexpr float kSyncTiming = 1.0f;
    static constexpr float kMs = 1.0f / 8000.0f;  // one millisecond of the eight-second buffer

    ControlEventFixture()
    {
        build();
        EXPECT_TRUE(openWindow());
        host.clear();
    }

    const ProductControls& controls() { return productEditor().productControls(); }
    float engine(int32_t tag) { return effect->getEngineValue(tag); }
    // Sets up a parameter as a preset would; the host's record starts after the set-up.
    void set(int32_t tag, float value)
    {
        effect->setParameter(tag, value);
        host.clear();
    }
    void link(std::initializer_list<int32_t> taps)
    {
        for (int32_t tap = 0; tap < 8; ++tap)
            set(kLinkTap0 + tap, 0.0f);
        for (int32_t tap : taps)
            set(kLinkTap0 + tap, 1.0f);
    }
    // The window catches up with what the set-up changed (the delay range among it).
    void settle() { productEditor().idle(); }

    // The control reports value while the frame shows buttons held, as inside a gesture.
    void report(CControl* control, float value, int32_t buttons = kLButton)
    {
        if (!control) {
            ADD_FAILURE() << "no such control in the window";
            return;
        }
        window().setMouseState(CPoint(0, 0), buttons);
        control->setValue(value);
        productEditor().valueChanged(control);
    }

    std::vector<Automation> automations() const
    {
        std::vector<Automation> found;
        for (const HostCall& call : host.calls()) {
            if (call.opcode == audioMasterAutomate)
                found.push_back({call.index, call.opt});
        }
        return found;
    }
    std::vector<int32_t> automatedIndices() const
    {
        std::vector<int32_t> indices;
        for (const Automation& automation : automations())
            indices.push_back(automation.index);
        return indices;
    }
    static CPoint centreOf(const CView* view)
    {
        const CRect& size = view->getViewSize();
        return CPoint((size.left + size.right) / 2, (size.top + size.bottom) / 2);
    }

    FakeClock clock{5000};
    platform::ScopedServices clockScope{{nullptr, &clock, nullptr, nullptr, nullptr, nullptr}};
};
