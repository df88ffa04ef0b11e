// The product's key in the user's settings (HKEY_CURRENT_USER), shared by every instance and
// by both Windows builds.
#pragma once

inline constexpr const char* kProductRegistryKey = "SOFTWARE\\Zeq-works\\Zeq Nimbar Polyrepeat";
