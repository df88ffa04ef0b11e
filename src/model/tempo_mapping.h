// The tempo parameter's 0..1 value and the tempo in beats per minute it stands for, one mapping
// for the parameter model, the block prologue and the display texts.
#pragma once

// The tempo range the parameter covers; a host tempo outside it is not followed.
inline constexpr float kMinTempoBpm = 30.0f;
inline constexpr float kTempoBpmSpan = 320.0f;
inline constexpr float kMaxFollowedTempoBpm = 320.0f;

inline float tempoBpmFromValue(float value)
{
    return kMinTempoBpm + kTempoBpmSpan * value;
}

inline float tempoValueFromBpm(float bpm)
{
    return (bpm - kMinTempoBpm) / kTempoBpmSpan;
}

inline bool isFollowedHostTempo(float bpm)
{
    return bpm >= kMinTempoBpm && bpm <= kMaxFollowedTempoBpm;
}
