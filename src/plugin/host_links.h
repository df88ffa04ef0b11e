// The entry and the record's parameter links, as the host calls them.
#pragma once

#include "vst/aeffect.h"

class AudioEffect;

// Builds the effect for a host; none when the host reports no VST version or memory runs out.
AudioEffect* createEffectInstance(audioMasterCallback audioMaster);

// The host sees kZoomDelay's code 0..18 as 0..1; every other parameter passes unchanged.
void VSTCALLBACK hostSetParameter(AEffect* effect, int32_t index, float value);
float VSTCALLBACK hostGetParameter(AEffect* effect, int32_t index);

// What VSTPluginMain does: version check, construction, links. Null on refusal.
AEffect* pluginMain(audioMasterCallback audioMaster);
