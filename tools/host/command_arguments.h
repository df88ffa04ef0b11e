// The program's arguments as UTF-8, whatever the platform's own encoding of them.
#pragma once

#include <string>
#include <vector>

namespace zeqhost {

std::vector<std::string> commandArguments(int argc, char** argv);

}  // namespace zeqhost
