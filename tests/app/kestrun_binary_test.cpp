// Runs the real program the way a player or a script would and reads what it prints.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Each test starts the built kestrun program through a shell and judges it by its exit code and
// printed text, with stderr merged into stdout. RunKestrun runs one game to its end and returns
// both as a RunResult; LastLine then picks out the JSON figures that --stats prints last. The test
// with two games at once opens its own pipe, because it must read the first game's output while
// that game still runs. Most runs share one data folder under the build directory, while the tests
// that play a level make a temporary one and remove it.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Without a display, unless a prefix (such as xvfb-run) brings one.
RunResult RunKestrun(const std::string& arguments, const std::string& prefix = "") {
    // The prefix is joined straight to the program's path, so it must end in a space. It stands
    // after env's -u options, so a display it sets up still reaches the game. The whole string
    // goes through a shell, so arguments with special characters need their own quotes.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + prefix +
                                std::string(KESTRUN_BINARY_DIR) + "/bin/kestrun " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    // A pipe that cannot be opened leaves exitCode at -1, which no normal exit can give.
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        result.output += buffer.data();
    // pclose waits for the command and returns a wait status, not the exit code: an exit with 2
    // has to be unpacked by WEXITSTATUS. Anything but a normal exit, or a failing pclose, becomes
    // -1.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Trailing newlines go first, or the last line would always be empty: "a\nb\n" gives "b". Text
// without an inner newline comes back whole, and empty text stays empty.
std::string LastLine(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n')
        trimmed.pop_back();
    const size_t at = trimmed.rfind('\n');
    return at == std::string::npos ? trimmed : trimmed.substr(at + 1);
}

TEST(KestrunBinary, HeadlessRunPrintsItsFiguresAsTheLastLine) {
    const RunResult run = RunKestrun("--headless --frames 6000 --stats --data-dir " +
                                     std::string(KESTRUN_BINARY_DIR) + "/test-data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto stats = nlohmann::json::parse(LastLine(run.output));
    EXPECT_EQ(stats.at("frames"), 6000);
    // 6000 frames at 1/60 s each are 100 simulated seconds, whatever the real time taken.
    EXPECT_DOUBLE_EQ(stats.at("simulatedSeconds").get<double>(), 100.0);
    EXPECT_GT(stats.at("wallSeconds").get<double>(), 0.0);
    EXPECT_GT(stats.at("peakRssKiB").get<long>(), 0);
}

TEST(KestrunBinary, AMalformedFlagEndsWithOneLineAndExitCodeTwo) {
    const RunResult run = RunKestrun("--frames twelve");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output,
              "kestrun: --frames needs a whole number of 0 or more, got 'twelve' (see kestrun --help)\n");
}

std::string DataDir() {
    return std::string(KESTRUN_BINARY_DIR) + "/test-data";
}

TEST(KestrunBinary, TheLaunchLinksLoginCodeIsCapturedAtStartAndNeverPrinted) {
    // The single quotes keep the shell from reading the link's question mark as a file pattern.
    const RunResult linked =
        RunKestrun("--headless --frames 2 --link 'kestrun://open?code=PLAY-1234' --data-dir " + DataDir());
    ASSERT_EQ(linked.exitCode, 0) << linked.output;
    EXPECT_NE(linked.output.find("[UrlLoginCode] Login code found in URL"), std::string::npos)
        << linked.output;
    EXPECT_EQ(linked.output.find("PLAY-1234"), std::string::npos);

    const RunResult plain = RunKestrun("--headless --frames 2 --data-dir " + DataDir());
    EXPECT_NE(plain.output.find("[UrlLoginCode] No login code in URL"), std::string::npos) << plain.output;
}

TEST(KestrunBinary, ScreenshotWritesAPngOfTheLogicalScreenAndQuitsInOrder) {
    const std::string path = std::string(KESTRUN_BINARY_DIR) + "/test-shot.png";
    // A picture left by an earlier run would otherwise pass for this run's.
    std::filesystem::remove(path);
    const RunResult run =
        RunKestrun("--screenshot " + path + " --frames 3 --screen 270x480 --stats --data-dir " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(nlohmann::json::parse(LastLine(run.output)).at("frames"), 3);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which the pixel
    // reader below relies on, whatever format the PNG loaded as.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 270);
    EXPECT_EQ(picture->h, 480);
    // The loading screen: its dark background in a corner, and its white label across the middle row.
    auto pixel = [picture](int x, int y) {
        // Rows are stepped by pitch, the row's length in bytes, which may exceed width times 4.
        const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
        return std::array<int, 3>{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    };
    const std::array<int, 3> corner = pixel(5, 5);
    EXPECT_LT(corner[0], 60);
    EXPECT_GT(corner[2], corner[0]) << "a dark blue background";
    int bright = 0;
    for (int x = 0; x < picture->w; ++x)
        bright += pixel(x, 240)[0] > 200 ? 1 : 0;
    EXPECT_GT(bright, 5) << "the label's white letters";
    SDL_FreeSurface(picture);
}

TEST(KestrunBinary, AScreenshotThatCannotBeWrittenIsOneLineAndExitCodeOne) {
    const RunResult run =
        RunKestrun("--screenshot /nonexistent-folder/shot.png --log-level error --data-dir " + DataDir());
    EXPECT_EQ(run.exitCode, 1);
    // rfind from position 0 can match only at the very start, so this is a prefix test; the reason
    // after the colon is left open.
    EXPECT_EQ(run.output.rfind("kestrun: cannot write the screenshot '/nonexistent-folder/shot.png': ", 0),
              0u)
        << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

TEST(KestrunBinary, WithoutADisplayAPlayersRunFallsBackToHeadless) {
    const RunResult run = RunKestrun("--frames 3 --stats --data-dir " + DataDir() + " --screen 270x480");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("running headless at real-time pace"), std::string::npos) << run.output;
}

// 30 frames at 1/60 s of real time take half a second, however little each frame costs.
TEST(KestrunBinary, APacedRunReportsTheRealTimeItTook) {
    const RunResult run = RunKestrun("--frames 30 --stats --data-dir " + DataDir() + " --screen 270x480");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto stats = nlohmann::json::parse(LastLine(run.output));
    EXPECT_EQ(stats.at("frames"), 30);
    // The nominal time is 30 / 60 = 0.5 s; the lower bound leaves a margin of 0.1 s.
    EXPECT_GE(stats.at("wallSeconds").get<double>(), 0.4);
}

TEST(KestrunBinary, PlayLevelStartsThatLevelsRunFromTheMenu) {
    // mkdtemp writes the unique name over the X's, so this must be a writable array.
    char folder[] = "/tmp/kestrun-play-level-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const RunResult run =
        RunKestrun("--headless --frames 300 --play-level 3 --data-dir " + std::string(folder));
    // Removed before the assertions, since a failing ASSERT returns from the test at once.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[GameController] Started level 3"), std::string::npos) << run.output;
}

// Two games on one data folder, as a player might start by mistake: the first holds the folder for its
// whole run, the second is told the folder is in use and saves nothing, and the first saves as ever.
TEST(KestrunBinary, ASecondGameOnOneDataFolderIsToldItIsInUseAndSavesNothing) {
    char folder[] = "/tmp/kestrun-two-games-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // Paced, so it runs until told to quit (a minute at most); the shell prints the game's process id.
    const std::string command = "echo $$; exec env -u DISPLAY -u WAYLAND_DISPLAY " +
                                std::string(KESTRUN_BINARY_DIR) +
                                "/bin/kestrun --frames 3600 --play-level 2 --data-dir " + folder + " 2>&1";
    // exec keeps the process id that the shell printed, so the signal sent later reaches the game
    // itself and not a shell around it.
    FILE* first = popen(command.c_str(), "r");
    ASSERT_NE(first, nullptr);
    std::array<char, 4096> line{};
    std::string firstOutput;
    pid_t firstPid = 0;
    if (fgets(line.data(), static_cast<int>(line.size()), first) != nullptr)
        firstPid = std::atoi(line.data());
    bool playing = false;
    // Blocks until the first game reports its level, so the second surely starts during its run.
    // If the first ends early, fgets returns null and playing stays false.
    while (!playing && fgets(line.data(), static_cast<int>(line.size()), first) != nullptr) {
        firstOutput += line.data();
        playing = firstOutput.find("[GameController] Started level 2") != std::string::npos;
    }

    const RunResult second =
        RunKestrun("--headless --frames 300 --play-level 3 --data-dir " + std::string(folder));
    // An id of 0 means none was read, and kill with 0 would signal the test's own process group.
    if (firstPid > 0) kill(firstPid, SIGTERM);
    // Reading to the end collects what the game prints while quitting and keeps it from blocking
    // on a full pipe before pclose waits for it.
    while (fgets(line.data(), static_cast<int>(line.size()), first) != nullptr)
        firstOutput += line.data();
    const int firstStatus = pclose(first);
    std::filesystem::remove_all(folder);

    ASSERT_TRUE(playing) << firstOutput;
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(
        second.output.find("Progress cannot be saved: " + std::string(folder) + " is in use by another game"),
        std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("Started level 3"), std::string::npos) << "it plays: " << second.output;
    EXPECT_EQ(second.output.find("Game is saved!"), std::string::npos) << second.output;
    // A normal exit with 0 shows that the game handled SIGTERM and shut down, as an unhandled one
    // would end it by signal.
    EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << firstOutput;
    EXPECT_EQ(firstOutput.find("in use by another game"), std::string::npos) << firstOutput;
    EXPECT_NE(firstOutput.find("[Save Controller]: Game is saved!"), std::string::npos) << firstOutput;
}

TEST(KestrunBinary, OpensAWindowOnAVirtualDisplay) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The X and GL libraries keep a few allocations to the end of the process; they are not ours to free.
    const RunResult run =
        RunKestrun("--frames 30 --stats --data-dir " + DataDir(), "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a ");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[Window] 540x960 screen"), std::string::npos) << run.output;
    EXPECT_EQ(nlohmann::json::parse(LastLine(run.output)).at("frames"), 30);
}

}  // namespace
