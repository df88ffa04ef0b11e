// The LFO: wave, note sync and ratio, rate, phase offset, song sync.
#pragma once

#include <cstdint>

#include "shared_value.h"

enum LfoWave : int32_t { kWaveSine, kWaveSquare, kWaveTriangle, kWaveSaw, kWaveRandom, kWaveOff };

struct LfoParams {
    SharedFloat modulationOn, waveValue;
    SharedInt lfoWaveChosen, lfoWave;  // LfoWave
    SharedFloat lfoNoteSync;
    SharedFloat lfoNumeratorValue, lfoDenominatorValue;
    SharedInt lfoNumeratorIndex, lfoDenominatorIndex;
    SharedFloat lfoRateValue, lfoRateFromNote, lfoFrequency, lfoPhaseStep;
    SharedFloat lfoPhaseValue, lfoPhaseOffset;
    SharedFloat lfoSongSync;
};
