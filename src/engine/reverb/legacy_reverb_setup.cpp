// Delay tables of the two legacy networks. Lengths are in units of the scale g; the
// arithmetic stays in single precision, whose rounding places the read positions: in double
// precision some land a sample away, and the legacy reverbs' renders would change.
#include "reverb_layout.h"

#include <cstddef>

namespace {

struct LegacyLine {
    int buffer;
    float length;
};

const LegacyLine kLegacySpringLines[] = {
    {0, 32767.0f * 0.5f},    {1, 32767.0f * 0.5f},    {2, 39513.066f * 0.5f}, {3, 39513.066f * 0.5f},
    {4, 47647.92f * 0.5f},   {5, 47647.92f * 0.5f},   {8, 515.4479f},         {9, 515.4479f},
    {10, 427.44635f},        {11, 427.44635f},        {12, 389.2502f},        {13, 389.2502f},
    {16, 2606.0168f},        {17, 2568.4248f},        {18, 2129.1135f},       {19, 2160.0713f},
};

const LegacyLine kLegacyPlateLines[] = {
    {8, 3182331.25f * 0.5f},   {9, 2662541.5f * 0.5f},    {10, 3295698.5f * 0.5f},   {11, 2506079.0f * 0.5f},
    {12, 3064032.25f * 0.5f},  {13, 2924268.0f * 0.5f},   {16, 417287.72f * 0.75f},  {17, 156341.19f * 0.75f},
    {18, 304978.84f * 0.75f},  {19, 117807.195f * 0.75f},
};

template <std::size_t N>
void setLegacyDelays(ReverbLayout& layout, const LegacyLine (&lines)[N], float scale, int32_t mask)
{
    const float top = static_cast<float>(mask);
    for (const LegacyLine& line : lines)
        layout.delays[line.buffer] = delayBehindWrite(top - scale * line.length, mask);
}

} // namespace

void setupLegacySpring(ReverbLayout& layout, float sampleRate, int32_t mask)
{
    setLegacyDelays(layout, kLegacySpringLines, sampleRate / 303187.5f, mask);
}

void setupLegacyPlate(ReverbLayout& layout, float sampleRate, int32_t mask)
{
    setLegacyDelays(layout, kLegacyPlateLines, sampleRate * 44.1f * 5.0f / 1445024640.0f, mask);
}
