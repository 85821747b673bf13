#include "app/command_line.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/platform/desktop_platform_options.h"

namespace Virelo {
namespace {

// The whole text must be the number: "12abc" and " 12" are refused.
template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

CommandLineOutcome Failure(const std::string& message) {
    return CommandLineOutcome{std::nullopt, 2, "kestrun: " + message + " (see kestrun --help)"};
}

// The number of levels in play order, or nullopt when the levels database cannot be read (the game scene
// reports that itself when it builds).
std::optional<size_t> PlayOrderLength() {
    try {
        return Engine::ContentLibrary::Read("content/levels_database.json").Child("levels").Size();
    } catch (const Engine::ContentError&) {
        return std::nullopt;
    }
}

}  // namespace

CommandLineOutcome ParseCommandLine(const std::vector<std::string>& arguments) {
    CLI::App app{"Kestrun: a runner-shooter. Drag the squad across the road, shoot, and reach the chest."};
    app.name("kestrun");
    CommandLineOptions options;
    std::string frameStep;
    std::string frames;
    std::string seed;
    std::string screen;
    std::string safeArea;
    std::string logLevel;
    std::string link;
    std::string screenshot;
    std::string playLevel;

    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--frames", frames, "Stop after N frames")->type_name("N");
    app.add_option("--frame-step", frameStep,
                   "Seconds per frame of the manual clock (default 1/60, at most 1/3)")
        ->type_name("S");
    app.add_option("--seed", seed, "Seed of the random source")->type_name("N");
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and preferences")
        ->type_name("DIR");
    app.add_option("--link", link, "The link the game was opened with")->type_name("URL");
    app.add_option("--screen", screen, "Screen size in pixels, e.g. 1080x2400")->type_name("WxH");
    app.add_option("--safe-area", safeArea, "Safe area in pixels, origin bottom-left, y up")
        ->type_name("X,Y,W,H");
    app.add_option("--log-level", logLevel, "Lowest level logged: log, warning or error")->type_name("L");
    app.add_flag("--stats", options.stats, "Print a JSON line of run figures at exit");
    app.add_option("--screenshot", screenshot,
                   "Draw frame N of --frames (default 1) offscreen, save it as a PNG file, and quit")
        ->type_name("FILE");
    app.add_flag("--debug-keys", options.debugKeys, "F fails a run and C completes it (for trying the flow)");
    app.add_option("--play-level", playLevel, "Start the run of level N (1-based) as soon as the menu shows")
        ->type_name("N");

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return CommandLineOutcome{std::nullopt, 0, app.help()};
    } catch (const CLI::ParseError& error) {
        return Failure(error.what());
    }

    if (!frames.empty()) {
        const auto value = ParseWhole<int64_t>(frames);
        if (!value || *value < 0)
            return Failure("--frames needs a whole number of 0 or more, got '" + frames + "'");
        options.frames = *value;
    }
    if (!frameStep.empty()) {
        const auto value = ParseWhole<double>(frameStep);
        if (!value || !std::isfinite(*value) || *value <= 0.0 || *value > 1.0 / 3.0 + 1e-12) {
            return Failure("--frame-step needs seconds above 0 and at most 1/3, got '" + frameStep + "'");
        }
        options.frameStep = *value;
    }
    if (!seed.empty()) {
        options.seed = ParseWhole<uint32_t>(seed);
        if (!options.seed)
            return Failure("--seed needs a whole number from 0 to 4294967295, got '" + seed + "'");
    }
    if (!screen.empty()) {
        options.screen = Engine::DesktopPlatformOptions::ParseScreenSize(screen);
        if (!options.screen)
            return Failure("--screen needs WIDTHxHEIGHT in pixels (1 to 16384), got '" + screen + "'");
    }
    if (!safeArea.empty()) {
        options.safeArea = Engine::DesktopPlatformOptions::ParseSafeArea(safeArea);
        if (!options.safeArea)
            return Failure("--safe-area needs X,Y,W,H in pixels (W and H at least 1), got '" + safeArea +
                           "'");
    }
    if (!logLevel.empty()) {
        if (logLevel == "log") {
            options.logLevel = Engine::LogLevel::Log;
        } else if (logLevel == "warning") {
            options.logLevel = Engine::LogLevel::Warning;
        } else if (logLevel == "error") {
            options.logLevel = Engine::LogLevel::Error;
        } else {
            return Failure("--log-level needs log, warning or error, got '" + logLevel + "'");
        }
    }
    if (app.count("--link") > 0) options.link = link;
    if (app.count("--play-level") > 0) {
        const std::optional<size_t> levels = PlayOrderLength();
        const std::string range = levels ? fmt::format("from 1 to {}", *levels) : std::string("of 1 or more");
        options.playLevel = ParseWhole<int>(playLevel);
        if (!options.playLevel || *options.playLevel < 1 ||
            (levels && static_cast<size_t>(*options.playLevel) > *levels)) {
            return Failure("--play-level needs a level number " + range + ", got '" + playLevel + "'");
        }
    }
    if (app.count("--screenshot") > 0) {
        if (screenshot.empty()) return Failure("--screenshot needs the path of the PNG file to write");
        if (frames.empty()) options.frames = 1;
        if (options.frames < 1)
            return Failure("--screenshot needs --frames of 1 or more (the frame to draw), got '" + frames +
                           "'");
        options.screenshot = screenshot;
    }
    return CommandLineOutcome{options, 0, {}};
}

}  // namespace Virelo
