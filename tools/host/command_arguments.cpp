#include "command_arguments.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "utf8_text_win32.h"
#endif

namespace zeqhost {

std::vector<std::string> commandArguments(int argc, char** argv)
{
    std::vector<std::string> args;
#ifdef _WIN32
    // argv is in the ANSI code page, which cannot hold every path; the wide command line can.
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            args.push_back(narrowToUtf8(wide[i]));
        LocalFree(wide);
        return args;
    }
#endif
    args.assign(argv, argv + argc);
    return args;
}

}  // namespace zeqhost
