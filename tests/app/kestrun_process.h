// Runs the real program the way a player or a script would, without a display unless a prefix (such as
// xvfb-run) brings one, and collects what it prints.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace AppTest {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// `environment` goes before the program, as `NAME=value` words for env(1).
inline RunResult RunKestrun(const std::string& arguments, const std::string& prefix = "",
                            const std::string& environment = "") {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " " + prefix +
                                std::string(KESTRUN_BINARY_DIR) + "/bin/kestrun " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        result.output += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace AppTest
