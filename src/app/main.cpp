#include "app/backends/run_game.hpp"
#include "app/command_line.hpp"

int main(int argc, char** argv) {
    const app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    return app::RunGame(parsed.options);
}
