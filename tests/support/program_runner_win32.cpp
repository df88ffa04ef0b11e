#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32_text.h"
#include "program_runner.h"

namespace {

// Under wine a process start fails now and then before the program runs at all (the child dies
// while wine sets it up, and the parent's CreateProcess reports it). Only such a start is tried
// again: once a program has run, its answer stands.
constexpr int kStartAttempts = 5;

std::string reason(DWORD error)
{
    std::string text = "error " + std::to_string(error);
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    if (length > 0) {
        std::string said = platform::toUtf8(std::wstring_view(message, length));
        said.erase(said.find_last_not_of(" \r\n") + 1);
        text += " (" + said + ")";
    }
    LocalFree(message);
    return text;
}

// An inheritable handle for the child's standard input that reads nothing.
HANDLE nothingToRead()
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::string& arguments)
{
    const std::string commandLine = quoted(program) + " " + arguments;
    const auto wide = platform::toWide(commandLine);
    if (!wide)
        return {-1, "could not start " + commandLine + ": the command line is too long\n"};

    // Standard output and standard error share one pipe, read here until the child closes it.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return {-1, "could not start " + commandLine + ": no pipe, " + reason(GetLastError()) + "\n"};
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    HANDLE input = nothingToRead();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    std::string failedStarts;
    bool started = false;
    for (int attempt = 1; attempt <= kStartAttempts && !started; ++attempt) {
        std::wstring line = *wide;  // CreateProcessW may write into the command line
        started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
        if (!started) {
            failedStarts += "could not start " + commandLine + " (attempt " + std::to_string(attempt) + " of " +
                            std::to_string(kStartAttempts) + "): " + reason(GetLastError()) + "\n";
            if (attempt < kStartAttempts)
                Sleep(50u << attempt);
        }
    }
    CloseHandle(writeEnd);  // the child holds its own copy; the pipe ends when the child is done
    if (input != INVALID_HANDLE_VALUE)
        CloseHandle(input);
    if (!started) {
        CloseHandle(readEnd);
        return {-1, failedStarts};
    }
    if (!failedStarts.empty())  // a hiccup worth seeing in the log, not part of what the program said
        std::fputs(failedStarts.c_str(), stderr);

    ProgramRun result{-1, {}};
    char block[4096];
    DWORD read = 0;
    while (ReadFile(readEnd, block, sizeof block, &read, nullptr) && read > 0)
        result.output.append(block, read);
    CloseHandle(readEnd);
    DWORD exitCode = 0;
    if (WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process.hProcess, &exitCode))
        result.status = static_cast<int>(exitCode);
    else
        result.output += "could not wait for " + commandLine + ": " + reason(GetLastError()) + "\n";
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}
