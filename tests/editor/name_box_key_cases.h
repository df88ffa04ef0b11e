// Keys a host passes on to the preset-name box while it is open (effEditKeyDown), and the name
// they leave once Return ends the edit: the same table for the headless box and the native one.
#pragma once

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "vst/vst_key_code.h"

struct NameBoxKeyCase {
    const char* what;
    const char* nameBefore;
    // Characters as typed; a key name in braces is that editing key, e.g. "Helo{back}lo".
    const char* keys;
    const char* nameAfter;
};

inline void PrintTo(const NameBoxKeyCase& c, std::ostream* out)
{
    *out << c.what;
}

// A case's words run together, as a test name.
inline std::string nameBoxKeyCaseName(const NameBoxKeyCase& c)
{
    std::string name;
    for (const char* at = c.what; *at; ++at)
        if (std::isalnum(static_cast<unsigned char>(*at)))
            name += *at;
    return name;
}

// The box opens with the whole name selected.
inline const NameBoxKeyCase kNameBoxKeyCases[] = {
    {"a typo corrected", "Dub Echo", "Helo{back}lo", "Hello"},
    {"backspace clears the opening selection", "Dub Echo", "{back}Tape", "Tape"},
    {"delete clears the opening selection", "Dub Echo", "{delete}Tape", "Tape"},
    {"end keeps the name and puts the caret after it", "Dub Echo", "{end}{back}", "Dub Ech"},
    {"home puts the caret before the name", "Dub Echo", "{home}{delete}", "ub Echo"},
    {"typing after home goes in front", "Dub Echo", "{home}My ", "My Dub Echo"},
    {"left steps back inside the name", "Dub Echo", "{end}{left}{left}X", "Dub EcXho"},
    {"right steps forward again", "Dub Echo", "{end}{left}{left}{right}X", "Dub EchXo"},
    {"left from the opening selection", "Dub Echo", "{left}X", "Dub EchXo"},
    {"right from the opening selection", "Dub Echo", "{right}!", "Dub Echo!"},
    {"nothing before the start", "Dub Echo", "{home}{left}{back}X", "XDub Echo"},
    {"nothing after the end", "Dub Echo", "{end}{right}{delete}!", "Dub Echo!"},
    {"a character of two bytes goes whole", "Caf\xc3\xa9 Bleu", "{home}{right}{right}{right}{delete}{back}", "Ca Bleu"},
};

// The key codes of a case's keys, as a host passes them: a character alone, or a virtual key alone.
inline std::vector<VstKeyCode> nameBoxKeys(const std::string& keys)
{
    static const struct {
        const char* name;
        uint8_t virt;
    } kNamed[] = {{"back", VKEY_BACK}, {"delete", VKEY_DELETE}, {"left", VKEY_LEFT},
                  {"right", VKEY_RIGHT}, {"home", VKEY_HOME},    {"end", VKEY_END}};
    std::vector<VstKeyCode> codes;
    for (size_t i = 0; i < keys.size(); ++i) {
        VstKeyCode code{};
        if (keys[i] == '{') {
            const size_t close = keys.find('}', i);
            const std::string name = keys.substr(i + 1, close - i - 1);
            for (const auto& named : kNamed)
                if (name == named.name)
                    code.virt = named.virt;
            i = close;
        } else {
            code.character = static_cast<unsigned char>(keys[i]);
        }
        codes.push_back(code);
    }
    return codes;
}
