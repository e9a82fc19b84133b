#pragma once

#include <optional>

#include "app/options.hpp"

namespace app {

struct ParsedCommandLine {
    Options options;
    // Set when the program should end at once with this code: --help, --version or a
    // mistake on the command line (already reported).
    std::optional<int> exitCode;
};

// Reads the program's command line (see --help).
ParsedCommandLine ParseCommandLine(int argc, char** argv);

}  // namespace app
