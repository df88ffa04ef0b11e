// What the host last sent, or was last shown, of each host parameter.
#pragma once

#include <cstdint>

#include "engine/shared_value.h"
#include "model/param_tag.h"

class HostView {
public:
    float load(int32_t tag) const { return values[tag].load(); }
    void store(int32_t tag, float value) { values[tag].store(value); }

private:
    Shared<float> values[kNumParams];
};
