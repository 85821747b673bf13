/*
 * Turns the command line into options and runs the game with them. The exit code is the parser's
 * own when it yields no options, and 1 when a standard exception escapes the game.
 */
#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const Virelo::CommandLineOutcome outcome = Virelo::ParseCommandLine(arguments);
    if (!outcome.options) {
        std::fprintf(outcome.exitCode == 0 ? stdout : stderr, "%s\n", outcome.text.c_str());
        return outcome.exitCode;
    }
    try {
        return Virelo::RunGame(*outcome.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrun: %s\n", e.what());
        return 1;
    }
}
