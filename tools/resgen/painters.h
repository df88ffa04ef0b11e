// The painters of every image, grouped by where they appear in the editor.
#pragma once

#include <string>

#include "canvas.h"

// Panel controls.
Canvas knobStrip(int width, int frameHeight, bool bipolar);
// Two frames, off then on, with the layout chosen by whether text is empty, by tallLed and by the
// height.
Canvas ledKey(int width, int height, const std::string& text, bool tallLed);
Canvas tapKey(int number);
Canvas powerButton();
Canvas tapPad(bool lit);
Canvas panicButton();
// Frame 0 marks the upper word and frame 1 the lower one.
Canvas choiceSwitch(int width, int height, const std::string& upper, const std::string& lower, bool asOnOff);
Canvas delayArrow(bool up);
// 201 frames for values from 0 to 1 in steps of 1/200.
Canvas delaySlider();
Canvas feedbackModeStrip();
Canvas feedbackSourceStrip();
// A row of 6 cells when feedback is true and 8 otherwise. filterOverlay returns a canvas of the
// same width.
Canvas filterTypeRow(bool feedback);
Canvas filterOverlay(bool feedback, bool current);

// The display and the modulation section (ink on the display's paper).
Canvas displayCaption();
Canvas lcdButton(int width, const std::string& text, bool kick);
Canvas lcdLamp(int width, const std::string& text);
Canvas lcdArrow(bool right, bool plusMinus);
Canvas lcdChoiceRow(int width, int height, const char* const* words, int count);
Canvas lcdChoiceColumn(int width, int height, const char* const* words, int count);
Canvas waveformSwitch();
Canvas envelopeSource();
Canvas dotGlyphStrip(int count, bool digitsFirst);
Canvas bigGlyphStrip();
Canvas bigDigitStrip();
Canvas bigTextBackground();
Canvas separatorStrip();
Canvas meterStrip();
Canvas clipLamp();
Canvas meterLetter(char letter);
Canvas sourceLabel();
Canvas dbScale();
Canvas edgeScale();
Canvas pageScales();
Canvas pageNames();
Canvas tapSwitch(int number);
Canvas barStrip(int kind);
Canvas lfoBar(bool speed);
Canvas rangeDisplay();
Canvas timeScale();
Canvas graphBackground();
Canvas graphButton();
Canvas dotPair();
Canvas divider();

// Window and preset strip.
Canvas background();
Canvas logo();
// Five frames: normal, then hover and press for each side.
Canvas presetRocker();
// The three file and word buttons each return three frames: normal, hover and pressed.
Canvas fileButton(bool save);
Canvas wordButton(int width, const std::string& word);
Canvas manualButton();
Canvas hintsButton();
