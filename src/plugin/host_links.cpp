/*
 * Builds the effect for a host and routes the host's parameter calls to it. pluginMain and
 * createEffectInstance each check the host's version first. An instance whose isUsable is false is
 * deleted. The parameter links scale kZoomDelay between the host's range and the effect's.
 */
#include "host_links.h"

#include <new>

#include "model/param_tag.h"
#include "vst/opcodes.h"
#include "product_effect.h"

namespace {

constexpr float kZoomScale = 18.0f;

bool isHostParameter(int32_t index)
{
    return index >= 0 && index < kNumParams;
}

}  // namespace

AudioEffect* createEffectInstance(audioMasterCallback audioMaster)
{
    if (!audioMaster || audioMaster(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0)
        return nullptr;
    ZeqNimbar* effect = new (std::nothrow) ZeqNimbar(audioMaster);
    // Construction reports failure through isUsable rather than by throwing, so the half-built
    // instance is deleted here.
    if (effect && !effect->isUsable()) {
        delete effect;
        return nullptr;
    }
    return effect;
}

void VSTCALLBACK hostSetParameter(AEffect* effect, int32_t index, float value)
{
    AudioEffect* object = AudioEffect::fromAeffect(effect);
    // A host addresses only its parameters; other tags are the editor's and the engine's own.
    if (!object || !isHostParameter(index))
        return;
    // Example: a host value of 0.5 stores 9.0, and hostGetParameter divides by 18 to give back
    // 0.5.
    object->setParameter(index, index == kZoomDelay ? value * kZoomScale : value);
}

float VSTCALLBACK hostGetParameter(AEffect* effect, int32_t index)
{
    AudioEffect* object = AudioEffect::fromAeffect(effect);
    if (!object || !isHostParameter(index))
        return 0.0f;
    const float value = object->getParameter(index);
    return index == kZoomDelay ? value / kZoomScale : value;
}

AEffect* pluginMain(audioMasterCallback audioMaster)
{
    if (!audioMaster || audioMaster(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0)
        return nullptr;
    AudioEffect* effect = createEffectInstance(audioMaster);
    return effect ? effect->getAeffect() : nullptr;
}
