// Compares a rendered picture with a stored reference PNG, pixel for pixel. With
// ZEQ_UPDATE_REFERENCE_IMAGES=1 in the environment the reference is written instead.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gui/image/pixel_image.h"

std::string referenceImagePath(const std::string& name);
::testing::AssertionResult matchesReferenceImage(const PixelImage& actual, const std::string& name);
