// The account client against the in-process stand-in backend over loopback TLS (the real libcurl client
// trusting its certificate): one server per suite, a fresh player per test (so runs and purchase keys never
// carry over), the field key read from the server's key file, a key login that holds a session, a tween
// runner for the retries, and a progress sync that reports ready. Every wait pumps frames in a loop
// bounded by wall time.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "account/deployment/backend_key_file.h"
#include "account/network/login_test.h"
#include "account/progress_link/server_progress.h"
#include "account/server_progress_test.h"
#include "account/session/aes_encryption.h"
#include "account/session/auth_session.h"
#include "backend/stand_in_server.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform_services.h"
#include "framework/tween/tween.h"

namespace AccountTest {

class StandInAccountTest : public LoginTest {
protected:
    static void SetUpTestSuite() { server = std::make_unique<Backend::StandInServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        LoginTest::SetUp();
        server->ClearRules();
        server->ClearRequests();
        server->SetNow(std::chrono::system_clock::now());
        server->SetExpiresIn(1800);
        userName = std::string("p-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        playerId = server->SeedAccount(userName, kSecretKey);
        Engine::PlatformServices::UseRealHttpInFakes(server->CaFile());
        Virelo::DeploymentSettings::ApplyOverrides(
            {.backendHost = server->BaseUrl(), .legacyLoginHost = server->BaseUrl()});
        const auto refused = Virelo::BackendKeyFile::Read(
            server->KeyFile(), [](auto key) { return Virelo::AESEncryption::SetKey(key); });
        ASSERT_FALSE(refused.has_value()) << *refused;
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        Virelo::ServerProgress::Install(progress);
    }

    // The player as the server keeps it (the first save would create the record), then logged in.
    void LogIn(Backend::ProgressRecord record) {
        record.accountId = playerId;
        server->SeedProgress(record);
        manager->Login(userName, kSecretKey);
        ASSERT_TRUE(PumpUntil([this] {
            return manager->IsLoggedIn() && Engine::PlatformServices::Http().InFlightCount() == 0;
        }));
        ASSERT_TRUE(Virelo::AuthSession::HasToken());
    }

    // A POST with the session's headers, waited for.
    std::shared_ptr<Engine::HttpRequest> Post(const std::string& path, const std::string& body,
                                              const std::string& idempotencyKey = "") {
        auto request = Virelo::AuthSession::CreateJsonPost(Virelo::AuthSession::BackendUrl(path), body, true);
        if (!idempotencyKey.empty()) request->headers.emplace_back("Idempotency-Key", idempotencyKey);
        Engine::PlatformServices::Http().Send(request);
        EXPECT_TRUE(PumpUntil([&] { return request->IsDone(); }));
        return request;
    }

    static inline std::unique_ptr<Backend::StandInServer> server;
    std::string userName;
    std::string playerId;
    std::shared_ptr<FakeServerProgress> progress = std::make_shared<FakeServerProgress>();
};

}  // namespace AccountTest
