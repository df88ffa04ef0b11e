// Where the reverb sits in a frame with the module on: what it hears in each mode and where its
// result goes (the reverb step and the output mix that follows it).
#pragma once

#include "reverb.h"
#include "stereo_sample.h"

struct ReverbStageInput {
    StereoSample send;         // sum of each tap's output times its reverb send
    StereoSample bus;          // the clamped tap bus
    StereoSample gainedInput;  // input times the smoothed input gain
    float dry = 0.0f;          // smoothed master lanes: dry, wet, reverb amount
    float wet = 0.0f;
    float amount = 0.0f;
};

// TAP mode: the reverb hears the sends and its result joins the bus ahead of the usual mix.
// OUT mode: it hears that mix, and its result is the frame's output.
[[gnu::always_inline]] inline StereoSample reverbStageOutput(Reverb& reverb, bool outMode, const ReverbStageInput& in, float offset)
{
    if (outMode) {
        return reverb.process(in.dry * in.gainedInput.left + in.wet * in.bus.left,
                              in.dry * in.gainedInput.right + in.wet * in.bus.right, in.amount, offset);
    }
    const StereoSample result = reverb.process(in.send.left, in.send.right, in.amount, offset);
    return {in.gainedInput.left * in.dry + in.wet * (in.bus.left + result.left),
            in.gainedInput.right * in.dry + in.wet * (in.bus.right + result.right)};
}
