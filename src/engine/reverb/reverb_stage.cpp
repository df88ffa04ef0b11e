/*
 * OUT mode feeds reverb.process the dry-plus-wet mix and returns its result; TAP mode feeds it the
 * sends and adds its result to the bus inside the wet term.
 */
#include "reverb_stage.h"

StereoSample reverbStageOutput(Reverb& reverb, bool outMode, const ReverbStageInput& in, float offset)
{
    if (outMode) {
        return reverb.process(in.dry * in.gainedInput.left + in.wet * in.bus.left,
                              in.dry * in.gainedInput.right + in.wet * in.bus.right, in.amount, offset);
    }
    const StereoSample result = reverb.process(in.send.left, in.send.right, in.amount, offset);
    return {in.gainedInput.left * in.dry + in.wet * (in.bus.left + result.left),
            in.gainedInput.right * in.dry + in.wet * (in.bus.right + result.right)};
}
