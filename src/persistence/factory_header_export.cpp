/*
 * Writes the preset store as C preprocessor source. First comes a kPresetsNames macro listing
 * every name in quotes, then a comment row of parameter column headings, then a kPresetsParams
 * macro with one brace-enclosed row of float literals per preset. Every line inside a macro but
 * its last ends in a backslash, so the lines continue a single definition.
 */
#include "factory_header_export.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/preset_record.h"

namespace persistence {

namespace {

constexpr int kNamesPerLine = 5;
constexpr size_t kNameColumn = 24;
constexpr size_t kParameterColumn = 9;
// The backslash-newline continues the macro, and the 22 spaces match the width of "#define
// kPresetsNames ", so later names line up under the first.
const std::string kNamesContinuation = "\\\n" + std::string(22, ' ');

std::string nameOf(const PresetRecord& record)
{
    // strnlen stops at the field's width, so a name that fills all kPresetNameSize bytes without a
    // terminator still ends.
    return std::string(record.name, strnlen(record.name, kPresetNameSize));
}

std::string padded(std::string text, size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

void appendValue(std::string& text, float value)
{
    char number[64];
    // "%1.6ff" prints six decimals followed by a literal f, so each value is a float literal: 0.5
    // gives 0.500000f.
    const int length = std::snprintf(number, sizeof number, "%1.6ff", static_cast<double>(value));
    // snprintf reports the length it would have written, so the min keeps the append inside the
    // buffer.
    if (length > 0)
        text.append(number, std::min(static_cast<size_t>(length), sizeof number - 1));
}

}  // namespace

std::string factoryPresetsHeaderText(PresetRecord* presets, const std::vector<std::string>& parameterNames)
{
    std::string text = "#ifndef __FactoryPresets_h__\n#define __FactoryPresets_h__\n\n#define kPresetsNames ";
    for (int i = 0; i < kNumPresets; ++i) {
        text += '"' + nameOf(presets[i]) + '"';
        if (i == kNumPresets - 1)
            break;
        text += ',';
        // A line break follows names 5, 10, 15 and so on, so the first line holds six names and
        // each later line five.
        if (i > 0 && i % kNamesPerLine == 0)
            text += kNamesContinuation;
    }
    text += "\n\n#define kPresetsParams\\\n/*PRESET NAME \\ PARAM NAME:   ";
    for (int p = 0; p < kPresetValueCount; ++p) {
        // A missing parameter name gives a blank column, and a longer one is cut to 9 characters.
        // Each column is 9 wide plus a space.
        const std::string name = p < static_cast<int>(parameterNames.size()) ? parameterNames[p] : std::string();
        text += padded(name.substr(0, kParameterColumn), kParameterColumn) + ' ';
    }
    text += "*/\\\n";
    for (int i = 0; i < kNumPresets; ++i) {
        text += "/*" + padded(nameOf(presets[i]), kNameColumn) + "*/ {";
        for (int p = 0; p < kPresetValueCount; ++p) {
            if (p > 0)
                text += ',';
            appendValue(text, loadPresetValue(presets[i], p));
        }
        text += i < kNumPresets - 1 ? "},\\\n" : "}\n";
    }
    text += "\n#endif\n";
    return text;
}

}  // namespace persistence
