// The child starts with default signal dispositions, an empty signal mask and stdin on /dev/null, so
// whatever the game does with signals or its terminal does not leak into the opener.
#include "engine/platform/desktop_link_opener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "engine/log/debug.h"
#include "engine/platform/link_policy.h"

// POSIX leaves this for the program to declare; passing it to posix_spawnp gives the opener the
// game's own environment.
extern char** environ;

namespace Engine {
namespace {

// posix_spawn's attribute and file-action objects, released on every path.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};

    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawnattr_init(&attributes);
        sigset_t all;
        sigfillset(&all);
        // A signal the game ignores would stay ignored across exec, so the whole set is put back
        // to default.
        posix_spawnattr_setsigdefault(&attributes, &all);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        // The signal set and mask stored above take effect only when their flags are named here.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    // A copy would make two destructors release the same spawn objects.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

DesktopLinkOpener::DesktopLinkOpener(std::string command, std::chrono::milliseconds waitBound)
    : command_(std::move(command)), waitBound_(waitBound) {}

// Does not wait for or stop an opener that is still running; it only collects those that have
// ended.
DesktopLinkOpener::~DesktopLinkOpener() {
    ReapFinished();
}

// With WNOHANG, waitpid gives 0 while the child runs. The pid (now reaped) or -1 (nothing left to
// wait for) drops the entry, so a number the system may since have given to another process is not
// waited for again.
void DesktopLinkOpener::ReapFinished() {
    stillRunning_.erase(std::remove_if(stillRunning_.begin(), stillRunning_.end(),
                                       [](pid_t pid) {
                                           int status = 0;
                                           return waitpid(pid, &status, WNOHANG) != 0;
                                       }),
                        stillRunning_.end());
}

PlatformResult DesktopLinkOpener::Open(const std::string& url) {
    PlatformResult allowed = LinkPolicy::Check(url);
    if (!allowed) return allowed;
    ReapFinished();

    // argv needs writable char pointers, so the command and the URL are copied into locals that
    // outlive the call.
    std::string program = command_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    SpawnSetup setup;
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, command_.c_str(), &setup.actions, &setup.attributes, argv, environ);
    // posix_spawnp returns the error number itself, so the message uses that and not errno.
    if (spawned != 0) {
        return PlatformResult::Failure(fmt::format("cannot start {}: {}", command_, std::strerror(spawned)));
    }

    // A steady clock keeps a change of the system time from stretching or cutting the wait.
    const auto deadline = std::chrono::steady_clock::now() + waitBound_;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done < 0 && errno == EINTR) continue;
        // ECHILD: someone set SIGCHLD to be ignored, so the status is gone; it did start.
        if (done < 0) return PlatformResult::Success();
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return PlatformResult::Success();
            if (WIFEXITED(status)) {
                return PlatformResult::Failure(fmt::format("{} could not open the link (exit status {})",
                                                           command_, WEXITSTATUS(status)));
            }
            return PlatformResult::Failure(fmt::format("{} was stopped by signal {}", command_,
                                                       WIFSIGNALED(status) ? WTERMSIG(status) : 0));
        }
        // Tested after waitpid, so even a waitBound of zero looks at the child once.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Debug::Logf("[Links] {} is still running after {} ms; treating the link as opened", command_,
                waitBound_.count());
    // Remembered so that a later ReapFinished can collect its status; otherwise it would stay a
    // zombie once it exits.
    stillRunning_.push_back(pid);
    return PlatformResult::Success();
}

}  // namespace Engine
