// The timing switch (kTimeTempoSync) as the engine reports it: from this value on the timing is
// SYNC and the host's tempo rules.
#pragma once

inline constexpr float kSyncTiming = 0.9f;
