// The envelope follower: its source and speed.
#pragma once

#include <cstdint>

#include "shared_value.h"

// EnvelopeSource codes: 0 master input, 1..8 taps 1..8, 9 master output.
constexpr int32_t kEnvelopeFromInput = 0;
constexpr int32_t kEnvelopeFromOutput = 9;

struct EnvelopeParams {
    SharedFloat envelopeSourceValue;
    SharedInt envelopeSource;
    SharedFloat envelopeSpeed, envelopeFastCoef, envelopeSlowCoef;
};
