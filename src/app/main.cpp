#include "app/backends/run_game.hpp"
#include "app/bot/till_bot.hpp"
#include "app/command_line.hpp"

int main(int argc, char** argv) {
    const app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    // The bot is there for --autoplay; it plays only when asked.
    InstallTillBot();
    return app::RunGame(parsed.options);
}
