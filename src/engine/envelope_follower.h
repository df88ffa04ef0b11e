// The envelope follower: a slow mean and spread of the rectified level define a band, a fast
// mean's position in that band is the output, -1 (at or below) .. +1 (at or above), with a
// square-law curve on each half.
#pragma once

class EnvelopeFollower {
public:
    void reset();
    // One sample of the two source values; returns the output of this sample.
    // fast and slow are the averaging coefficients, square the 20001-entry square table.
    float step(float sourceLeft, float sourceRight, float fast, float slow, const float* square);

    float mean() const { return slowMean; }
    float spread() const { return bandSpread; }
    float fastMean() const { return fastLevel; }

private:
    float slowMean = 0.0f;
    float bandSpread = 0.0f;
    float fastLevel = 0.0f;
    float bandLow = 0.0f;
    float bandHigh = 0.0f;
    float shapeScale = 0.0f;
};
