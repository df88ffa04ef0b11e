// The tap chain's own switches and gains: on/off, level, stereo width, balance, link, tap pad.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/tap_chain_params.h"
#include "host_view.h"
#include "model/param_tag.h"

class ParameterModel;

class TapChainFamily {
public:
    TapChainFamily(TapChainParams& tapChain, const HostView& hostView, ParameterModel& router);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

    static bool readsOut(int32_t tag);
    float readOut(int32_t tag) const;

private:
    void applyTapOnOff(int tap, float v);
    void applyTapWidth(int tap, float v);
    void applyTapPan(int tap, float v);

    TapChainParams& tapChain;
    const HostView& hostView;
    ParameterModel& router;
};
