// zeqhost's commands. Each takes the arguments after its name, prints to stdout and returns the
// exit status; errors are thrown (UsageError for mistakes in the call).
#pragma once

#include <cstdio>
#include <span>
#include <string>

namespace zeqhost {

int runInfo(std::span<const std::string> args);
int runParams(std::span<const std::string> args);
int runPrograms(std::span<const std::string> args);
int runRender(std::span<const std::string> args);
int runBench(std::span<const std::string> args);
int runChunkSave(std::span<const std::string> args);
int runDemoSignal(std::span<const std::string> args);
int runGuiScene(std::span<const std::string> args);
int runEditorShot(std::span<const std::string> args);

void printUsage(std::FILE* out);

}  // namespace zeqhost
