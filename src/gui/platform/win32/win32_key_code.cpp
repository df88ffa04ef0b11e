/*
 * Translates between Windows virtual keys and the kit's key codes from one shared table: keyCodeOf
 * looks a key up forward, falls back to digits and letters, and adds the held modifiers, while
 * virtualKeyOf looks a kit key up backward.
 */
#include "win32_key_code.h"

namespace {

struct NamedKey {
    WPARAM system;
    uint8_t kit;
};

constexpr NamedKey kNamedKeys[] = {
    {VK_BACK, VKEY_BACK},   {VK_TAB, VKEY_TAB},     {VK_RETURN, VKEY_RETURN}, {VK_ESCAPE, VKEY_ESCAPE},
    {VK_SPACE, VKEY_SPACE}, {VK_END, VKEY_END},     {VK_HOME, VKEY_HOME},     {VK_LEFT, VKEY_LEFT},
    {VK_UP, VKEY_UP},       {VK_RIGHT, VKEY_RIGHT}, {VK_DOWN, VKEY_DOWN},     {VK_PRIOR, VKEY_PAGEUP},
    {VK_NEXT, VKEY_PAGEDOWN}, {VK_INSERT, VKEY_INSERT}, {VK_DELETE, VKEY_DELETE},
};

}  // namespace

VstKeyCode keyCodeOf(WPARAM virtualKey)
{
    VstKeyCode key;
    for (const NamedKey& named : kNamedKeys) {
        if (named.system == virtualKey)
            key.virt = named.kit;
    }
    // Only keys outside the table get a character: 'A' gives 'a', and digits stay as they are.
    if (key.virt == 0 && ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')))
        key.character = static_cast<int32_t>(virtualKey >= 'A' ? virtualKey - 'A' + 'a' : virtualKey);
    // A negative GetKeyState means the key is down.
    if (GetKeyState(VK_SHIFT) < 0)
        key.modifier |= MODIFIER_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        key.modifier |= MODIFIER_CONTROL;
    if (GetKeyState(VK_MENU) < 0)
        key.modifier |= MODIFIER_ALTERNATE;
    return key;
}

WPARAM virtualKeyOf(uint8_t kitKey)
{
    for (const NamedKey& named : kNamedKeys) {
        if (named.kit == kitKey)
            return named.system;
    }
    // Kit keys outside the table give 0, which callers take as no key.
    return 0;
}
