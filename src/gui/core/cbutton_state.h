// Mouse buttons and modifier keys as one word, and the answers of the mouse handlers.
#pragma once

#include <cstdint>

enum CButton : int32_t {
    // Bit 0 is not used. Each flag has its own bit, so buttons and modifiers combine into one word
    // with |.
    kLButton = 1 << 1,
    kMButton = 1 << 2,
    kRButton = 1 << 3,
    kShift = 1 << 4,
    kControl = 1 << 5,
    kAlt = 1 << 6,
    kApple = 1 << 7,
    kDoubleClick = 1 << 8,
};

// Shift slows knobs down.
constexpr int32_t kZoomModifier = kShift;
// Leaves out the mouse buttons and kDoubleClick, so a test against it sees only the four keys.
constexpr int32_t kModifierButtons = kShift | kControl | kAlt | kApple;

class CButtonState {
public:
    constexpr CButtonState(int32_t bits = 0) : state(bits) {}
    constexpr operator int32_t() const { return state; }
    // Keeps the three mouse buttons only; kLButton|kShift|kDoubleClick gives kLButton.
    constexpr int32_t getButtonState() const { return state & (kLButton | kMButton | kRButton); }
    constexpr int32_t getModifierState() const { return state & kModifierButtons; }
    constexpr bool isLeftButton() const { return (state & kLButton) != 0; }
    constexpr bool isDoubleClick() const { return (state & kDoubleClick) != 0; }

private:
    int32_t state;
};

enum CMouseEventResult {
    kMouseEventNotImplemented = 0,
    kMouseEventHandled,
    kMouseEventNotHandled,
    // The press is taken, but the frame keeps no view to receive its moves and its release.
    kMouseDownEventHandledButDontNeedMovedOrUpEvents,
};

enum CMouseWheelAxis { kMouseWheelAxisX = 0, kMouseWheelAxisY };
