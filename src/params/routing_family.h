// The feedback routing's parameters: per-tap amounts and PRE/POST, the taps sent to the master
// feedback module, the feedback mode (Polyrepeat, MultiTap, MultiFB), the selected tap and the
// module's switch.
#pragma once

#include <cstdint>

#include "conversion.h"
#include "engine/routing_params.h"
#include "engine/tap_chain_params.h"
#include "engine/timing_params.h"
#include "model/param_tag.h"
#include "parameter_model_host.h"

class ParameterModel;

class RoutingFamily {
public:
    RoutingFamily(RoutingParams& routing, const TapChainParams& tapChain, const TimingParams& timing,
                  ParameterModelHost& host, ParameterModel& router);

    static bool converts(int32_t tag);
    Conversion apply(int32_t tag, float v);
    float engineValue(int32_t tag) const;

    // Below 100 ms of the 8-second line a tap's feedback is taken before its processing.
    static bool isTooShortForPost(float delayValue) { return delayValue < 0.0125f; }

private:
    FeedbackSource sourceRuleFor(int tap);
    void updateFeedbackGains();
    void updateFirstFeedbackTap();
    void applyFeedbackPost(int tap, float v);
    void applyTapToFeedback(int tap, float v);
    void applyFeedbackMode(float v);
    void applyFeedbackSelect(float v);
    void applyFeedbackActive(float v);

    RoutingParams& routing;
    const TapChainParams& tapChain;
    const TimingParams& timing;
    ParameterModelHost& host;
    ParameterModel& router;
};
