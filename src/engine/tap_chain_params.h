// The tap chain's own switches and gains: on/off, level, stereo width, balance, link, tap pad.
#pragma once

#include "shared_value.h"

struct TapChainParams {
    TapLanes tapOn, tapOnGains;
    Shared<bool> upperTapsActive{false};
    TapLanes tapGainValue, tapGains;
    TapLanes tapWidthValue, tapMid, tapSide, tapWidthDirect, tapWidthCross;
    TapLanes tapPanValue, tapBalanceLeft, tapBalanceRight, tapBalanceTargetLeft, tapBalanceTargetRight;
    TapLanes tapLink;
    SharedFloat tapTempoPadSwitch;
};
