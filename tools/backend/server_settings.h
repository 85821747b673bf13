#pragma once

#include <mutex>
#include <string>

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

private:
    mutable std::mutex mutex;
    int expiresIn = kDefaultExpiresIn;
    std::string minClientVersion;
    double serverVersion = kDefaultServerVersion;
};

}  // namespace Backend
