// Outcome of starting the text service. A failure names the font family that could not be found or opened,
// so the one log line tells the user which package to install.
#pragma once

#include <string>
#include <utility>

namespace Engine {

struct TextResult {
    bool ok = true;
    std::string reason;

    static TextResult Success() { return {}; }
    static TextResult Failure(std::string why) { return {false, std::move(why)}; }

    explicit operator bool() const { return ok; }
};

}  // namespace Engine
