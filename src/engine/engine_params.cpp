/*
 * Fills the parameter block with the values a new effect starts from: unity keep, dry and depth
 * gains, no filter type applied, silent per-tap feedback, 120 BPM with note divisor 16, and a
 * 44100 Hz frame with its tempo grid.
 */
#include "engine_params.h"

#include "parameter_formulas.h"

void setConstructionValues(EngineParams& p)
{
    p.reverb.tapKeepGains.fill(1.0f);
    p.tapDrive.tapDrivePreDry.fill(1.0f);
    p.tapDrive.tapDrivePostDry.fill(1.0f);
    p.tapFilter.tapFilterDry.fill(1.0f);
    p.tapFilter.tapLfoDepth.fill(1.0f);
    for (int i = 0; i < kTapCount; ++i) {
        p.tapFilter.tapFilterTypeApplied.store(i, kNoFilterTypeApplied);
        p.routing.tapFeedbackSource.store(i, kFeedbackSilent);
        p.routing.multiTapSource.store(i, kFeedbackPre);
    }
    p.feedbackModule.feedbackFilterType.store(kNoFilterTypeApplied);
    p.routing.masterFeedbackSource.store(kMasterFromMultiTapSum);
    p.routing.feedbackSelectKept.store(1.0f);
    // kTapCount is one past the last tap index.
    p.routing.firstFeedbackTap.store(kTapCount);

    p.timing.tempoBpm.store(120.0f);
    p.timing.lastHostTempo.store(120.0f);
    p.timing.noteDivisor.store(16);
    p.lfo.lfoFrequency.store(0.01f);
    p.envelope.envelopeSpeed.store(0.31622776f);

    p.frame.sampleRate.store(44100.0f);
    // Equals lineLengthFor(44100), the length the tempo grid below is built on.
    p.frame.lineLength.store(8 * 44100);
    // What construction's resume derives from these, so no formula meets an empty note length first.
    storeTempoGrid(p.timing, tempoGridFor(44100.0f, 8 * 44100, 120.0f, 16));
    p.frame.meterMode.store(0.5f);
}
