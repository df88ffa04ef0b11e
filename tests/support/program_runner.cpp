/*
 * Runs the program through the shell's pipe, reads everything it prints until the pipe closes, and
 * then collects its exit status.
 */
#include "program_runner.h"

#include <cstdio>
#ifndef _WIN32
#include <sys/wait.h>
#endif

ProgramRun runProgram(const std::string& program, const std::string& arguments)
{
    // 2>&1 sends standard error into the same pipe, so both streams arrive mixed in the order
    // written.
    std::string command = quoted(program) + " " + arguments + " 2>&1";
#ifdef _WIN32
    command = "\"" + command + "\"";  // cmd /c drops one pair of outer quotes
    FILE* pipe = _popen(command.c_str(), "rb");
#else
    FILE* pipe = popen(command.c_str(), "r");
#endif
    // The status stays -1 when the pipe cannot be opened.
    ProgramRun result{-1, {}};
    if (!pipe)
        return result;
    char block[4096];
    size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, pipe)) > 0)
        result.output.append(block, read);
#ifdef _WIN32
    result.status = _pclose(pipe);
#else
    const int status = pclose(pipe);
    // A program ended by a signal reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return result;
}
