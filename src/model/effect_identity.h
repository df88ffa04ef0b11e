// What the effect tells a host about itself.
#pragma once

#include <cstdint>

#include "vst/aeffect.h"

constexpr int32_t kUniqueID = vstFourCharId('K', 'v', '7', 'M');
constexpr const char* kEffectName = "Zeq Nimbar Polyrepeat";
constexpr const char* kProductString = "Zeq Nimbar Polyrepeat - 8 tap delay plug-in";
// The maker's web domain as hosts show it, under the reserved top-level name "example", which
// can never lead to someone else's site.
constexpr const char* kVendorString = "www.zeq-works.example";
constexpr int32_t kVendorVersion = 0x01070100;
constexpr const char* kVersionLiteral = "1.7.1.478";
