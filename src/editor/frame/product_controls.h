// One pointer to every control of the product's window. All are empty while the window is closed;
// the window's open fills them group by group, and close empties them again.
#pragma once

#include <cstdint>

// Only declared, since the struct holds nothing but pointers and needs no control's full type.
class CAnimKnob3;
class CAnimKnob3_5;
class CBarAnimKnob;
class CBarAnimKnobValue;
class CBarHorizintalKnob;
class CBigText_2;
class CDelayTimeVolume;
class CFocusHorizintalKnob;
class CInvisableKickButton;
class CInvisableKnob;
class CLoopButtonFB;
class CMovieBitmapButton;
class CNewHorizontalSwitch;
class CNewKickButton;
class CNewMovieBitmap;
class CNewOnOffButton;
class CNewVerticalSwitch;
class COnOffButtonRight;
class CQuickKickButton;
class CSmallText_2;
class CZeqNimbarLoopSelector;
class CZeqNimbarLoopSelectorWithList;

// Sizes every per-tap array below, delayGraphs included; each is indexed by tap, 0 to kTaps - 1.
inline constexpr int32_t kTaps = 8;
// The length of resetButtons, whose index is a screen position rather than a tap.
inline constexpr int32_t kRowResets = 19;
inline constexpr int32_t kMeterModeLamps = 4;
// Each of the three digit displays (tempo, note and modulation frequency) holds kDigits images.
inline constexpr int32_t kDigits = 4;

// A plain aggregate of raw pointers with no destructor. Every single pointer starts as nullptr and
// every array is zeroed by its braces, so clearing or destroying the struct does nothing to the
// controls themselves, and a copy shares them.
struct ProductControls {
    // Master section and reverb.
    CNewOnOffButton* powerButton = nullptr;
    CAnimKnob3* inputGainKnob = nullptr;
    CAnimKnob3* outputGainKnob = nullptr;
    CAnimKnob3* mixKnob = nullptr;
    CInvisableKnob* tempoDragArea = nullptr;
    CNewKickButton* tapPadButton = nullptr;
    CNewVerticalSwitch* tapTempoPadSwitch = nullptr;
    CNewOnOffButton* reverbOnButton = nullptr;
    CNewOnOffButton* reverbVariationButton = nullptr;
    CNewVerticalSwitch* reverbModeSwitch = nullptr;
    CNewVerticalSwitch* reverbTypeSwitch = nullptr;
    CAnimKnob3* reverbDampKnob = nullptr;
    CAnimKnob3* reverbAmountKnob = nullptr;

    // Master feedback row.
    CZeqNimbarLoopSelector* feedbackSelector = nullptr;
    CAnimKnob3* feedbackGainKnob = nullptr;
    CAnimKnob3* feedbackPanLeftKnob = nullptr;
    CAnimKnob3* feedbackPanRightKnob = nullptr;
    CNewOnOffButton* feedbackPanLinkButton = nullptr;
    CNewOnOffButton* feedbackOnButton = nullptr;
    CNewOnOffButton* feedbackDriveOnButton = nullptr;
    CAnimKnob3* feedbackDriveKnob = nullptr;
    CNewOnOffButton* feedbackFilterOnButton = nullptr;
    CZeqNimbarLoopSelectorWithList* feedbackFilterTypeSelector = nullptr;
    CAnimKnob3* feedbackCutKnob = nullptr;
    CAnimKnob3* feedbackResoKnob = nullptr;
    CAnimKnob3* feedbackModSourceKnob = nullptr;
    CAnimKnob3* feedbackModDepthKnob = nullptr;
    CLoopButtonFB* feedbackModeButton = nullptr;
    CNewKickButton* panicButton = nullptr;

    // Tempo, note and timing controls of the central display.
    CNewHorizontalSwitch* timingModeSwitch = nullptr;
    // The up and down steps of note, tempo and each tap's delay all use the quick kick button
    // type.
    CQuickKickButton* noteDownButton = nullptr;
    CQuickKickButton* noteUpButton = nullptr;
    CInvisableKnob* noteDragArea = nullptr;
    CQuickKickButton* tempoDownButton = nullptr;
    CQuickKickButton* tempoUpButton = nullptr;

    // The eight tap rows.
    COnOffButtonRight* tapOnButtons[kTaps] = {};
    CAnimKnob3* tapFeedbackKnobs[kTaps] = {};
    CNewOnOffButton* tapPostFeedbackButtons[kTaps] = {};
    CAnimKnob3* tapGainKnobs[kTaps] = {};
    // Among the tap knobs, only the width knobs use CAnimKnob3_5.
    CAnimKnob3_5* tapWidthKnobs[kTaps] = {};
    CAnimKnob3* tapPanKnobs[kTaps] = {};
    CFocusHorizintalKnob* delayTimeBars[kTaps] = {};
    CQuickKickButton* delayDownButtons[kTaps] = {};
    CQuickKickButton* delayUpButtons[kTaps] = {};
    CNewOnOffButton* tapToFeedbackButtons[kTaps] = {};
    CNewOnOffButton* tapLinkButtons[kTaps] = {};
    CNewOnOffButton* tapDriveOnButtons[kTaps] = {};
    CNewOnOffButton* tapDrivePrePostButtons[kTaps] = {};
    CAnimKnob3* tapDriveKnobs[kTaps] = {};
    CNewOnOffButton* tapReverbOnButtons[kTaps] = {};
    CAnimKnob3* tapReverbKnobs[kTaps] = {};
    CNewOnOffButton* tapFilterOnButtons[kTaps] = {};
    CZeqNimbarLoopSelectorWithList* tapFilterTypeSelectors[kTaps] = {};
    CAnimKnob3* tapCutKnobs[kTaps] = {};
    CAnimKnob3* tapResoKnobs[kTaps] = {};
    CAnimKnob3* tapFilterGainKnobs[kTaps] = {};
    CAnimKnob3* tapModSourceKnobs[kTaps] = {};
    CNewOnOffButton* tapModPhaseButtons[kTaps] = {};
    CAnimKnob3* tapModDepthKnobs[kTaps] = {};

    // The bars of the eleven edit pages and the display's tap switches above them.
    CNewOnOffButton* tapLamps[kTaps] = {};
    CBarAnimKnob* gainBars[kTaps] = {};
    // The width page is the only one of the eleven whose bars are CBarAnimKnobValue.
    CBarAnimKnobValue* widthBars[kTaps] = {};
    CBarAnimKnob* panBars[kTaps] = {};
    CBarAnimKnob* cutBars[kTaps] = {};
    CBarAnimKnob* resoBars[kTaps] = {};
    CBarAnimKnob* filterGainBars[kTaps] = {};
    CBarAnimKnob* modSourceBars[kTaps] = {};
    CBarAnimKnob* modDepthBars[kTaps] = {};
    CBarAnimKnob* driveBars[kTaps] = {};
    CBarAnimKnob* reverbBars[kTaps] = {};
    CBarAnimKnob* feedbackBars[kTaps] = {};

    // Modulation section.
    CNewOnOffButton* lfoOnButton = nullptr;
    CNewOnOffButton* lfoSyncButton = nullptr;
    CNewHorizontalSwitch* lfoWaveSwitch = nullptr;
    CNewKickButton* lfoNumeratorButton = nullptr;
    CNewKickButton* lfoDenominatorButton = nullptr;
    CInvisableKnob* modFreqDragArea = nullptr;
    // Phase and envelope speed are the section's two horizontal bars.
    CBarHorizintalKnob* lfoPhaseBar = nullptr;
    CZeqNimbarLoopSelector* envelopeSourceSelector = nullptr;
    CBarHorizintalKnob* envelopeSpeedBar = nullptr;

    // Central display.
    CNewKickButton* pageLeftButton = nullptr;
    CNewKickButton* pageRightButton = nullptr;
    CNewMovieBitmap* editPageStrip = nullptr;
    // One image per digit position, kDigits of them; noteDigits and modFreqDigits are laid out the
    // same way.
    CNewMovieBitmap* tempoDigits[kDigits] = {};
    CNewMovieBitmap* noteDigits[kDigits] = {};
    CNewMovieBitmap* modFreqDigits[kDigits] = {};
    CBigText_2* bigTextLine = nullptr;
    CSmallText_2* smallTextLine = nullptr;
    CNewMovieBitmap* meterRight = nullptr;
    CNewMovieBitmap* meterLeft = nullptr;
    CNewVerticalSwitch* meterModeSwitch = nullptr;
    CNewMovieBitmap* clipLampLeft = nullptr;
    CNewMovieBitmap* clipLampRight = nullptr;
    // kMeterModeLamps separate images, next to the single meterModeSwitch.
    CNewMovieBitmap* meterModeLamps[kMeterModeLamps] = {};
    CNewMovieBitmap* midiLamp = nullptr;
    // Of the four map controls, learn is an on/off button and reset, load and save are kick
    // buttons.
    CNewOnOffButton* learnButton = nullptr;
    CNewKickButton* resetMapButton = nullptr;
    CNewKickButton* loadMapButton = nullptr;
    CNewKickButton* saveMapButton = nullptr;
    CNewOnOffButton* graphButton = nullptr;
    CNewMovieBitmap* displayBackground = nullptr;
    CNewMovieBitmap* meterScale = nullptr;
    CNewMovieBitmap* barBorderLeft = nullptr;
    CNewMovieBitmap* barBorderRight = nullptr;
    CNewMovieBitmap* pageScale = nullptr;
    // One graph per tap, indexed like the tap arrays.
    CDelayTimeVolume* delayGraphs[kTaps] = {};
    CNewMovieBitmap* logo = nullptr;
    CNewKickButton* zoomPlusButton = nullptr;
    CNewKickButton* zoomMinusButton = nullptr;
    CMovieBitmapButton* zoomButton = nullptr;
    CNewMovieBitmap* zoomScale = nullptr;

    // The invisible row resets, in screen order.
    CInvisableKickButton* resetButtons[kRowResets] = {};
};
