/*
 * Runs the program through the shell with standard error joined to standard output, and reads the
 * pipe to its end before waiting for the program. Every way the run can go wrong is added to the
 * output as a line.
 */
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "program_runner.h"

ProgramRun runProgram(const std::string& program, const std::string& arguments)
{
    const std::string command = quoted(program) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, "could not start " + command + ": " + std::strerror(errno) + "\n"};
    ProgramRun result{-1, {}};
    char block[4096];
    size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, pipe)) > 0)
        result.output.append(block, read);
    const int status = pclose(pipe);
    // Only a normal exit sets the status. A failed wait or a signal leaves -1 and adds a line
    // after the program's own output saying why.
    if (status == -1)
        result.output += "could not wait for " + command + ": " + std::strerror(errno) + "\n";
    else if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.output += command + " was killed by signal " + std::to_string(WTERMSIG(status)) + "\n";
    return result;
}
