/*
 * Starts a program as a child process with its output sent to a file, then kills it at a chosen
 * moment or lets it finish, and reports how it ended. Deadlines count from started_, taken just
 * before the fork. Take only one outcome per object: collecting it sets pid_ to -1, which no
 * longer names the child.
 */
#include "game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace SaveSoak {
namespace {

constexpr auto kPoll = std::chrono::microseconds(200);

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    // Borrows the strings of arguments, whose first entry must be the program's path, since execv
    // does not search PATH.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    started_ = std::chrono::steady_clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        // The original descriptor closes on exec, but the copies made by dup2 stay open.
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        std::perror("kestrun-soak: cannot start the game");
        // Leaves without running the exit handlers or flushing the stdio buffers inherited from
        // the parent.
        _exit(127);
    }
    if (pid_ < 0) std::perror("kestrun-soak: fork");
}

std::optional<RunOutcome> GameProcess::Ended() {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
    RunOutcome outcome;
    outcome.wall = std::chrono::steady_clock::now() - started_;
    outcome.exitedInOrder = WIFEXITED(status);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    return outcome;
}

RunOutcome GameProcess::KillAfter(std::chrono::duration<double> delay) {
    const auto deadline = started_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(delay);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::optional<RunOutcome> ended = Ended()) return *ended;
        std::this_thread::sleep_for(kPoll);
    }
    // The game may have ended since the last check; it stays a zombie until reaped, so the pid is
    // still its own.
    kill(pid_, SIGKILL);
    return Reap(true);
}

RunOutcome GameProcess::KillDuringWrite(int watch, int nth, std::chrono::microseconds after,
                                        std::chrono::duration<double> limit) {
    const auto deadline = started_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
    int seen = 0;
    alignas(inotify_event) char buffer[4096];
    while (seen < nth && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{watch, POLLIN, 0};
        if (poll(&ready, 1, 1) > 0) {
            const ssize_t got = read(watch, buffer, sizeof buffer);
            // One read may return several events, each followed by a name of len bytes, padding
            // included.
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::strstr(event->name, ".tmp-") != nullptr) ++seen;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            continue;
        }
        if (std::optional<RunOutcome> ended = Ended()) return *ended;
    }
    // Also reached when the limit passes before nth events are seen.
    std::this_thread::sleep_for(after);
    kill(pid_, SIGKILL);
    return Reap(true);
}

RunOutcome GameProcess::WaitForExit(std::chrono::duration<double> limit) {
    RunOutcome outcome = KillAfter(limit);
    // A kill here means the limit ran out, so it is reported as an overrun; a game that ended by
    // itself passes through unchanged.
    if (outcome.killed) {
        outcome.killed = false;
        outcome.overran = true;
    }
    return outcome;
}

RunOutcome GameProcess::Reap(bool sentKill) {
    RunOutcome outcome;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.wall = std::chrono::steady_clock::now() - started_;
    // Checks the status as well, since the game may have ended before the signal arrived.
    outcome.killed = sentKill && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    outcome.exitedInOrder = WIFEXITED(status);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    return outcome;
}

}  // namespace SaveSoak
