// A script of what a user does in an editor window, one step a line:
//   move X Y | down X Y [shift] [ctrl] [alt] [right] | up X Y | drag X1 Y1 X2 Y2 [STEPS] [modifiers]
//   dblclick X Y | wheel X Y STEPS | key NAME | idle MS | shot FILE | cc NUMBER VALUE
//   reopen | close | open | type TEXT | host-chunk FILE | host-rename NAME | set INDEX VALUE
// TEXT and NAME are the rest of the line after one space. Blank lines and lines starting with '#' are skipped.
// Between a close and the next open only the host's steps that need no window are played: open,
// set, cc, host-chunk and host-rename; and the script ends with the window open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zeqhost {

struct EditorStep {
    enum Kind {
        Move, Down, Up, Drag, DoubleClick, Wheel, Key, Idle, Shot, Controller,
        // The host's steps on a live editor: effEditClose then effEditOpen; characters passed
        // on as keys (effEditKeyDown, effEditKeyUp); effSetChunk with a file's bytes;
        // effSetProgramName.
        Reopen, Type, HostChunk, HostRename,
        // effEditClose alone, effEditOpen alone; the record's setParameter entry.
        Close, Open, SetParameter
    };
    Kind kind = Move;
    int x = 0;
    int y = 0;
    int toX = 0;
    int toY = 0;
    int steps = 1;  // drag: moves on the way; wheel: notches, negative for down
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool right = false;
    std::string name;  // key name, shot or chunk file, typed text or program name
    uint32_t ms = 0;
    // cc: a controller message on channel 1, as a host passes it on from a MIDI input.
    uint8_t controller = 0;
    uint8_t controllerValue = 0;
    // set: the parameter's index and value as the host passes them.
    int32_t parameter = 0;
    float parameterValue = 0.0f;
};

// Throws UsageError naming the line of the first step it cannot read.
std::vector<EditorStep> parseEditorScript(const std::string& text);
std::vector<EditorStep> readEditorScript(const std::string& path);

}  // namespace zeqhost
