// What the progress sync's tests share: the login tests' world (fake HTTP client, both hosts at test names,
// the network manager) with the field-cipher key set, a player logged in with a session, the progress
// URLs, a loaded player's answer, and the fields of a sent save read back with the engine's own cipher.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "account/network/login_test.h"
#include "account/progress/save_data_on_network.h"
#include "account/session/aes_encryption.h"
#include "account/session/auth_session.h"
#include "framework/currency/currency_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"
#include "support/sealed_fields.h"

namespace AccountTest {

inline constexpr std::array<std::uint8_t, 32> kFieldKey = {
    0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87, 0x98, 0xa9, 0xba, 0xcb, 0xdc, 0xed, 0xfe, 0x0f,
    0x1e, 0x2d, 0x3c, 0x4b, 0x5a, 0x69, 0x78, 0x87, 0x96, 0xa5, 0xb4, 0xc3, 0xd2, 0xe1, 0xf0, 0x01};
inline constexpr const char* kPlayerId = "acct-7";
inline const std::string kMyProgressUrl =
    std::string(kLoginBackend) + Virelo::SaveDataOnNetwork::kMyProgressPath;
inline const std::string kLegacyProgressUrl =
    std::string(kLoginBackend) + Virelo::SaveDataOnNetwork::kLegacyProgressPrefix + kPlayerId;
inline const std::string kSaveUrl = std::string(kLoginBackend) + Virelo::SaveDataOnNetwork::kProgressPath;
inline const std::string kRefreshUrl = std::string(kLoginBackend) + Virelo::AuthSession::kRefreshPath;

// A returning player's load answer: last level 3, Money 40, RP 25.
inline constexpr const char* kReturningPlayer =
    R"({"status":true,"message":"ok","data":{"accountId":"acct-7","latestLevel":{"levelNo":3,)"
    R"("status":"IN_PROGRESS","gameplayed":4},"cash":0,"purchasedCash":40,"earnedCash":25}})";

inline std::string SaveAnswer(const std::string& data) {
    return R"({"status":true,"message":"saved","data":)" + data + "}";
}

class ProgressSyncTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        Virelo::AESEncryption::SetKey(kFieldKey);
        LogInAs(kPlayerId);
    }

    // The login client's end for the account, with a session; the load is left to the test.
    void LogInAs(const std::string& accountId) {
        Virelo::AuthSession::SetTokens(kAccessToken, kRefreshToken, 1800, accountId);
        manager->CompleteLogin(accountId, "player", 0, false);
    }

    // A load answered with the body, stepped to its end; the script starts afresh.
    void LoadWith(const std::string& body) {
        Http().ClearScript();
        Http().Script("GET", kMyProgressUrl, Answer(200, body));
        Virelo::SaveDataOnNetwork::LoadProgress(false);
        StepUntilLoaded();
    }
    void StepUntilLoaded() {
        for (int frame = 0; frame < 2000 && Virelo::SaveDataOnNetwork::IsLoading(); ++frame)
            Step();
    }

    std::vector<Engine::RecordedHttpRequest> Saves() { return RequestsTo(kSaveUrl); }
    // The plain texts of a sent save by key, and the keys in the order sent.
    static std::map<std::string, std::string> Fields(const Engine::RecordedHttpRequest& save) {
        std::map<std::string, std::string> fields;
        for (const auto& [key, plain] : EngineTest::OpenSealedFields(save.body, kFieldKey))
            fields[key] = plain;
        return fields;
    }
    static std::vector<std::string> Keys(const Engine::RecordedHttpRequest& save) {
        std::vector<std::string> keys;
        for (const auto& field : EngineTest::OpenSealedFields(save.body, kFieldKey))
            keys.push_back(field.first);
        return keys;
    }

    static int Money() { return Virelo::CurrencyController::GetAmount(Virelo::CurrencyType::Money); }
    static int RewardPoints() {
        return Virelo::CurrencyController::GetAmount(Virelo::CurrencyType::RewardPoints);
    }
};

}  // namespace AccountTest
