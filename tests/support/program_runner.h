// Runs one of the project's own programs (zeqhost) as a user would and captures what it prints.
#pragma once

#include <string>

struct ProgramRun {
    int status;  // exit status, -1 when the program could not be run or did not exit normally
    std::string output;  // standard output and standard error together, then why it did not run
};

// arguments are passed on as written, split into words by the usual rules of a command line:
// quote paths that may hold spaces. On Windows the program is started directly, not through the
// shell, and a start that fails is tried again a few times (wine's process start fails now and
// then); a program that started is never run twice, whatever it answers.
ProgramRun runProgram(const std::string& program, const std::string& arguments);

inline std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
