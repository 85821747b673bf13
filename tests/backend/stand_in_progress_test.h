// The stand-in's progress, level-run and upgrade calls as the game makes them: a logged-in player, field
// values sealed with the server's key, and helpers for each call.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

#include "backend/field_seal.h"
#include "backend/stand_in_test.h"

namespace Backend {

// Adds a logged-in player and the progress calls to the base fixture, which supplies the server,
// the client and the account. Helpers that take plain fields seal them through SealedBody and post
// them with the access token, while PostWithBearer sends a body and token exactly as given, for
// the refusal cases.
class StandInProgressTest : public StandInTest {
protected:
    static constexpr const char* kMeProgressPath = "/api/v2/shooter/me/progress";
    static constexpr const char* kLegacyProgressPrefix = "/api/v2/shooter/getShooterProgress/";
    static constexpr const char* kSavePath = "/api/v2/shooter/progress";
    static constexpr const char* kStartLevelPath = "/api/v2/shooter/startLevel";
    static constexpr const char* kUpgradePath = "/api/v2/shooter/upgrade";
    static constexpr const char* kGameId = "6f3a9c2e81b4d57a0c9e1f34";

    // The base fixture is built first, so the server is there to log in to. A login answer without
    // a text accessToken throws here and fails the test before its body runs.
    StandInProgressTest() : access(LoginPlayer()["accessToken"].get<std::string>()) {}

    // Asks the server for its key on each call, so the seal matches the key the server holds at
    // that moment.
    std::string Seal(const std::string& plain) const { return FieldSeal::Seal(server.FieldKeyHex(), plain); }

    // The plain texts of a save, in the order the game sends them; a test changes what it needs.
    std::vector<std::pair<std::string, std::string>> SaveFields(const std::string& levelResult = "NONE",
                                                                int levelNo = 1) const {
        return {{"accountId", accountId},
                {"gameId", kGameId},
                {"levelNo", std::to_string(levelNo)},
                {"reward", "10"},
                {"cash", "0"},
                {"status", levelResult == "WIN" ? "COMPLETE" : "IN_PROGRESS"},
                {"levelResult", levelResult},
                {"damage", R"({"value":1})"},
                {"fireAt", R"({"value":2})"},
                {"health", R"({"value":10})"},
                {"adWatched", "False"},
                {"cashCollected", "0"},
                {"resetGame", "False"}};
    }

    // Replaces the first field with this key where it stands, which keeps the sending order, or
    // appends the key when it is not there. A test that needs a repeated key must therefore push
    // it itself.
    static void Set(std::vector<std::pair<std::string, std::string>>& fields, const std::string& key,
                    const std::string& plain) {
        for (auto& field : fields) {
            if (field.first == key) {
                field.second = plain;
                return;
            }
        }
        fields.emplace_back(key, plain);
    }

    // Compact JSON with each plain text sealed, keys in the given order.
    std::string SealedBody(const std::vector<std::pair<std::string, std::string>>& fields) const {
        // The body is put together as text because a json object would sort its keys, and the
        // server refuses fields out of order. A size of 1 means that just the opening brace is
        // there, so the first field gets no comma.
        std::string body = "{";
        for (const auto& [key, plain] : fields)
            body += (body.size() > 1 ? "," : "") + nlohmann::json(key).dump() + ":" +
                    nlohmann::json(Seal(plain)).dump();
        return body + "}";
    }

    HttpsAnswer PostWithBearer(const std::string& path, const std::string& body, const std::string& token) {
        return client.Post(Url(path), body, HttpsCall::ApiHeadersWithBearer(token));
    }

    HttpsAnswer Save(const std::vector<std::pair<std::string, std::string>>& fields) {
        return PostWithBearer(kSavePath, SealedBody(fields), access);
    }

    // Sends the three fields in the order the server requires.
    HttpsAnswer StartLevel(int levelNo) {
        return PostWithBearer(
            kStartLevelPath,
            SealedBody({{"accountId", accountId}, {"gameId", kGameId}, {"levelNo", std::to_string(levelNo)}}),
            access);
    }

    // A run id of an opened run; fails the test when none is opened.
    std::string OpenRun(int levelNo) {
        const HttpsAnswer answer = StartLevel(levelNo);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return nlohmann::json::parse(answer.body, nullptr, false)["data"].value("runId", std::string());
    }

    // An empty idempotencyKey leaves the header out altogether instead of sending it without a
    // value.
    HttpsAnswer Upgrade(const std::string& body, const std::string& idempotencyKey) {
        auto headers = HttpsCall::ApiHeadersWithBearer(access);
        if (!idempotencyKey.empty()) headers.push_back("Idempotency-Key: " + idempotencyKey);
        return client.Post(Url(kUpgradePath), body, headers);
    }

    // Only the account id is sealed; type and fromLevel go in as plain JSON. Type "damage" from
    // level 2 begins {"type":"damage","fromLevel":2, and without a fromLevel that key is missing.
    // The type is not escaped, so it must not contain quotes or backslashes.
    std::string UpgradeBody(const std::string& type, std::optional<int> fromLevel) const {
        std::string body = "{\"type\":\"" + type + "\"";
        if (fromLevel) body += ",\"fromLevel\":" + std::to_string(*fromLevel);
        return body + ",\"accountId\":\"" + Seal(accountId) + "\"}";
    }

    HttpsAnswer LoadByToken(const std::string& token) {
        return client.Get(Url(kMeProgressPath), HttpsCall::ApiHeadersWithBearer(token));
    }

    // An empty token sends the call with no Authorization header, since this path can be loaded
    // without one.
    HttpsAnswer LoadByAccountId(const std::string& account, const std::string& token) {
        const std::string url = Url(std::string(kLegacyProgressPrefix) + account);
        return client.Get(url,
                          token.empty() ? HttpsCall::ApiHeaders() : HttpsCall::ApiHeadersWithBearer(token));
    }

    // Writes straight to the server without a save call, so none of the save rules apply. It
    // starts from the stored record, or from a new one with a fixed record id, so fields that
    // change does not touch keep their values. Returns a copy of what was stored.
    ProgressRecord SeedRecord(const std::function<void(ProgressRecord&)>& change) {
        ProgressRecord record = server.Progress(accountId).value_or(ProgressRecord{});
        record.accountId = accountId;
        if (record.recordId.empty()) record.recordId = "0123456789abcdef01234567";
        change(record);
        server.SeedProgress(record);
        return record;
    }

    // A body that is not JSON gives a discarded value instead of throwing while it is parsed.
    static nlohmann::json Json(const HttpsAnswer& answer) {
        return nlohmann::json::parse(answer.body, nullptr, false);
    }

    // The token used by Save, StartLevel and Upgrade. A test that logs in again must assign the
    // new token here.
    std::string access;
};

}  // namespace Backend
