// kestrun-soak: kills the game with SIGKILL at random moments, again and again, on one data folder, and
// after each run checks that the save the next start reads is whole and holds the old progress or the
// new, never less (its play time, which every save carries forward, neither goes back nor grows by more
// than the run lasted), and that temporary files do not pile up. Each run plays one level headless
// (--play-level, in turn through the play order) at a doubled frame step, so that within a fraction of a
// second it saves when the run starts, at the autosaves, when the level ends and at the quit; the kill
// falls anywhere in that span, or, every other time, just after a write's temporary file appears. One run in
// eight is left to quit in order, which also measures how long a run lasts. Prints the kills and their
// outcomes; exits 1 at the first fault, keeping the folder for a look.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "game_process.h"
#include "save_probe.h"
#include "soak_checks.h"
#include "unique_watch.h"

namespace {

using SaveSoak::SaveProbe;
using Seconds = std::chrono::duration<double>;

constexpr int kOrderlyEvery = 8;
// A thirtieth of a second a frame: a run of up to 3600 frames starts a level, autosaves every 30 seconds,
// often completes the level (two forced saves) and saves at the quit, within a fraction of a second.
constexpr const char* kFrameStep = "0.0333";
constexpr double kFrameSeconds = 0.0333;
// A kill can leave one temporary file per file being written (the save, the preferences); the next start
// removes those of dead writers, so more than this means they pile up.
constexpr int kMaxTemporaries = 4;
constexpr auto kOrderlyLimit = std::chrono::seconds(60);

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Tally {
    int runs = 0;
    int kills = 0;
    int aimedKills = 0;     // set off by a write's temporary file
    int killsMidWrite = 0;  // the kill left a temporary file behind
    int endedBeforeKill = 0;
    int orderly = 0;
    int oldKept = 0;
    int newWritten = 0;
    int mostTemporaries = 0;
};

void Print(const Tally& tally) {
    std::printf(
        "kestrun-soak: %d kills in %d runs (%d aimed at a write, %d caught one in progress, leaving a "
        "temporary file; %d runs "
        "ended before their kill; %d quit in order); after each the save read whole, %d times with the old "
        "progress and %d with the new; at most %d temporary files at once\n",
        tally.kills, tally.runs, tally.aimedKills, tally.killsMidWrite, tally.endedBeforeKill, tally.orderly,
        tally.oldKept, tally.newWritten, tally.mostTemporaries);
}

int Fail(const Tally& tally, const std::filesystem::path& work, const std::string& fault) {
    Print(tally);
    std::fflush(stdout);
    std::fprintf(stderr,
                 "kestrun-soak: FAULT after run %d: %s\nkestrun-soak: the data folder and the run's output "
                 "are in %s\n",
                 tally.runs, fault.c_str(), work.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kills the game at random moments while it saves, and checks the save after each restart."};
    std::string game;
    int target = 1000;
    unsigned seed = std::random_device{}();
    int levelCount = 12;
    app.add_option("--game", game, "The game program (a release build)")->required();
    app.add_option("--kills", target, "How many SIGKILLs to deliver")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the kill moments (printed, to repeat a run)");
    app.add_option("--levels", levelCount, "Levels in the play order")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    char pattern[] = "/tmp/kestrun-soak-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("kestrun-soak: mkdtemp");
        return 1;
    }
    const std::filesystem::path work = pattern;
    const std::filesystem::path data = work / "data";
    const std::filesystem::path output = work / "run.log";
    std::filesystem::create_directory(data);  // watched from the first run on
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    std::printf("kestrun-soak: %d kills, seed %u, data folder %s\n", target, seed, data.c_str());
    std::fflush(stdout);

    std::mt19937 random(seed);
    Tally tally;
    SaveProbe before;
    Seconds runLength(1.0);  // until an orderly run measures it
    while (tally.kills < target) {
        ++tally.runs;
        const int levelIndex = (tally.runs - 1) % levelCount;
        const int frames = std::uniform_int_distribution<int>(60, 3600)(random);
        const std::vector<std::string> arguments{game,           "--headless",
                                                 "--frames",     std::to_string(frames),
                                                 "--frame-step", kFrameStep,
                                                 "--play-level", std::to_string(levelIndex + 1),
                                                 "--seed",       std::to_string(tally.runs),
                                                 "--log-level",  "warning",
                                                 "--data-dir",   data.string()};
        const std::string saveBefore = ReadBytes(data / "save");
        const int temporariesBefore = SaveSoak::CountTemporaries(data);

        const bool orderly = tally.runs % kOrderlyEvery == 1;
        // Every other kill is aimed into a write: set off by its temporary file, it lands in the write, the
        // flush or the rename.
        const bool aimed = !orderly && tally.runs % 2 == 0;
        SaveSoak::UniqueWatch watch(aimed ? data : std::filesystem::path());
        SaveSoak::GameProcess process(arguments, output);
        SaveSoak::RunOutcome outcome;
        if (orderly) {
            outcome = process.WaitForExit(kOrderlyLimit);
            if (outcome.overran || outcome.exitCode != 0) {
                return Fail(tally, work,
                            fmt::format("a run left to quit ended with {}",
                                        outcome.overran ? std::string("no end in time")
                                                        : fmt::format("exit code {}", outcome.exitCode)));
            }
            ++tally.orderly;
            runLength = outcome.wall;
        } else {
            if (aimed) {
                const int nth = std::uniform_int_distribution<int>(1, 3)(random);
                const std::chrono::microseconds after(std::uniform_int_distribution<int>(0, 500)(random));
                outcome = process.KillDuringWrite(watch.Get(), nth, after, 2.0 * runLength);
            } else {
                const Seconds delay(
                    std::uniform_real_distribution<double>(0.0, 1.1 * runLength.count())(random));
                outcome = process.KillAfter(delay);
            }
            if (outcome.killed) {
                ++tally.kills;
                if (aimed) ++tally.aimedKills;
            } else {
                ++tally.endedBeforeKill;
            }
        }

        const int temporaries = SaveSoak::CountTemporaries(data);
        tally.mostTemporaries = std::max({tally.mostTemporaries, temporaries, temporariesBefore});
        if (outcome.killed && temporaries > temporariesBefore) ++tally.killsMidWrite;
        if (temporaries > kMaxTemporaries) {
            return Fail(tally, work,
                        fmt::format("{} temporary files have piled up in the data folder", temporaries));
        }
        if (const std::string message = SaveSoak::DamagedFileMessage(output); !message.empty()) {
            return Fail(tally, work, "the game found a damaged file: " + message);
        }
        if (const auto copies = SaveSoak::DamagedCopies(data); !copies.empty()) {
            return Fail(tally, work, "a damaged copy was set aside: " + copies.front());
        }
        const SaveProbe after = SaveProbe::Read(data / "save");
        if (const std::string fault =
                SaveSoak::ProgressFault(before, after, frames * kFrameSeconds, levelCount);
            !fault.empty()) {
            return Fail(tally, work, fault);
        }
        if (ReadBytes(data / "save") == saveBefore) {
            ++tally.oldKept;
        } else {
            ++tally.newWritten;
        }
        before = after;
        if (tally.runs % 100 == 0) {
            Print(tally);
            std::fflush(stdout);
        }
    }

    // A last run in order: it removes what the kills left, and nothing of its own stays behind.
    SaveSoak::GameProcess last({game, "--headless", "--frames", "300", "--frame-step", kFrameStep,
                                "--log-level", "warning", "--data-dir", data.string()},
                               output);
    const SaveSoak::RunOutcome ended = last.WaitForExit(kOrderlyLimit);
    if (ended.overran || ended.exitCode != 0) return Fail(tally, work, "the last run did not quit in order");
    if (const int left = SaveSoak::CountTemporaries(data); left != 0) {
        return Fail(tally, work, fmt::format("{} temporary files stay after a run that quit in order", left));
    }
    if (!SaveSoak::DamagedFileMessage(output).empty() || !SaveProbe::Read(data / "save").error.empty()) {
        return Fail(tally, work, "the last run did not read the save whole");
    }
    Print(tally);
    std::filesystem::remove_all(work);
    return 0;
}
