#pragma once

#include <mutex>
#include <string>

#include "backend/progress_rules.h"

namespace Backend {

// What a test or the command line may change while the server runs. Thread-safe.
class ServerSettings {
public:
    static constexpr int kDefaultExpiresIn = 1800;
    static constexpr double kDefaultServerVersion = 2.1;

    int ExpiresIn() const;
    void SetExpiresIn(int seconds);
    // Empty: every client version is accepted.
    std::string MinClientVersion() const;
    void SetMinClientVersion(std::string version);
    double ServerVersion() const;
    void SetServerVersion(double version);
    // A WIN reported sooner after its run's start is answered 409 "RUN_IN_PROGRESS".
    int MinWinSeconds() const;
    void SetMinWinSeconds(int seconds);

private:
    mutable std::mutex mutex;
    int expiresIn = kDefaultExpiresIn;
    std::string minClientVersion;
    double serverVersion = kDefaultServerVersion;
    int minWinSeconds = ProgressRules::kDefaultMinWinSeconds;
};

}  // namespace Backend
