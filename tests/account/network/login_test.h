// What the login client's tests share: a world with the record and currencies a guest session resets, the
// fake HTTP client, both hosts pointed at test names, the network manager, a recording of the account
// events and of the progress calls in one sequence, canned answers, and the secrets no log line may hold.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/deployment/deployment_settings.h"
#include "account/network/i_account_progress.h"
#include "account/network/network_manager.h"
#include "account/session/auth_session.h"
#include "engine/event/subscription.h"
#include "engine/platform/fake_http_client.h"
#include "gameplay/flow/game_events.h"
#include "gameplay/progress/progress_test.h"

namespace AccountTest {

inline constexpr const char* kLoginBackend = "https://backend.test";
inline constexpr const char* kLegacyHost = "https://legacy.test";
inline const std::string kSessionLoginUrl =
    std::string(kLoginBackend) + Virelo::NetworkManager::kSessionLoginPath;
inline const std::string kLegacyLoginUrl =
    std::string(kLegacyHost) + Virelo::NetworkManager::kLegacyLoginPath;
inline const std::string kLogoutUrl = std::string(kLoginBackend) + Virelo::AuthSession::kLogoutPath;

inline std::string PointsUrl(const std::string& encodedAccountId) {
    return std::string(kLoginBackend) + Virelo::NetworkManager::kPointsPath + encodedAccountId;
}

// The credentials the tests log in with: none of them may appear in any log line.
inline constexpr int kSecretKey = 918273;
inline constexpr const char* kSecretKeyText = "918273";
inline constexpr const char* kLoginCode = "CODE-7Q2X";
inline constexpr const char* kAccessToken = "acc3ss-T0KEN";
inline constexpr const char* kRefreshToken = "r3fresh-T0KEN";
inline constexpr const char* kPlatformToken = "plat-T0KEN";

inline Engine::FakeHttpAnswer Answer(long status, std::string body) {
    Engine::FakeHttpAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

inline Engine::FakeHttpAnswer Failing(Engine::HttpOutcome outcome) {
    Engine::FakeHttpAnswer answer;
    answer.status = 0;
    answer.outcome = outcome;
    return answer;
}

inline Engine::FakeHttpAnswer Silent() {
    Engine::FakeHttpAnswer answer;
    answer.noAnswer = true;
    return answer;
}

// A session login's (or swap's) answer for the account.
inline std::string TokenBody(const std::string& accountId, int tokenAmount = 500) {
    return R"({"success":true,"accessToken":")" + std::string(kAccessToken) + R"(","refreshToken":")" +
           kRefreshToken + R"(","expiresIn":1800,"accountId":")" + accountId +
           R"(","userName":"player","tokenAmount":)" + std::to_string(tokenAmount) + "}";
}

// The legacy host's answer: the balance as text, the platform token beside the data.
inline std::string LegacyBody(const std::string& accountId, const std::string& tokenAmount = "\"42\"") {
    return R"({"status":true,"message":"Login successful","data":{"accountId":")" + accountId +
           R"(","userName":"legacy-player","tokenAmount":)" + tokenAmount + R"(},"token":")" +
           kPlatformToken + R"("})";
}

inline std::string PointsBody(int tokenAmount) {
    return R"({"status":true,"message":"ok","data":{"tokenAmount":)" + std::to_string(tokenAmount) + "}}";
}

class RecordingProgress final : public Virelo::IAccountProgress {
public:
    explicit RecordingProgress(std::function<void(const std::string&)> record) : record_(std::move(record)) {}
    void LoadProgress(bool discardLocal) override {
        record_(std::string("LoadProgress(") + (discardLocal ? "discard" : "keep") + ")");
    }
    void SaveProgress() override { record_("SaveProgress"); }
    void ResetLevelRuns() override { record_("ResetLevelRuns"); }

private:
    std::function<void(const std::string&)> record_;
};

class LoginTest : public GameplayTest::ProgressTest {
protected:
    void SetUp() override {
        Start();
        Virelo::DeploymentSettings::ApplyOverrides(
            {.backendHost = kLoginBackend, .legacyLoginHost = kLegacyHost});
        manager = Virelo::NetworkManager::GetOrCreate();
        Virelo::NetworkManager::InstallProgress(
            std::make_shared<RecordingProgress>([this](const std::string& call) { Note(call); }));
        using Virelo::GameEvents;
        subscriptions.push_back(GameEvents::OnLoginSucceeded().Subscribe(
            [this](const std::string& text) { Note("succeeded:" + text); }));
        subscriptions.push_back(GameEvents::OnLoginFailed().Subscribe(
            [this](const std::string& text) { Note("failed:" + text); }));
        subscriptions.push_back(GameEvents::OnPointsChanged().Subscribe(
            [this](int points) { Note("points:" + std::to_string(points)); }));
        subscriptions.push_back(GameEvents::OnGuestModeChanged().Subscribe(
            [this](bool guest) { Note(std::string("guest:") + (guest ? "true" : "false")); }));
        subscriptions.push_back(Virelo::AuthSession::OnUpdateRequired().Subscribe(
            [this](const std::string&) { Note("updateRequired"); }));
    }

    void Note(const std::string& what) {
        events.push_back(what);
        if (onRecord) onRecord(what);
    }

    Engine::FakeHttpClient& Http() { return *tw().platform().http; }
    std::vector<Engine::RecordedHttpRequest> RequestsTo(const std::string& url) {
        std::vector<Engine::RecordedHttpRequest> sent;
        for (const Engine::RecordedHttpRequest& request : Http().Requests()) {
            if (request.url == url) sent.push_back(request);
        }
        return sent;
    }
    std::vector<std::string> EventsStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& event : events) {
            if (event.rfind(prefix, 0) == 0) found.push_back(event);
        }
        return found;
    }
    static std::string Header(const Engine::RecordedHttpRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.headers) {
            if (key == name) return value;
        }
        return "<none>";
    }

    // Every secret the tests use, and the bearer header's value, stay out of the log.
    void ExpectNoSecretLogged() {
        for (const Engine::LogRecord& record : log().Records()) {
            for (const char* secret :
                 {kSecretKeyText, kLoginCode, kAccessToken, kRefreshToken, kPlatformToken})
                EXPECT_EQ(record.text.find(secret), std::string::npos)
                    << "a secret was logged: " << record.text;
            EXPECT_EQ(record.text.find("Bearer"), std::string::npos)
                << "a header was logged: " << record.text;
        }
    }

    Virelo::NetworkManager* manager = nullptr;
    std::vector<std::string> events;
    std::function<void(const std::string&)> onRecord;

private:
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace AccountTest
