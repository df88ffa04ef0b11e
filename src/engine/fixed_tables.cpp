/*
 * Fills every table once at construction, computing in double precision and storing floats; square
 * is filled before halfOverSquare because each reciprocal reads it.
 */
#include "fixed_tables.h"

#include <cmath>
#include <numbers>

FixedTables::FixedTables()
{
    for (int k = -kOctaveTableCentre; k <= kOctaveTableCentre; ++k)
        octave[k + kOctaveTableCentre] = static_cast<float>(std::exp2(3.0 * k / 2000.0));
    for (int i = 0; i < kLfoSineTableSize; ++i)
        lfoSine[i] = static_cast<float>(std::sin(std::numbers::pi + 2.0 * std::numbers::pi * i / 999.0));
    for (int i = 1; i <= kSquareTableLast; ++i) {
        const double x = i / 20000.0;
        square[i] = static_cast<float>(x * x);
    }
    // Entry 0 repeats entry 1, so a shape scale 0.5 / square[0] stays finite.
    square[0] = square[1];
    for (int i = 0; i <= kSquareTableLast; ++i)
        halfOverSquare[i] = 0.5f / square[i];
}
