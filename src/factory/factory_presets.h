// The factory presets: 259 named rows of the 216 parameter values, which fill the preset store
// each time the effect is built.
#pragma once

#include "model/preset_record.h"

// Row 0..258's name as the table holds it (at most 24 characters; the store keeps 23).
const char* factoryPresetName(int row);
// Row 0..258's engine values in parameter order, as the store holds them.
const float* factoryPresetValues(int row);

// Names and fills presets[0..258] from the table; does nothing without a store.
void fillFactoryPresetRecords(PresetRecord* presets);
