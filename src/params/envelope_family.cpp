/*
 * Converts host values for the envelope follower's two tags into EnvelopeParams. kEnvelopeFields
 * maps each tag to the knob value it keeps, and both converts() and engineValue() read that table.
 * apply() also derives the source index or, for speed, the coefficients at the frame's sample
 * rate. apply() answers done for every tag, so only converts() tells which tags belong to this
 * family.
 */
#include "envelope_family.h"

#include "engine/parameter_formulas.h"
#include "engine_field.h"
#include "parameter_values.h"

namespace {

constexpr EngineField<EnvelopeParams> kEnvelopeFields[] = {
    valueField(kSourceMod, &EnvelopeParams::envelopeSourceValue),
    valueField(kSpeedMod, &EnvelopeParams::envelopeSpeed),
};

constexpr int32_t kLastEnvelopeSource = kEnvelopeFromOutput;

}  // namespace

EnvelopeFamily::EnvelopeFamily(EnvelopeParams& envelopeParams, const EngineFrame& engineFrame)
    : envelope(envelopeParams), frame(engineFrame)
{
}

bool EnvelopeFamily::converts(int32_t tag)
{
    return holdsTag(kEnvelopeFields, tag);
}

float EnvelopeFamily::engineValue(int32_t tag) const
{
    return engineValueOf(envelope, kEnvelopeFields, tag);
}

Conversion EnvelopeFamily::apply(int32_t tag, float v)
{
    if (tag == kSourceMod) {
        const float sourceValue = quantised(v, 9.0);
        envelope.envelopeSourceValue.store(sourceValue);
        const int32_t source = truncToInt(9.0 * double(sourceValue) + 0.5);
        // A source index outside kEnvelopeFromInput..kLastEnvelopeSource keeps the previous
        // source, although the quantised knob value is still stored.
        if (source >= kEnvelopeFromInput && source <= kLastEnvelopeSource)
            envelope.envelopeSource.store(source);
    } else if (tag == kSpeedMod) {
        envelope.envelopeSpeed.store(v);
        storeEnvelopeCoefficients(envelope, v, formulaSampleRate(frame));
    }
    return Conversion::done;
}
