// What the session tests share: a test world with the fake HTTP client, the backend host pointed at a
// test name, a host component for the session's routines, and the refresh route's URL.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/deployment/deployment_settings.h"
#include "account/session/auth_session.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/platform/fake_http_client.h"
#include "support/test_world.h"

namespace AccountTest {

// Adds nothing to Component; it exists because session routines need a component to run on, and a
// test can destroy one to stop its routines.
class SessionHost : public Engine::Component {
    ENGINE_COMPONENT(SessionHost, "AccountTest.SessionHost")
};

inline constexpr const char* kBackend = "https://backend.test";
inline const std::string kRefreshUrl = std::string(kBackend) + Virelo::AuthSession::kRefreshPath;
inline const std::string kLogoutUrl = std::string(kBackend) + Virelo::AuthSession::kLogoutPath;

// Points the session at the test backend and collects the texts of both session events, so tests
// compare plain lists.
class SessionTest : public ::testing::Test {
protected:
    explicit SessionTest(double frameStep = 1.0 / 60.0) : tw(frameStep) {
        // Set in the constructor, before a derived fixture's constructor or a test body can build
        // a URL.
        Virelo::DeploymentSettings::ApplyOverrides({.backendHost = kBackend});
        endedSubscription = Virelo::AuthSession::OnSessionEnded().Subscribe(
            [this](const std::string& message) { ended.push_back(message); });
        updateSubscription = Virelo::AuthSession::OnUpdateRequired().Subscribe(
            [this](const std::string& message) { updates.push_back(message); });
    }

    Engine::FakeHttpClient& Http() { return *tw.platform().http; }
    size_t RequestsTo(const std::string& url) {
        size_t count = 0;
        for (const Engine::RecordedHttpRequest& request : Http().Requests())
            count += request.url == url ? 1 : 0;
        return count;
    }
    // Compares names exactly, case included, and returns the first match. HasHeader relies on the
    // marker text for a missing header, so a present but empty header still counts.
    static std::string Header(const Engine::RecordedHttpRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.headers) {
            if (key == name) return value;
        }
        return "<none>";
    }
    static bool HasHeader(const Engine::RecordedHttpRequest& request, const std::string& name) {
        return Header(request, name) != "<none>";
    }

    // Declared before host, whose initializer already creates a game object and so needs the world
    // to exist.
    EngineTest::TestWorld tw;
    SessionHost* host = Engine::GameObject::Create("SessionHost")->AddComponent<SessionHost>();
    std::vector<std::string> ended;
    std::vector<std::string> updates;

private:
    // Declared after the lists, so both subscriptions are destroyed before the vectors their
    // handlers write to.
    Engine::Subscription endedSubscription;
    Engine::Subscription updateSubscription;
};

}  // namespace AccountTest
