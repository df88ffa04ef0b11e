// Runs one of the project's own programs (zeqhost) as a user would and captures what it prints.
#pragma once

#include <string>

struct ProgramRun {
    int status;  // exit status, -1 when the program could not be run or did not exit normally
    std::string output;  // standard output and standard error together
};

// arguments are passed through the shell as written; quote paths that may hold spaces.
ProgramRun runProgram(const std::string& program, const std::string& arguments);

inline std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
