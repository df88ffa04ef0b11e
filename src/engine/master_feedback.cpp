/*
 * Clears the filter states and leaves the smoothed cutoff as it is; zeroFilters also clears the
 * biquad history through zeroBiquad.
 */
#include "master_feedback.h"

#include <algorithm>
#include <iterator>

void MasterFeedbackState::zeroFilters()
{
    for (float* lanes : {svfLow, svfBand, svfHigh})
        std::fill_n(lanes, 4, 0.0f);
    zeroBiquad();
}

void MasterFeedbackState::zeroBiquad()
{
    for (float* lanes : {biquadX1, biquadX2, biquadY1, biquadY2})
        std::fill_n(lanes, 4, 0.0f);
}
