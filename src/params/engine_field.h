// Where a parameter family keeps the engine value of each of its host parameters: one value, or
// the eight lanes of a per-tap run of tags. Each family lists its fields once, in one table that
// says both which host parameters it owns and where their engine values are.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/shared_value.h"
#include "parameter_values.h"

template <typename Section>
struct EngineField {
    int32_t first;
    SharedFloat Section::*value;
    TapLanes Section::*lanes;
};

template <typename Section>
constexpr EngineField<Section> valueField(int32_t tag, SharedFloat Section::*value)
{
    return {tag, value, nullptr};
}

template <typename Section>
constexpr EngineField<Section> tapField(int32_t firstTag, TapLanes Section::*lanes)
{
    return {firstTag, nullptr, lanes};
}

template <typename Section>
bool holdsTag(const EngineField<Section>& field, int32_t tag)
{
    return field.value ? tag == field.first : isTapTag(tag, field.first);
}

template <typename Section, std::size_t N>
bool holdsTag(const EngineField<Section> (&fields)[N], int32_t tag)
{
    for (const EngineField<Section>& field : fields) {
        if (holdsTag(field, tag))
            return true;
    }
    return false;
}

// The engine value of tag, or 0 for a tag none of the fields holds.
template <typename Section, std::size_t N>
float engineValueOf(const Section& section, const EngineField<Section> (&fields)[N], int32_t tag)
{
    for (const EngineField<Section>& field : fields) {
        if (holdsTag(field, tag))
            return field.value ? (section.*field.value).load() : (section.*field.lanes).load(tag - field.first);
    }
    return 0.0f;
}
