#include "engine_params.h"

#include "parameter_formulas.h"

void setConstructionValues(EngineParams& p)
{
    p.tapKeepGains.fill(1.0f);
    p.tapDrivePreDry.fill(1.0f);
    p.tapDrivePostDry.fill(1.0f);
    p.tapFilterDry.fill(1.0f);
    p.tapLfoDepth.fill(1.0f);
    for (int i = 0; i < kTapCount; ++i) {
        p.tapFilterTypeApplied.store(i, kNoFilterTypeApplied);
        p.tapFeedbackSource.store(i, kFeedbackSilent);
        p.multiTapSource.store(i, kFeedbackPre);
    }
    p.feedbackFilterType.store(kNoFilterTypeApplied);
    p.masterFeedbackSource.store(kMasterFromMultiTapSum);
    p.feedbackSelectKept.store(1.0f);
    p.firstFeedbackTap.store(kTapCount);

    p.tempoBpm.store(120.0f);
    p.lastHostTempo.store(120.0f);
    p.noteDivisor.store(16);
    p.lfoFrequency.store(0.01f);
    p.envelopeSpeed.store(0.31622776f);

    p.sampleRate.store(44100.0f);
    p.lineLength.store(8 * 44100);
    // What construction's resume derives from these, so no formula meets an empty note length first.
    storeTempoGrid(p, tempoGridFor(44100.0f, 8 * 44100, 120.0f, 16));
    p.meterMode.store(0.5f);
}
