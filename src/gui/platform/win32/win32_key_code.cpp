#include "win32_key_code.h"

VstKeyCode keyCodeOf(WPARAM virtualKey)
{
    VstKeyCode key;
    switch (virtualKey) {
    case VK_BACK: key.virt = VKEY_BACK; break;
    case VK_TAB: key.virt = VKEY_TAB; break;
    case VK_RETURN: key.virt = VKEY_RETURN; break;
    case VK_ESCAPE: key.virt = VKEY_ESCAPE; break;
    case VK_SPACE: key.virt = VKEY_SPACE; break;
    case VK_END: key.virt = VKEY_END; break;
    case VK_HOME: key.virt = VKEY_HOME; break;
    case VK_LEFT: key.virt = VKEY_LEFT; break;
    case VK_UP: key.virt = VKEY_UP; break;
    case VK_RIGHT: key.virt = VKEY_RIGHT; break;
    case VK_DOWN: key.virt = VKEY_DOWN; break;
    case VK_PRIOR: key.virt = VKEY_PAGEUP; break;
    case VK_NEXT: key.virt = VKEY_PAGEDOWN; break;
    case VK_INSERT: key.virt = VKEY_INSERT; break;
    case VK_DELETE: key.virt = VKEY_DELETE; break;
    default:
        if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
            key.character = static_cast<int32_t>(virtualKey >= 'A' ? virtualKey - 'A' + 'a' : virtualKey);
        break;
    }
    if (GetKeyState(VK_SHIFT) < 0)
        key.modifier |= MODIFIER_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        key.modifier |= MODIFIER_CONTROL;
    if (GetKeyState(VK_MENU) < 0)
        key.modifier |= MODIFIER_ALTERNATE;
    return key;
}
