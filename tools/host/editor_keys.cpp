/*
 * Turns a key name from an editor script into a VstKeyCode. The table is checked first, so "left"
 * is the arrow key rather than a letter.
 */
#include "editor_keys.h"

#include "command_line.h"

namespace zeqhost {

VstKeyCode keyNamed(const std::string& name)
{
    VstKeyCode key{};
    for (const NamedKey& named : kNamedKeys) {
        if (name == named.name) {
            key.virt = named.virt;
            return key;
        }
    }
    if (name.size() != 1)
        throw UsageError("unknown key '" + name + "'");
    // Only a name of exactly one byte reaches this line, so a multi-byte UTF-8 character is
    // rejected above.
    key.character = static_cast<unsigned char>(name[0]);
    return key;
}

}  // namespace zeqhost
