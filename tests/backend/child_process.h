// Runs a program of the build as a child with its output in a file, for the tests of the stand-in's
// program and of scripts/play. Waits are bounded: a child that does not end is killed and reported.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

class ChildProcess {
public:
    // `environment` entries are set (a value of nullopt removes the variable) on top of this process's.
    ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile,
                 const std::map<std::string, std::optional<std::string>>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid; }
    void Signal(int signal) const;
    // The exit code, or nullopt when it did not exit within the time (it is then killed) or died by a signal.
    std::optional<int> Wait(int timeoutMs = 10000);

private:
    pid_t pid = -1;
    bool reaped = false;
};

}  // namespace Backend
