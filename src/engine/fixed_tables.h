// Lookup tables that do not depend on the sample rate, built once with the engine: they replace
// powers of two, sines and squares in the per-sample code.
#pragma once

#include <array>

constexpr int kOctaveTableCentre = 2000;  // entry of factor 1.0; 2000 entries per three octaves
constexpr int kOctaveTableSize = 2 * kOctaveTableCentre + 1;
constexpr int kLfoSineTableSize = 1000;
constexpr float kLfoSineScale = 158.99579f;  // entries per radian: 999 / (2 pi)
constexpr int kSquareTableLast = 20000;
constexpr float kSquareTableScale = 20000.0f;  // entries per unit

struct FixedTables {
    FixedTables();

    std::array<float, kOctaveTableSize> octave;     // entry k + 2000 = 2^(3k / 2000)
    std::array<float, kLfoSineTableSize> lfoSine;   // entry i = sin(pi + 2 pi i / 999)
    std::array<float, kSquareTableLast + 1> square; // entry i = (i / 20000)^2; entry 0 = entry 1
    std::array<float, kSquareTableLast + 1> halfOverSquare;  // entry i = 0.5 / square[i], no division per sample
};
