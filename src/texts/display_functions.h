// The ways a host parameter's engine value becomes its text. Each parameter family names one,
// and families that show their values alike share it.
#pragma once

#include <cstddef>
#include <cstdint>

class ParameterDisplaySource;

// What a display function reads: the parameter's engine value, its tap within its family (0 for
// a single parameter) and the engine, for the texts that depend on a second value.
struct DisplayRequest {
    float value;
    int32_t tap;
    ParameterDisplaySource& source;
};

// Writes the text into out, of size bytes; the caller cuts it to the host's room.
using DisplayFunction = void (*)(const DisplayRequest& request, char* out, size_t size);

namespace display {

void none(const DisplayRequest& request, char* out, size_t size);

// Switches: the first text above 0.5, the second otherwise.
void onOff(const DisplayRequest& request, char* out, size_t size);
void outTap(const DisplayRequest& request, char* out, size_t size);
void plateSpring(const DisplayRequest& request, char* out, size_t size);
void tempoTap(const DisplayRequest& request, char* out, size_t size);
void postPre(const DisplayRequest& request, char* out, size_t size);
void negPos(const DisplayRequest& request, char* out, size_t size);
void prePost(const DisplayRequest& request, char* out, size_t size);
void linkNoLink(const DisplayRequest& request, char* out, size_t size);
void toFeedbackOff(const DisplayRequest& request, char* out, size_t size);
void refinedLegacy(const DisplayRequest& request, char* out, size_t size);
// Switches that test for exactly zero.
void onUnlessZero(const DisplayRequest& request, char* out, size_t size);
void linkUnlessZero(const DisplayRequest& request, char* out, size_t size);

// Choices.
void timeMode(const DisplayRequest& request, char* out, size_t size);
void noteValue(const DisplayRequest& request, char* out, size_t size);
void zoomRange(const DisplayRequest& request, char* out, size_t size);
void lfoNumerator(const DisplayRequest& request, char* out, size_t size);
void lfoDenominator(const DisplayRequest& request, char* out, size_t size);
void envelopeSource(const DisplayRequest& request, char* out, size_t size);
void lfoWave(const DisplayRequest& request, char* out, size_t size);
void tapFilterType(const DisplayRequest& request, char* out, size_t size);
void feedbackFilterType(const DisplayRequest& request, char* out, size_t size);
void feedbackMode(const DisplayRequest& request, char* out, size_t size);
// The tap feeding the master feedback; only polyrepeat mode names one.
void feedbackSource(const DisplayRequest& request, char* out, size_t size);

// Numbers.
void dryWet(const DisplayRequest& request, char* out, size_t size);
void percentUpTo100(const DisplayRequest& request, char* out, size_t size);
void percent(const DisplayRequest& request, char* out, size_t size);
void modulationDepth(const DisplayRequest& request, char* out, size_t size);
// The percent of the tap's side factor, an engine read-out of its own.
void stereoWidth(const DisplayRequest& request, char* out, size_t size);
void gainDecibels(const DisplayRequest& request, char* out, size_t size);
void filterGainDecibels(const DisplayRequest& request, char* out, size_t size);
void cutoffHertz(const DisplayRequest& request, char* out, size_t size);
void tempoBpm(const DisplayRequest& request, char* out, size_t size);
void lfoRateHertz(const DisplayRequest& request, char* out, size_t size);
void lfoPhaseDegrees(const DisplayRequest& request, char* out, size_t size);
void envelopeSpeedMs(const DisplayRequest& request, char* out, size_t size);
void delayMilliseconds(const DisplayRequest& request, char* out, size_t size);

}  // namespace display
