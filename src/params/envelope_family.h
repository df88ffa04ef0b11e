// The envelope follower's parameters: its source and speed.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/engine_frame.h"
#include "engine/envelope_params.h"
#include "model/param_tag.h"

// Holds references, not copies, to the envelope params it writes and to the engine frame whose
// sample rate apply() uses for the speed coefficients.
class EnvelopeFamily {
public:
    EnvelopeFamily(EnvelopeParams& envelope, const EngineFrame& frame);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

private:
    EnvelopeParams& envelope;
    const EngineFrame& frame;
};
