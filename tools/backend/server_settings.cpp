#include "backend/server_settings.h"

namespace Backend {

int ServerSettings::ExpiresIn() const {
    const std::lock_guard lock(mutex);
    return expiresIn;
}

void ServerSettings::SetExpiresIn(int seconds) {
    const std::lock_guard lock(mutex);
    expiresIn = seconds;
}

std::string ServerSettings::MinClientVersion() const {
    const std::lock_guard lock(mutex);
    return minClientVersion;
}

void ServerSettings::SetMinClientVersion(std::string version) {
    const std::lock_guard lock(mutex);
    minClientVersion = std::move(version);
}

double ServerSettings::ServerVersion() const {
    const std::lock_guard lock(mutex);
    return serverVersion;
}

void ServerSettings::SetServerVersion(double version) {
    const std::lock_guard lock(mutex);
    serverVersion = version;
}

int ServerSettings::MinWinSeconds() const {
    const std::lock_guard lock(mutex);
    return minWinSeconds;
}

void ServerSettings::SetMinWinSeconds(int seconds) {
    const std::lock_guard lock(mutex);
    minWinSeconds = seconds;
}

}  // namespace Backend
