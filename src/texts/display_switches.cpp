/*
 * Produces two-state texts. Each public function passes its pair of words to one of two helpers.
 * One helper picks the first word when the value is above 0.5, and the UnlessZero helper picks it
 * whenever the value is not exactly zero.
 */
#include <cstdio>

#include "display_functions.h"

namespace display {

namespace {

void writeAboveHalf(const DisplayRequest& request, const char* on, const char* off, char* out, size_t size)
{
    // The test is strictly above, so exactly 0.5 shows the second word, and so does NaN.
    std::snprintf(out, size, "%s", request.value > 0.5f ? on : off);
}

void writeUnlessZero(const DisplayRequest& request, const char* on, const char* off, char* out, size_t size)
{
    // Only an exact 0, or -0.0, which compares equal to it, shows the off word; a tiny value such
    // as 0.001, or NaN, shows the on word.
    std::snprintf(out, size, "%s", request.value == 0.0f ? off : on);
}

}  // namespace

void none(const DisplayRequest&, char* out, size_t)
{
    // Writes the empty text whatever the value.
    out[0] = 0;
}

void onOff(const DisplayRequest& request, char* out, size_t size)
{
    writeAboveHalf(request, "ON", "OFF", out, size);
}

void outTap(const DisplayRequest& request, char* out, size_t size)
{
    writeAboveHalf(request, "OUT", "TAP", out, size);
}

void plateSpring(const DisplayRequest& request, char* out, size_t size)
{
    writeAboveHalf(request, "PLATE", "SPRING", out, size);
}

void tempoTap(const DisplayRequest& request, char* out, size_t size)
{
    writeAboveHalf(request, "Tempo", "Tap", out, size);
}

void postPre(const DisplayRequest& request, char* out, size_t size)
{
    writeAboveHalf(request, "Post", "Pre", out, size);
}

void negPos(const DisplayRequest& request, char* out, size_t size)
{
    writeAboveHalf(request, "NEG", "POS", out, size);
}

void prePost(const DisplayRequest& request, char* out, size_t size)
{
    // Same words as postPre but in the other order and in capitals: above 0.5 means PRE here.
    writeAboveHalf(request, "PRE", "POST", out, size);
}

void linkNoLink(const DisplayRequest& request, char* out, size_t size)
{
    writeAboveHalf(request, "LINK", "NoLINK", out, size);
}

void toFeedbackOff(const DisplayRequest& request, char* out, size_t size)
{
    writeAboveHalf(request, "ToFB", "OFF", out, size);
}

void refinedLegacy(const DisplayRequest& request, char* out, size_t size)
{
    writeAboveHalf(request, "REFINED", "LEGACY", out, size);
}

void onUnlessZero(const DisplayRequest& request, char* out, size_t size)
{
    writeUnlessZero(request, "ON", "OFF", out, size);
}

void linkUnlessZero(const DisplayRequest& request, char* out, size_t size)
{
    // Tests for zero, unlike linkNoLink, and uses mixed-case words.
    writeUnlessZero(request, "Link", "NoLink", out, size);
}

}  // namespace display
