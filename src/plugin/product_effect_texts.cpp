// The effect's texts for the host's parameter display and the editor's hint line.
#include "texts/parameter_display.h"
#include "texts/parameter_hints.h"
#include "product_effect.h"

namespace {

// The display texts read the effect's engine values and its (overridable) formatters.
class EffectDisplaySource final : public ParameterDisplaySource {
public:
    explicit EffectDisplaySource(ZeqNimbar& effect) : effect(effect) {}

    float engineValue(int32_t tag) override { return effect.getEngineValue(tag); }
    void formatDelayMs(float fraction, char* text, int16_t decimals) override
    {
        effect.formatDelayMs(fraction, text, decimals);
    }
    void formatGainDb(float gain, char* text, int16_t decimals) override
    {
        effect.formatGainDb(gain, text, decimals);
    }

private:
    ZeqNimbar& effect;
};

}  // namespace

void ZeqNimbar::getParameterDisplay(int32_t index, char* text)
{
    EffectDisplaySource source(*this);
    writeParameterDisplay(index, source, text);
}

void ZeqNimbar::formatDelayMs(float fraction, char* text, int16_t decimals)
{
    // The engine's copies of line length and rate: atomics, as any thread may ask for a text.
    formatDelayMilliseconds(fraction, static_cast<float>(engineState.frame.lineLength.load()),
                            engineState.frame.sampleRate.load(), text, decimals);
}

void ZeqNimbar::formatGainDb(float gain, char* text, int16_t decimals)
{
    formatGainDecibels(gain, text, decimals);
}

void ZeqNimbar::getParameterHint(int32_t tag, char* text)
{
    writeParameterHint(tag, text);
}
