// The store as source text in the factory-preset table's form: kPresetsNames, the 259 names, and
// kPresetsParams, one row of 216 values per preset, so presets edited in the plug-in can become
// the next factory table. Names are written as they stand, without escapes.
#pragma once

#include <string>
#include <vector>

#include "model/preset_record.h"

namespace persistence {

inline constexpr const char* kFactoryPresetsHeaderName = "__FactoryPresets.h";

// 319 lines ending in "\n". parameterNames: the 216 short names (at most 9 characters).
std::string factoryPresetsHeaderText(PresetRecord* presets, const std::vector<std::string>& parameterNames);

}  // namespace persistence
