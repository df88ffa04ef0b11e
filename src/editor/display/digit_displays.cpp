#include "digit_displays.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "controls/movie_bitmaps.h"

namespace {

constexpr int32_t kLetterT = 30;

void showGlyph(CNewMovieBitmap* display, int32_t glyph)
{
    if (display)
        display->updateValue(static_cast<float>(glyph) / kDigitFrames);
}

// A readout's count from a float: NaN and values below 0 give 0, values beyond int32 stop at its
// end, where a plain conversion would be undefined.
int32_t countFrom(double x)
{
    if (!(x > 0.0))
        return 0;
    if (x >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(x);
}

// The note values straight and as triplets, whole to 128th; a value takes the first row whose
// bound it does not pass. The characters are the display's, left to right; the digit display has
// no point, the name has.
struct NoteRow {
    float bound;
    const char* characters;
    const char* name;
};

constexpr NoteRow kNoteRows[] = {
    {0.0625f, "   1", "   1"},  {0.125f, "  T1", "  T.1"},   {0.1875f, "   2", "   2"},
    {0.25f, "  T2", "  T.2"},   {0.3125f, "   4", "   4"},   {0.375f, "  T4", "  T.4"},
    {0.4375f, "   8", "   8"},  {0.5f, "  T8", "  T.8"},     {0.5625f, "  16", "  16"},
    {0.625f, " T16", " T.16"},  {0.6875f, "  32", "  32"},   {0.75f, " T32", " T.32"},
    {0.8125f, "  64", "  64"},  {0.875f, " T64", " T.64"},   {0.9375f, " 128", " 128"},
    {1.0f, "T128", "T.128"},
};

// Null for a value above 1.0 or NaN.
const NoteRow* noteRow(float v)
{
    for (const NoteRow& row : kNoteRows) {
        if (v <= row.bound)
            return &row;
    }
    return nullptr;
}

// A count below 10000 over four digits given most significant first; a leading zero stays blank.
void showFourDigits(CNewMovieBitmap* const (&mostSignificantFirst)[kDigits], int32_t count)
{
    const int32_t leading = count / 1000;
    showGlyph(mostSignificantFirst[0], leading == 0 ? kBlankGlyph : leading);
    showGlyph(mostSignificantFirst[1], count / 100 % 10);
    showGlyph(mostSignificantFirst[2], count / 10 % 10);
    showGlyph(mostSignificantFirst[3], count % 10);
}

int32_t glyphOf(char character)
{
    if (character == 'T')
        return kLetterT;
    if (character >= '0' && character <= '9')
        return character - '0';
    return kBlankGlyph;
}

}  // namespace

void showNoteDigits(ProductControls& controls, float v)
{
    const NoteRow* row = noteRow(v);
    if (!row)
        return;
    for (int i = 0; i < kDigits; ++i)
        showGlyph(controls.noteDigits[kDigits - 1 - i], glyphOf(row->characters[i]));
}

void getNoteValueName(float v, char* text)
{
    const NoteRow* row = noteRow(v);
    if (!text || !row)
        return;
    std::memcpy(text, row->name, std::strlen(row->name) + 1);
}

void showTempoDigits(ProductControls& controls, float v)
{
    const float bpm = v * 320.0f + 30.0f;
    const float hundredths = bpm * 100.0f;
    // Hundredths rounded up, then cut to tenths: 120.04 BPM reads 120.0.
    const int32_t tenths = countFrom(std::ceil(static_cast<double>(hundredths)) / 10.0) % 10000;
    showFourDigits(controls.tempoDigits, tenths);
}

void showModFreqDigits(ProductControls& controls, float v)
{
    // The 32-bit build takes the power in double precision, the 64-bit one in single: each
    // shows the digits its own arithmetic gives.
    float hertz = sizeof(void*) == 8 ? std::pow(16.0f, v) : static_cast<float>(std::pow(16.0, static_cast<double>(v)));
    hertz -= 1.0f;
    // The lower bound also stands in for NaN.
    if (!(hertz >= 0.01f))
        hertz = 0.01f;
    const int32_t count = countFrom(hertz * 100.0f + 0.5f) % 10000;
    // This display's strips run from the last digit to the first.
    CNewMovieBitmap* const* digits = controls.modFreqDigits;
    CNewMovieBitmap* const mostSignificantFirst[kDigits] = {digits[3], digits[2], digits[1], digits[0]};
    showFourDigits(mostSignificantFirst, count);
}
