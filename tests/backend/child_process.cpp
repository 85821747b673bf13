/*
 * Forks and execs a program with its output sent to a file, then keeps track of it until it is
 * collected once. The constructor starts it, Wait polls for its end, and the destructor kills and
 * collects what Wait has not. The `reaped` flag stops them from signalling a pid that the system
 * may since have given to another process.
 */
#include "backend/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace Backend {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                           const std::map<std::string, std::optional<std::string>>& environment) {
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the list by this null. The pointers borrow from `arguments`, which
    // outlives the call.
    argv.push_back(nullptr);
    pid = ::fork();
    // The parent leaves here, also with -1 when the fork failed; Signal, Wait and the destructor
    // then do nothing.
    if (pid != 0) return;
    ::setpgid(0, 0);  // its own group, so a child that hangs is killed with what it started
    const int output = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    for (const auto& [name, value] : environment) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

ChildProcess::~ChildProcess() {
    if (pid > 0 && !reaped) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

void ChildProcess::Signal(int signal) const {
    if (pid > 0 && !reaped) ::kill(pid, signal);
}

std::optional<int> ChildProcess::Wait(int timeoutMs) {
    if (pid <= 0 || reaped) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    // Zero means the child still runs, so the loop sleeps and asks again.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            reaped = true;
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reaped = true;
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace Backend
