// zeqhost: loads a VST 2.4 plug-in as a host does and drives it from the command line.
#include <cstdio>
#include <exception>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "command_arguments.h"
#include "command_line.h"
#include "commands.h"

namespace {

struct Command {
    std::string_view name;
    int (*run)(std::span<const std::string>);
};

constexpr Command kCommands[] = {
    {"info", zeqhost::runInfo},     {"params", zeqhost::runParams}, {"programs", zeqhost::runPrograms},
    {"render", zeqhost::runRender}, {"bench", zeqhost::runBench},   {"demo-signal", zeqhost::runDemoSignal},
    {"gui-scene", zeqhost::runGuiScene}, {"editor-shot", zeqhost::runEditorShot}, {"chunk-save", zeqhost::runChunkSave},
};

}  // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // The same bytes on every platform, so scripts can compare what they read.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::vector<std::string> args = zeqhost::commandArguments(argc, argv);
    // Exit status 2: a command line zeqhost cannot carry out; 1: a failure while running.
    if (args.size() < 2) {
        zeqhost::printUsage(stderr);
        return 2;
    }
    const std::string_view name = args[1];
    if (name == "--help" || name == "-h" || name == "help") {
        zeqhost::printUsage(stdout);
        return 0;
    }
    for (const Command& command : kCommands) {
        if (command.name != name)
            continue;
        try {
            return command.run(std::span<const std::string>(args).subspan(2));
        } catch (const zeqhost::UsageError& error) {
            std::fprintf(stderr, "zeqhost %s: %s (see zeqhost --help)\n", args[1].c_str(), error.what());
            return 2;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "zeqhost %s: %s\n", args[1].c_str(), error.what());
        }
        return 1;
    }
    std::fprintf(stderr, "zeqhost: unknown command '%s' (see zeqhost --help)\n", args[1].c_str());
    return 2;
}
