// The one list of tags, in declaration order. ParamTag and the table of enumerator texts are both
// expanded from it, so the two cannot drift apart.
//
// ZEQ_PARAM_TAGS(TAG, ALIAS): TAG(name) declares the next value; ALIAS(name, target) declares a
// second name for target, takes no value of its own, yet has an entry in the text table.
#pragma once

// A per-tap family: eight tags whose digit 0..7 stands for taps 1..8.
#define ZEQ_TAP_FAMILY(TAG, stem, suffix)                                                          \
    TAG(stem##0##suffix)                                                                           \
    TAG(stem##1##suffix)                                                                           \
    TAG(stem##2##suffix)                                                                           \
    TAG(stem##3##suffix)                                                                           \
    TAG(stem##4##suffix)                                                                           \
    TAG(stem##5##suffix)                                                                           \
    TAG(stem##6##suffix)                                                                           \
    TAG(stem##7##suffix)

// Position is value: each TAG takes the next integer from 0, so the 24 singles before
// kDelayTimeTap0, 22 tap families and 16 feedback singles fill 0..215, giving kNumParams 216,
// kTapPad 217 and kEndMIDIparameters 218, while ALIAS takes none, which puts kAmtPostTap0Ghost at
// 359 right after kZeqNimbar. Adding, removing or moving a line renumbers every later tag,
// shifting preset value slots and stored MIDI entries. Display families must keep their
// parameters' order for folding, and kFreqModProcess..kSideTap7 must stay one unbroken run for the
// read-out test.
#define ZEQ_PARAM_TAGS(TAG, ALIAS)                                                                 \
    /* host parameters 0..215 */                                                                   \
    TAG(kOnOff)                                                                                    \
    TAG(kInputGain)                                                                                \
    TAG(kOutputGain)                                                                               \
    TAG(kOutputMix)                                                                                \
    TAG(kTimeTempoSync)                                                                            \
    TAG(kCurrentTempo)                                                                             \
    TAG(kCurrentNote)                                                                              \
    TAG(kZoomDelay)                                                                                \
    TAG(kSyncMod)                                                                                  \
    TAG(kNumMod)                                                                                   \
    TAG(kDenomMod)                                                                                 \
    TAG(kFreqMod)                                                                                  \
    TAG(kPhaseMod)                                                                                 \
    TAG(kSourceMod)                                                                                \
    TAG(kSpeedMod)                                                                                 \
    TAG(kSynchroMod)                                                                               \
    TAG(kWaveMod)                                                                                  \
    TAG(kActiveMod)                                                                                \
    TAG(kModeRev)                                                                                  \
    TAG(kTypeRev)                                                                                  \
    TAG(kDampRev)                                                                                  \
    TAG(kAmtRev)                                                                                   \
    TAG(kActiveRev)                                                                                \
    TAG(kTapTempoPad)                                                                              \
    ZEQ_TAP_FAMILY(TAG, kDelayTimeTap, )                                                           \
    ZEQ_TAP_FAMILY(TAG, kAmtTap, )                                                                 \
    ZEQ_TAP_FAMILY(TAG, kAmtPostTap, )                                                             \
    ZEQ_TAP_FAMILY(TAG, kGainTap, )                                                                \
    ZEQ_TAP_FAMILY(TAG, kWidthTap, )                                                               \
    ZEQ_TAP_FAMILY(TAG, kPanTap, )                                                                 \
    ZEQ_TAP_FAMILY(TAG, kTypeFilter, )                                                             \
    ZEQ_TAP_FAMILY(TAG, kCutFilter, )                                                              \
    ZEQ_TAP_FAMILY(TAG, kResoBandFilter, )                                                         \
    ZEQ_TAP_FAMILY(TAG, kGainFilter, )                                                             \
    ZEQ_TAP_FAMILY(TAG, kSourceFilter, )                                                           \
    ZEQ_TAP_FAMILY(TAG, kDepthFilter, )                                                            \
    ZEQ_TAP_FAMILY(TAG, kPhaseFilter, )                                                            \
    ZEQ_TAP_FAMILY(TAG, kActiveFilter, )                                                           \
    ZEQ_TAP_FAMILY(TAG, kPrePostDrv, )                                                             \
    ZEQ_TAP_FAMILY(TAG, kSaturationDrv, )                                                          \
    ZEQ_TAP_FAMILY(TAG, kActiveDrv, )                                                              \
    ZEQ_TAP_FAMILY(TAG, kDryWetRev, )                                                              \
    ZEQ_TAP_FAMILY(TAG, kActiveRev, )                                                              \
    ZEQ_TAP_FAMILY(TAG, kOnOffTap, )                                                               \
    ZEQ_TAP_FAMILY(TAG, kLinkTap, )                                                                \
    TAG(kModeFB)                                                                                   \
    ZEQ_TAP_FAMILY(TAG, kTapToFB, )                                                                \
    TAG(kSelectFB)                                                                                 \
    TAG(kGainFB)                                                                                   \
    TAG(kPanRFB)                                                                                   \
    TAG(kPanLFB)                                                                                   \
    TAG(kLinkPanFB)                                                                                \
    TAG(kTypeFilterFB)                                                                             \
    TAG(kCutFilterFB)                                                                              \
    TAG(kResoBandFilterFB)                                                                         \
    TAG(kSourceFilterFB)                                                                           \
    TAG(kDepthFilterFB)                                                                            \
    TAG(kActiveFilterFB)                                                                           \
    TAG(kSaturationDrvFB)                                                                          \
    TAG(kActiveDrvFB)                                                                              \
    TAG(kActiveFB)                                                                                 \
    TAG(kVARiationRev)                                                                             \
    /* count of host parameters, also "no parameter"; then the MIDI-mappable tap pad */            \
    TAG(kNumParams)                                                                                \
    TAG(kTapPad)                                                                                   \
    TAG(kEndMIDIparameters)                                                                        \
    /* bars of the bar-graph page */                                                               \
    ZEQ_TAP_FAMILY(TAG, kGainTap, Display)                                                         \
    ZEQ_TAP_FAMILY(TAG, kAmtTap, Display)                                                          \
    ZEQ_TAP_FAMILY(TAG, kWidthTap, Display)                                                        \
    ZEQ_TAP_FAMILY(TAG, kPanTap, Display)                                                          \
    ZEQ_TAP_FAMILY(TAG, kCutFilter, Display)                                                       \
    ZEQ_TAP_FAMILY(TAG, kResoBandFilter, Display)                                                  \
    ZEQ_TAP_FAMILY(TAG, kGainFilter, Display)                                                      \
    ZEQ_TAP_FAMILY(TAG, kSourceFilter, Display)                                                    \
    ZEQ_TAP_FAMILY(TAG, kDepthFilter, Display)                                                     \
    ZEQ_TAP_FAMILY(TAG, kSaturationDrv, Display)                                                   \
    ZEQ_TAP_FAMILY(TAG, kDryWetRev, Display)                                                       \
    /* editor buttons and switches */                                                              \
    TAG(kZoomDelayPlus)                                                                            \
    TAG(kZoomDelayMinus)                                                                           \
    TAG(kCurrentNoteDown)                                                                          \
    TAG(kCurrentNoteUp)                                                                            \
    TAG(kCurrentTempoUp)                                                                           \
    TAG(kCurrentTempoDown)                                                                         \
    ZEQ_TAP_FAMILY(TAG, kDelayTimeTap, Down)                                                       \
    ZEQ_TAP_FAMILY(TAG, kDelayTimeTap, Up)                                                         \
    TAG(kMeterMode)                                                                                \
    TAG(kLCD_Left)                                                                                 \
    TAG(kLCD_Right)                                                                                \
    TAG(kLCDSelectEdit)                                                                            \
    TAG(kMIDILearnZeqNimbar)                                                                       \
    TAG(kMIDIResetZeqNimbar)                                                                       \
    TAG(kMIDILoadZeqNimbar)                                                                        \
    TAG(kMIDISaveZeqNimbar)                                                                        \
    TAG(kGraphDelay)                                                                               \
    TAG(kPanic)                                                                                    \
    /* reset buttons of the tap parameter rows */                                                  \
    TAG(kResetOnOffKick)                                                                           \
    TAG(kResetAmtKick)                                                                             \
    TAG(kResetFBPostKick)                                                                          \
    TAG(kResetGainKick)                                                                            \
    TAG(kResetWidthKick)                                                                           \
    TAG(kResetBalKick)                                                                             \
    TAG(kResetDelayKick)                                                                           \
    TAG(kResetFilterOnKick)                                                                        \
    TAG(kResetTypeKick)                                                                            \
    TAG(kResetFreqtKick)                                                                           \
    TAG(kResetResoKick)                                                                            \
    TAG(kResetFGainKick)                                                                           \
    TAG(kResetPhsKick)                                                                             \
    TAG(kResetSrcKick)                                                                             \
    TAG(kResetDepthKick)                                                                           \
    TAG(kResetDrvOnKick)                                                                           \
    TAG(kResetDrvKick)                                                                             \
    TAG(kResetRevOnKick)                                                                           \
    TAG(kResetRevKick)                                                                             \
    TAG(kZeqNimbar)                                                                                \
    ALIAS(kAbout, kZeqNimbar)                                                                      \
    /* ghost tags: internal setters of host parameters */                                          \
    ZEQ_TAP_FAMILY(TAG, kAmtPostTap, Ghost)                                                        \
    TAG(kSelectFBGhost)                                                                            \
    ZEQ_TAP_FAMILY(TAG, kTapToFB, Ghost)                                                           \
    TAG(kSyncModGhost)                                                                             \
    TAG(kNumModGhost)                                                                              \
    TAG(kDenomModGhost)                                                                            \
    TAG(kActiveFBGhost)                                                                            \
    /* read-outs of engine state and display tags */                                               \
    TAG(kFreqModProcess)                                                                           \
    TAG(kDelayTimeMax)                                                                             \
    TAG(kBarInTime)                                                                                \
    TAG(kCurrentTempoProcess)                                                                      \
    ZEQ_TAP_FAMILY(TAG, kDelayTimeTap, Proces_ms)                                                  \
    ZEQ_TAP_FAMILY(TAG, kDelayTimeTap, Proces_note)                                                \
    ZEQ_TAP_FAMILY(TAG, kDelayDisplay, )                                                           \
    ZEQ_TAP_FAMILY(TAG, kSideTap, )                                                                \
    TAG(kBigDigit)                                                                                 \
    TAG(kSmallDigit)                                                                               \
    TAG(kDot)                                                                                      \
    TAG(kTwoDots)                                                                                  \
    TAG(kBigText)                                                                                  \
    TAG(kSmallText)                                                                                \
    TAG(kBufferSize)                                                                               \
    TAG(kSampleRate)                                                                               \
    TAG(kMeterL)                                                                                   \
    TAG(kMeterR)                                                                                   \
    TAG(kMIDIEvents)                                                                               \
    TAG(kEND)                                                                                      \
    TAG(kAllParams)
