// Where the reverb sits in a frame with the module on: what it hears in each mode and where its
// result goes (the reverb step and the output mix that follows it).
#pragma once

#include <cstdint>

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
// OUT mode: it hears that mix, and its result is the frame's output. network is the block's
// Reverb::blockNetwork(); run is its startRun().
template <int32_t network, bool outMode>
[[gnu::always_inline]] inline StereoSample reverbStageOutput(ReverbRun& run, const ReverbStageInput& in, float offset)
{
    if constexpr (outMode) {
        return runReverbFrame<network>(run, in.dry * in.gainedInput.left + in.wet * in.bus.left,
                                           in.dry * in.gainedInput.right + in.wet * in.bus.right, in.amount, offset);
    } else {
        const StereoSample result = runReverbFrame<network>(run, in.send.left, in.send.right, in.amount, offset);
        return {in.gainedInput.left * in.dry + in.wet * (in.bus.left + result.left),
                in.gainedInput.right * in.dry + in.wet * (in.bus.right + result.right)};
    }
}

// The same with the network and the placement chosen per call.
inline StereoSample reverbStageOutput(Reverb& reverb, bool outMode, const ReverbStageInput& in, float offset)
{
    const auto placed = [&]<int32_t network>() {
        ReverbRun run = reverb.startRun();
        const StereoSample out = outMode ? reverbStageOutput<network, true>(run, in, offset)
                                         : reverbStageOutput<network, false>(run, in, offset);
        reverb.finishRun(run);
        return out;
    };
    switch (reverb.blockNetwork()) {
    case kReverbPassingThrough: return placed.template operator()<kReverbPassingThrough>();
    case kReverbLegacyPlate: return placed.template operator()<kReverbLegacyPlate>();
    case kReverbRefinedSpring: return placed.template operator()<kReverbRefinedSpring>();
    case kReverbRefinedPlate: return placed.template operator()<kReverbRefinedPlate>();
    default: return placed.template operator()<kReverbLegacySpring>();
    }
}
