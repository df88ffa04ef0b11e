// The keys an editor script's `key` step presses: a name from this table, or any single
// character. zeqhost's help lists the table itself, so the two cannot differ.
#pragma once

#include <cstdint>
#include <string>

#include "vst/vst_key_code.h"

namespace zeqhost {

struct NamedKey {
    const char* name;
    uint8_t virt;
};

inline constexpr NamedKey kNamedKeys[] = {
    {"left", VKEY_LEFT},     {"right", VKEY_RIGHT},   {"up", VKEY_UP},         {"down", VKEY_DOWN},
    {"return", VKEY_RETURN}, {"enter", VKEY_ENTER},   {"escape", VKEY_ESCAPE}, {"tab", VKEY_TAB},
    {"space", VKEY_SPACE},   {"back", VKEY_BACK},     {"delete", VKEY_DELETE}, {"pageup", VKEY_PAGEUP},
    {"pagedown", VKEY_PAGEDOWN}, {"home", VKEY_HOME},  {"end", VKEY_END},
};

// The virtual key of a name from the table, else the character of a one-character name; throws
// UsageError for anything else.
VstKeyCode keyNamed(const std::string& name);

}  // namespace zeqhost
