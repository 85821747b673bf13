/*
 * Turns the argument list and the environment into checked options, or into an exit code and a
 * text to print. CLI11 first stores most values as raw text in FlagTexts, ReadEnvironment then
 * fills the deployment settings that no flag gave, and the readers in kReaders convert each text
 * into the options until one reports a problem. The order matters: the environment comes after
 * parsing so that a flag wins over its variable, and ReadScreenshot relies on ReadFrames having
 * run.
 */
#include "app/command_line.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "account/deployment/backend_key_file.h"
#include "account/deployment/deployment_settings.h"
#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/platform/desktop_platform_options.h"

namespace Virelo {
namespace {

// The whole text must be the number: "12abc" and " 12" are refused.
template <typename T>
std::optional<T> ParseWhole(const std::string& text) {
    // from_chars skips no leading space, takes no plus sign and ignores the locale. A value that
    // does not fit T sets ec, so 4294967296 is refused for uint32_t, and so is -1, because a minus
    // sign is only read for signed types.
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // For "12abc" the conversion itself succeeds with 12 and leaves ptr at the "a", so only the
    // comparison with end refuses it.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Wraps a problem as an outcome without options, which tells the caller to exit. The program name
// and the help hint are added here, so the readers' messages leave them out.
CommandLineOutcome Failure(const std::string& message) {
    return CommandLineOutcome{std::nullopt, 2, "kestrun: " + message + " (see kestrun --help)"};
}

// The number of levels in play order, or nullopt when the levels database cannot be read (the game scene
// reports that itself when it builds).
std::optional<size_t> PlayOrderLength() {
    try {
        // Only a ContentError becomes nullopt; any other exception passes through to the caller.
        return Engine::ContentLibrary::Read("content/levels_database.json").Child("levels").Size();
    } catch (const Engine::ContentError&) {
        return std::nullopt;
    }
}

// The flags' texts as given; each is checked and read into the options once parsing has succeeded.
struct FlagTexts {
    // For the texts that have no matching "Given" flag below, empty counts as not given and leaves
    // the option at its default.
    std::string frameStep;
    std::string frames;
    std::string seed;
    std::string screen;
    std::string safeArea;
    std::string logLevel;
    std::string link;
    std::string screenshot;
    std::string playLevel;
    std::string scene;
    // These are set from the parser's counts, because an empty text alone cannot tell an absent
    // flag from one given an empty value.
    bool linkGiven = false;
    bool playLevelGiven = false;
    bool screenshotGiven = false;
    bool sceneGiven = false;
    // A deployment setting as given, with where it came from (the flag or its variable) for messages.
    struct Sourced {
        // No value means that neither the flag nor the variable supplied one. An empty string is
        // still a value and goes on to the reader's check.
        std::optional<std::string> value;
        std::string source;
    };
    Sourced backendHost;
    Sourced legacyLoginHost;
    Sourced standInBackend;
    Sourced backendCaFile;
    Sourced backendKeyFile;
};

// A deployment flag and the environment variable read when the flag is absent (none: flag only).
struct DeploymentFlag {
    const char* flag;
    const char* variable;
    const char* typeName;
    const char* description;
    // A pointer to member, so that one constant table can name the field to fill in whichever
    // FlagTexts is passed in.
    FlagTexts::Sourced FlagTexts::*texts;
};

// DeclareFlags and ReadEnvironment both walk this table, so a new row is enough to declare a flag
// and its variable. The value still needs a reader in kReaders to reach the options.
constexpr DeploymentFlag kDeploymentFlags[] = {
    {"--backend-host", "KESTRUN_BACKEND_HOST", "URL", "The backend host (an https:// URL)",
     &FlagTexts::backendHost},
    {"--legacy-login-host", "KESTRUN_LEGACY_LOGIN_HOST", "URL", "The legacy login host (an https:// URL)",
     &FlagTexts::legacyLoginHost},
    {"--stand-in-backend", nullptr, "URL", "Both hosts: the stand-in backend at this https:// URL",
     &FlagTexts::standInBackend},
    {"--backend-ca-file", "KESTRUN_BACKEND_CA_FILE", "FILE", "PEM certificates the HTTP client trusts",
     &FlagTexts::backendCaFile},
    {"--backend-key-file", "KESTRUN_BACKEND_KEY_FILE", "FILE",
     "The field-cipher key: 64 hexadecimal digits, optionally a newline", &FlagTexts::backendKeyFile},
};

// Binds each flag to a field that the parser writes during parse, so options and texts must still
// exist then. The switches and --data-dir go straight into the options with no further check here;
// the other flags are kept as text, so that the readers can check them and word the error.
void DeclareFlags(CLI::App& app, CommandLineOptions& options, FlagTexts& texts) {
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--frames", texts.frames, "Stop after N frames")->type_name("N");
    app.add_option("--frame-step", texts.frameStep,
                   "Seconds per frame of the manual clock (default 1/60, at most 1/3)")
        ->type_name("S");
    app.add_option("--seed", texts.seed, "Seed of the random source")->type_name("N");
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and preferences")
        ->type_name("DIR");
    app.add_option("--link", texts.link, "The link the game was opened with")->type_name("URL");
    app.add_option("--screen", texts.screen, "Screen size in pixels, e.g. 1080x2400")->type_name("WxH");
    app.add_option("--safe-area", texts.safeArea, "Safe area in pixels, origin bottom-left, y up")
        ->type_name("X,Y,W,H");
    app.add_option("--log-level", texts.logLevel, "Lowest level logged: log, warning or error")
        ->type_name("L");
    app.add_flag("--stats", options.stats, "Print a JSON line of run figures at exit");
    app.add_option("--screenshot", texts.screenshot,
                   "Draw frame N of --frames (default 1) offscreen, save it as a PNG file, and quit")
        ->type_name("FILE");
    app.add_flag("--debug-keys", options.debugKeys, "F fails a run and C completes it (for trying the flow)");
    app.add_option("--play-level", texts.playLevel,
                   "Start the run of level N (1-based) as soon as the menu shows")
        ->type_name("N");
    app.add_option("--scene", texts.scene,
                   "Start a demonstration scene of the monetization layer instead of the game: ads or "
                   "purchases")
        ->type_name("NAME");
    for (const DeploymentFlag& flag : kDeploymentFlags) {
        const std::string description = flag.variable != nullptr
                                            ? std::string(flag.description) + " (else $" + flag.variable + ")"
                                            : std::string(flag.description);
        // Refers to the caller's field, not a copy: the callback below runs during parse, after
        // this function has returned. The flag it captures is a row of the static table, so that
        // reference stays valid too.
        FlagTexts::Sourced& sourced = texts.*flag.texts;
        app.add_option_function<std::string>(
               flag.flag,
               [&sourced, &flag](const std::string& value) {
                   // The source is stored with the value so that a later message can name where
                   // the bad value came from.
                   sourced = {value, flag.flag};
               },
               description)
            ->type_name(flag.typeName);
    }
}

// Flags that were not given take their environment variable, when it is set and not empty.
void ReadEnvironment(FlagTexts& texts, const EnvironmentLookup& environment) {
    for (const DeploymentFlag& flag : kDeploymentFlags) {
        FlagTexts::Sourced& sourced = texts.*flag.texts;
        // A value from the flag wins, and its variable is then not even looked up. An empty lookup
        // function turns the fallback off altogether.
        if (sourced.value || flag.variable == nullptr || !environment) continue;
        // The lookup decides whether an empty variable counts as unset; SystemEnvironment says it
        // does.
        if (std::optional<std::string> value = environment(flag.variable))
            sourced = {std::move(value), flag.variable};
    }
}

// Each reader takes one flag's text into the options, or returns why it cannot.
using Problem = std::optional<std::string>;

// Without the flag the default of -1 stays, which means no limit. That value cannot be typed:
// "--frames -1" is refused, while 0 is accepted.
Problem ReadFrames(const FlagTexts& texts, CommandLineOptions& options) {
    if (texts.frames.empty()) return std::nullopt;
    const auto value = ParseWhole<int64_t>(texts.frames);
    if (!value || *value < 0) return "--frames needs a whole number of 0 or more, got '" + texts.frames + "'";
    options.frames = *value;
    return std::nullopt;
}

Problem ReadFrameStep(const FlagTexts& texts, CommandLineOptions& options) {
    if (texts.frameStep.empty()) return std::nullopt;
    const auto value = ParseWhole<double>(texts.frameStep);
    // The finite test is needed because from_chars reads "nan", and a NaN would pass both
    // comparisons. The 1e-12 lets through a decimal spelling of a third that lands just above it,
    // such as 0.3333333333334, while 0.334 is refused.
    if (!value || !std::isfinite(*value) || *value <= 0.0 || *value > 1.0 / 3.0 + 1e-12) {
        return "--frame-step needs seconds above 0 and at most 1/3, got '" + texts.frameStep + "'";
    }
    options.frameStep = *value;
    return std::nullopt;
}

Problem ReadSeed(const FlagTexts& texts, CommandLineOptions& options) {
    if (texts.seed.empty()) return std::nullopt;
    // Stored before it is checked. That does no harm, since ParseCommandLine drops the whole
    // options object when a reader reports a problem.
    options.seed = ParseWhole<uint32_t>(texts.seed);
    if (!options.seed) return "--seed needs a whole number from 0 to 4294967295, got '" + texts.seed + "'";
    return std::nullopt;
}

Problem ReadScreen(const FlagTexts& texts, CommandLineOptions& options) {
    if (texts.screen.empty()) return std::nullopt;
    options.screen = Engine::DesktopPlatformOptions::ParseScreenSize(texts.screen);
    if (!options.screen)
        return "--screen needs WIDTHxHEIGHT in pixels (1 to 16384), got '" + texts.screen + "'";
    return std::nullopt;
}

Problem ReadSafeArea(const FlagTexts& texts, CommandLineOptions& options) {
    if (texts.safeArea.empty()) return std::nullopt;
    options.safeArea = Engine::DesktopPlatformOptions::ParseSafeArea(texts.safeArea);
    if (!options.safeArea)
        return "--safe-area needs X,Y,W,H in pixels (W and H at least 1), got '" + texts.safeArea + "'";
    return std::nullopt;
}

Problem ReadLogLevel(const FlagTexts& texts, CommandLineOptions& options) {
    if (texts.logLevel.empty()) return std::nullopt;
    // The match is exact and in lower case, so "Warning" is refused.
    if (texts.logLevel == "log") {
        options.logLevel = Engine::LogLevel::Log;
    } else if (texts.logLevel == "warning") {
        options.logLevel = Engine::LogLevel::Warning;
    } else if (texts.logLevel == "error") {
        options.logLevel = Engine::LogLevel::Error;
    } else {
        return "--log-level needs log, warning or error, got '" + texts.logLevel + "'";
    }
    return std::nullopt;
}

Problem ReadLink(const FlagTexts& texts, CommandLineOptions& options) {
    // Never fails: the link is passed on unchecked, and an empty one stays distinct from no link
    // at all.
    if (texts.linkGiven) options.link = texts.link;
    return std::nullopt;
}

Problem ReadPlayLevel(const FlagTexts& texts, CommandLineOptions& options) {
    if (!texts.playLevelGiven) return std::nullopt;
    // The level count is read only when the flag was given, so other starts do not touch the
    // levels database here. With 40 levels, 40 is accepted and 41 refused; with the count unknown,
    // any int from 1 up is accepted.
    const std::optional<size_t> levels = PlayOrderLength();
    const std::string range = levels ? fmt::format("from 1 to {}", *levels) : std::string("of 1 or more");
    options.playLevel = ParseWhole<int>(texts.playLevel);
    // The order of the tests matters: the value is read only once it is known to exist, and cast
    // to size_t only once it is known to be positive.
    if (!options.playLevel || *options.playLevel < 1 ||
        (levels && static_cast<size_t>(*options.playLevel) > *levels)) {
        return "--play-level needs a level number " + range + ", got '" + texts.playLevel + "'";
    }
    return std::nullopt;
}

Problem ReadScene(const FlagTexts& texts, CommandLineOptions& options) {
    if (!texts.sceneGiven) return std::nullopt;
    if (texts.scene == "ads") {
        options.exampleScene = ExampleScene::Ads;
    } else if (texts.scene == "purchases") {
        options.exampleScene = ExampleScene::Purchases;
    } else {
        return "--scene needs ads or purchases, got '" + texts.scene + "'";
    }
    return std::nullopt;
}

// After --frames, whose default it changes.
Problem ReadScreenshot(const FlagTexts& texts, CommandLineOptions& options) {
    if (!texts.screenshotGiven) return std::nullopt;
    if (texts.screenshot.empty()) return "--screenshot needs the path of the PNG file to write";
    // Tests the text, not the number, so only a missing frame count becomes 1; "--frames 5" keeps
    // 5.
    if (texts.frames.empty()) options.frames = 1;
    // Only an explicit 0 can fail here, since ReadFrames has refused negative numbers and a
    // missing count has just become 1. The message therefore has a text to quote.
    if (options.frames < 1)
        return "--screenshot needs --frames of 1 or more (the frame to draw), got '" + texts.frames + "'";
    options.screenshot = texts.screenshot;
    return std::nullopt;
}

// Leaves the host empty when no value was supplied. The message opens with the source, so a bad
// variable is reported under the variable's name and not the flag's.
Problem ReadHost(const FlagTexts::Sourced& sourced, std::optional<std::string>& host) {
    if (!sourced.value) return std::nullopt;
    if (const std::optional<std::string> problem = DeploymentSettings::CheckHost(*sourced.value))
        return sourced.source + " needs an https:// URL: " + *problem;
    host = sourced.value;
    return std::nullopt;
}

Problem ReadHosts(const FlagTexts& texts, CommandLineOptions& options) {
    if (Problem problem = ReadHost(texts.backendHost, options.backendHost)) return problem;
    if (Problem problem = ReadHost(texts.legacyLoginHost, options.legacyLoginHost)) return problem;
    return ReadHost(texts.standInBackend, options.standInBackend);
}

Problem ReadCaFile(const FlagTexts& texts, CommandLineOptions& options) {
    if (!texts.backendCaFile.value) return std::nullopt;
    const std::string& file = *texts.backendCaFile.value;
    std::error_code error;
    // The error_code overload returns false for a missing or unreachable path instead of throwing.
    // The regular-file test keeps out directories, which some systems let a stream open, and
    // opening the file shows that it can be read. Its contents are not examined.
    if (file.empty() || !std::filesystem::is_regular_file(file, error) || !std::ifstream(file).good())
        return texts.backendCaFile.source + " needs a readable PEM file, got '" + file + "'";
    options.backendCaFile = file;
    return std::nullopt;
}

// Checked now, so a bad key file stops the start like any bad flag; the game reads it again to install it.
Problem ReadKeyFile(const FlagTexts& texts, CommandLineOptions& options) {
    if (!texts.backendKeyFile.value) return std::nullopt;
    const std::string& file = *texts.backendKeyFile.value;
    if (file.empty()) return texts.backendKeyFile.source + " needs the path of the key file";
    if (const std::optional<std::string> problem = BackendKeyFile::Check(file))
        return texts.backendKeyFile.source + ": " + *problem;
    // Only the path is kept in the options, not the key.
    options.backendKeyFile = file;
    return std::nullopt;
}

using Reader = Problem (*)(const FlagTexts&, CommandLineOptions&);

// In this order: the first problem found is the one reported.
constexpr Reader kReaders[] = {
    ReadFrames,    ReadFrameStep, ReadSeed,       ReadScreen, ReadSafeArea, ReadLogLevel, ReadLink,
    ReadPlayLevel, ReadScene,     ReadScreenshot, ReadHosts,  ReadCaFile,   ReadKeyFile,
};

}  // namespace

std::optional<std::string> SystemEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // Makes a variable set to nothing the same as an unset one, so that it does not reach the host
    // and file checks as an empty value.
    if (value == nullptr || *value == '\0') return std::nullopt;
    // Copied at once, because the buffer getenv returns may change when the environment does.
    return std::string(value);
}

CommandLineOutcome ParseCommandLine(const std::vector<std::string>& arguments,
                                    const EnvironmentLookup& environment) {
    CLI::App app{"Kestrun: a runner-shooter. Drag the squad across the road, shoot, and reach the chest."};
    app.name("kestrun");
    CommandLineOptions options;
    FlagTexts texts;
    DeclareFlags(app, options, texts);

    // CLI11's vector overload takes the arguments last first, without the program name: "--frames
    // 5" goes in as "5", "--frames".
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // This handler must come first: CallForHelp derives from ParseError, so the next one would
        // otherwise turn --help into a failure with exit code 2.
        return CommandLineOutcome{std::nullopt, 0, app.help()};
    } catch (const CLI::ParseError& error) {
        return Failure(error.what());
    }
    // The counts are known only after a successful parse, and the readers below depend on them.
    texts.linkGiven = app.count("--link") > 0;
    texts.playLevelGiven = app.count("--play-level") > 0;
    texts.screenshotGiven = app.count("--screenshot") > 0;
    texts.sceneGiven = app.count("--scene") > 0;
    ReadEnvironment(texts, environment);

    for (const Reader read : kReaders) {
        // The first problem ends the run through the readers, so a partly filled options object is
        // never returned.
        if (const Problem problem = read(texts, options)) return Failure(*problem);
    }
    return CommandLineOutcome{options, 0, {}};
}

}  // namespace Virelo
