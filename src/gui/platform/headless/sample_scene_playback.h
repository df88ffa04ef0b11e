// The sample scene in the headless back end with its script played through it, as zeqhost's
// gui-scene command shows it away from Windows and as the kit's tests check it.
#pragma once

#include "gui/image/pixel_image.h"

// Opens the scene through the current platform factory, sends it every scripted event, painting
// after each, lets its timers run once and answers the picture it ends with: empty when the
// factory's frames are not headless ones.
PixelImage playSampleSceneHeadless();
