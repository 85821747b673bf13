// A stand-in server on an ephemeral port with one seeded account, and a libcurl client trusting its
// certificate: the fixture of the server's own tests.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "backend/https_call.h"
#include "backend/stand_in_server.h"

namespace Backend {

// Sets up everything a server test needs before its body runs: the server starts, the account
// "player" is seeded with key 1234 and 500 tokens, and the client is given the server's
// certificate file. googletest builds a new fixture for each test, so logins and balances do not
// carry over. Requests run through PostApi or FetchPoints to the client and come back as an
// HttpsAnswer, whose body LoginPlayer and Code read as JSON.
class StandInTest : public testing::Test {
protected:
    static constexpr const char* kLoginPath = "/api/v2/shooter/auth/login";
    static constexpr const char* kRefreshPath = "/api/v2/shooter/auth/refresh";
    static constexpr const char* kLogoutPath = "/api/v2/shooter/auth/logout";
    static constexpr const char* kPointsPath = "/api/v1/game/shooter-get-points";
    static constexpr const char* kVersionPath = "/api/v1/game/check-version";
    static constexpr const char* kLegacyPath = "/apk/v2/shootergameLogin";

    // Members are initialised in declaration order, so server must stay declared first: the other
    // two are built from it.
    StandInTest() : accountId(server.SeedAccount("player", 1234, 500)), client(server.CaFile()) {}

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // The same key fills both androidKey and password.
    static std::string KeyLoginBody(const std::string& name, const std::string& key) {
        return nlohmann::json{{"userName", name}, {"androidKey", key}, {"password", key}, {"game", "Kestrun"}}
            .dump();
    }

    HttpsAnswer PostApi(const std::string& path, const std::string& body) {
        return client.Post(Url(path), body, HttpsCall::ApiHeaders());
    }

    // A key login of the seeded player that must succeed; its TokenResponse.
    nlohmann::json LoginPlayer() {
        const HttpsAnswer answer = PostApi(kLoginPath, KeyLoginBody("player", "1234"));
        EXPECT_EQ(answer.curlCode, CURLE_OK) << answer.error;
        EXPECT_EQ(answer.status, 200) << answer.body;
        // Parsing with exceptions off turns an unreadable body into a discarded value instead of a
        // parse exception.
        const auto body = nlohmann::json::parse(answer.body, nullptr, false);
        EXPECT_EQ(body.value("success", false), true) << answer.body;
        return body;
    }

    HttpsAnswer FetchPoints(const std::string& account, const std::string& accessToken) {
        return client.Get(Url(std::string(kPointsPath) + "?accountId=" + account),
                          HttpsCall::ApiHeadersWithBearer(accessToken));
    }

    static std::string Code(const HttpsAnswer& answer) {
        // An object without a code gives "(none)", so a failed comparison shows what was absent.
        return nlohmann::json::parse(answer.body, nullptr, false).value("code", std::string("(none)"));
    }

    StandInServer server;
    std::string accountId;
    HttpsCall client;
};

}  // namespace Backend
