// Damping, loop gains and output band-pass of each network for a damping value and rate.
#pragma once

#include <cstdint>

#include "reverb_coefficients.h"

// setReverbDamping for one algorithm: damping is the engine value of the damping knob
// (clamped to 0..1 here, NaN as 0). Also designs the output band-pass of every network.
ReverbCoefficients reverbCoefficientsFor(int32_t algorithm, float damping, float sampleRate);

// The parts of it that belong to the refined networks.
void setRefinedSpringDamping(ReverbCoefficients& c, float damping, float sampleRate);
void setRefinedPlateDamping(ReverbCoefficients& c, float damping, float sampleRate);

// alpha = sin(w) / q; b0 = alpha / (1 + alpha), b2 = -b0, a1 = -2 cos(w) / (1 + alpha),
// a2 = (1 - alpha) / (1 + alpha).
ReverbBandPass designReverbBandPass(double w, double q);
