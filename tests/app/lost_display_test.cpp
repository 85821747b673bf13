// The real program in a window on a private X server, into a run, and then the window destroyed by another
// client or the server killed: the game quits as a window close does, exit code 0, with the run saved as a
// loss and its coins in the save file. Skipped where Xvfb or xdotool is not installed.
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "account/login/guest_profile.h"
#include "engine/content/key_hash.h"
#include "engine/platform/temporary_folder.h"
#include "framework/currency/currency.h"
#include "framework/save/save_file_codec.h"
#include "gameplay/progress/level_number_save.h"

namespace Virelo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool Installed(const char* tool) {
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", tool).c_str()) == 0;
}

// Ends a child that is still running and reaps it.
void Reap(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// The exit code of `pid` within `limit`, or nothing (the child is then killed).
std::optional<int> WaitForExit(pid_t& pid, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(50ms);
    }
    Reap(pid);
    return std::nullopt;
}

// An Xvfb that picks a free display number itself and tells it through a pipe (-displayfd).
class PrivateXServer {
public:
    ~PrivateXServer() { Reap(pid_); }

    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd reader{fds[0], POLLIN, 0};
        const auto end = Clock::now() + 20s;
        while (Clock::now() < end && number.find('\n') == std::string::npos) {
            if (poll(&reader, 1, 100) <= 0) continue;
            char buffer[16];
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) break;
            number.append(buffer, static_cast<size_t>(got));
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos) return false;
        display_ = ":" + number.substr(0, number.find('\n'));
        return true;
    }
    void Kill() { Reap(pid_); }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

class LostDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        ASSERT_TRUE(server_.Start()) << "Xvfb did not report a display";
    }
    void TearDown() override { Reap(game_); }

    void StartGame() {
        game_ = fork();
        if (game_ == 0) {
            const int log = open(LogPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            setenv("DISPLAY", server_.Display().c_str(), 1);
            // The X and GL libraries keep a few allocations to the end of the process; they are not ours.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            const std::string binary = std::string(KESTRUN_BINARY_DIR) + "/bin/kestrun";
            const std::string data = DataFolder().string();
            execl(binary.c_str(), binary.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    std::string Log() const {
        std::ifstream file(LogPath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::filesystem::path LogPath() const { return scratch_.Path() / "game.log"; }
    std::filesystem::path DataFolder() const { return scratch_.Path() / "data"; }

    std::string XDoTool(const std::string& arguments) const {
        const std::string command =
            fmt::format("DISPLAY={} xdotool {} 2>/dev/null", server_.Display(), arguments);
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe) != nullptr)
                output += buffer;
            pclose(pipe);
        }
        return output;
    }

    // Finds the game's window and presses PLAY until the run has started; false if not within the limit.
    bool StartARun() {
        const auto end = Clock::now() + 90s;
        while (Clock::now() < end) {
            std::this_thread::sleep_for(1s);
            if (Log().find("[GameController] Started level 1") != std::string::npos) return true;
            window_ = XDoTool("search --name '^Kestrun$'");
            if (window_.find('\n') == std::string::npos) continue;
            window_ = window_.substr(0, window_.find('\n'));
            std::smatch size;
            const std::string geometry = XDoTool("getwindowgeometry --shell " + window_);
            if (!std::regex_search(geometry, size, std::regex("WIDTH=(\\d+)\\s+HEIGHT=(\\d+)"))) continue;
            // The login panel's guest button stands at the middle of the screen's width, 61% of the way
            // down, and PLAY under it at 72%; a press where the panel no longer is meets nothing.
            const int x = std::stoi(size[1]) / 2;
            XDoTool(fmt::format("mousemove --window {} {} {} click 1", window_, x,
                                std::stoi(size[2]) * 61 / 100));
            std::this_thread::sleep_for(300ms);
            XDoTool(fmt::format("mousemove --window {} {} {} click 1", window_, x,
                                std::stoi(size[2]) * 72 / 100));
        }
        return false;
    }

    // The save file as the game reads it; null when there is none or it cannot be read.
    std::unique_ptr<GlobalSave> SaveFile() const {
        std::ifstream file(DataFolder() / "save", std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return SaveFileCodec::Decode(bytes.str()).save;
    }

    void CheckTheRunWasSavedAsALoss(const std::string& loss) {
        const std::optional<int> exitCode = WaitForExit(game_, 60s);
        const std::string log = Log();
        ASSERT_TRUE(exitCode.has_value()) << "the game did not end\n" << log;
        EXPECT_EQ(*exitCode, 0) << log;
        EXPECT_NE(log.find("[Window] " + loss), std::string::npos) << log;
        EXPECT_NE(log.find("[GameController] App quitting during gameplay. Saved as loss."),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("[Save Controller]: Game is saved!"), std::string::npos) << log;
        const std::unique_ptr<GlobalSave> save = SaveFile();
        ASSERT_NE(save, nullptr);
        const std::string money = fmt::format("currency:{}", static_cast<int>(CurrencyType::Money));
        // The run is played as a guest, who starts with fresh money; the squad picks coins up in its first
        // seconds.
        EXPECT_GT(save->GetSaveObject<Currency::Save>(Engine::KeyHash(money), money)->amount,
                  GuestProfile::kFreshMoney)
            << "the run's coins are kept";
        const auto level = save->GetSaveObject<LevelNumberSave>(Engine::KeyHash(LevelNumberSave::kSaveKey),
                                                                LevelNumberSave::kSaveKey);
        EXPECT_EQ(level->LevelNumber(), 0) << "a loss: still the first level";
    }

    PrivateXServer server_;
    Engine::TemporaryFolder scratch_{"kestrun-lost-display-"};
    pid_t game_ = -1;
    std::string window_;
};

TEST_F(LostDisplayTest, AWindowDestroyedByAnotherClientQuitsInOrder) {
    StartGame();
    ASSERT_TRUE(StartARun()) << Log();
    std::this_thread::sleep_for(10s);  // the squad shoots the first crate and runs through its coins
    XDoTool("windowclose " + window_);
    CheckTheRunWasSavedAsALoss("The window is gone");
}

TEST_F(LostDisplayTest, AServerThatDiesQuitsInOrder) {
    StartGame();
    ASSERT_TRUE(StartARun()) << Log();
    std::this_thread::sleep_for(10s);
    server_.Kill();
    CheckTheRunWasSavedAsALoss("The display is gone");
}

}  // namespace
}  // namespace Virelo
