// The kestrun command line. Every flag is checked here: an unknown or malformed one ends the program with
// a one-line message and exit code 2, before anything starts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_world_options.h"
#include "engine/log/debug.h"
#include "engine/platform/screen_metrics.h"

namespace Virelo {

struct CommandLineOptions {
    bool headless = false;
    int64_t frames = -1;  // -1: until quit
    double frameStep = 1.0 / 60.0;
    std::optional<uint32_t> seed;
    std::string dataDir;
    std::optional<std::string> link;
    std::optional<Engine::ScreenSize> screen;
    std::optional<Engine::ScreenRect> safeArea;  // pixels, origin bottom-left, y up, as a phone reports it
    std::optional<Engine::LogLevel> logLevel;
    bool stats = false;
    // Draw frame `frames` offscreen, write it to this PNG file, then quit (frames defaults to 1).
    std::optional<std::string> screenshot;
    // F fails a run and C completes it, with a hint row on the in-game page; off for players.
    bool debugKeys = false;
    // The level (1-based, in play order) whose run starts as soon as the main menu shows.
    std::optional<int> playLevel;
    // --scene ads|purchases: a demonstration scene of the monetization layer instead of the game.
    std::optional<ExampleScene> exampleScene;
    // The deployment, each from its flag or else its environment variable (see kEnvironmentNames).
    std::optional<std::string> backendHost;      // an https:// URL
    std::optional<std::string> legacyLoginHost;  // an https:// URL
    std::optional<std::string> standInBackend;   // both hosts; no environment variable
    std::string backendCaFile;                   // a readable PEM file; empty: the system bundle
    std::string backendKeyFile;                  // a well-formed key file (checked here); empty: no key
};

// Reads an environment variable; none when it is unset or empty.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> SystemEnvironment(const std::string& name);

struct CommandLineOutcome {
    std::optional<CommandLineOptions> options;  // empty: exit with exitCode after printing text
    int exitCode = 0;
    std::string text;  // the error line (exit code 2) or the help text (exit code 0)
};

// The deployment flags fall back to their environment variables, read through `environment`.
CommandLineOutcome ParseCommandLine(const std::vector<std::string>& arguments,
                                    const EnvironmentLookup& environment = SystemEnvironment);

}  // namespace Virelo
