// The one LFO: a main phase and two output phases the set angle behind and ahead of it, five
// waves read from tables or simple shapes, outputs limited to -1..+1.
#pragma once

#include <cstdint>

// The angle between the main phase and each output phase, held to -pi/2..pi/2 (the phase knob's
// range), so the output phases stay where the sine table reaches.
float limitPhaseOffset(float offset);

// The main phase the song position gives: the LFO cycles since the last multiple of 4 x numerator
// quarter notes, as an angle in -2 pi..pi (a position before zero gives -2 pi..0). Not finite
// when the frequency or the tempo is not.
float songPositionPhase(double quarterNotes, int32_t numerator, float frequency, float tempoBpm);

class Lfo {
public:
    // Main phase 0, output phases -offset and +offset, outputs and held values 0.
    void reset(float phaseOffset);
    // Main phase from outside (song position), output phases derived from it again.
    void setMainPhase(float phase, float phaseOffset);
    // Output phases again from the main phase, after a change of the angle.
    void derivePhases(float phaseOffset);

    // Both outputs from the current phases, then every phase moves on by phaseStep. A wave code
    // outside 0..4 gives no modulation (both outputs 0). Returns false for such a code.
    bool step(int32_t wave, float phaseStep, const float* sineTable);

    float out1() const { return output1; }
    float out2() const { return output2; }
    float mainPhase() const { return phase; }
    float phase1() const { return outputPhase1; }
    float phase2() const { return outputPhase2; }

private:
    // 0..32767 from a generator of our own, never seeded, so the audio thread calls no library.
    int32_t nextRandom();

    float phase = 0.0f;
    float outputPhase1 = 0.0f;
    float outputPhase2 = 0.0f;
    float output1 = 0.0f;
    float output2 = 0.0f;
    float held1 = 0.0f;
    float held2 = 0.0f;
    uint32_t randomState = 1;
};
