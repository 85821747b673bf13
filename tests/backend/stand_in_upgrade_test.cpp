#include <gtest/gtest.h>

#include "backend/stand_in_progress_test.h"

namespace Backend {
namespace {

using nlohmann::json;

// Three keys in UUID form that differ in their first digit, so each stands for a separate
// purchase.
constexpr const char* kKeyA = "0f8e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";
constexpr const char* kKeyB = "1f8e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";
constexpr const char* kKeyC = "2f8e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";

TEST_F(StandInProgressTest, AnUpgradeIsBoughtWithTheServersPriceAndAnswersTheNewState) {
    // 60 covers the first stage at 50 and leaves the 10 checked below.
    SeedRecord([](ProgressRecord& record) { record.purchasedCash = 60; });
    const HttpsAnswer bought = Upgrade(UpgradeBody("damage", 0), kKeyA);
    ASSERT_EQ(bought.status, 200) << bought.body;
    const json body = Json(bought);
    EXPECT_EQ(body["success"], true);
    EXPECT_EQ(body["type"], "damage");
    EXPECT_EQ(body["level"], 1);
    EXPECT_EQ(body["value"], 1.25);
    EXPECT_EQ(body["price"], 50);
    EXPECT_EQ(body["purchasedCash"], 10);
    EXPECT_EQ(body["upgradeLevels"], json({{"damage", 1}, {"fireAt", 0}, {"health", 0}}));
    EXPECT_EQ(body["upgradeValues"]["damage"], 1.25);
    // The answer alone could be right while nothing was saved, so the stored level is read as
    // well.
    EXPECT_EQ(server.Progress(accountId)->damageLevel, 1);
    EXPECT_EQ(Json(LoadByToken(access))["data"]["latestUpgrade"]["damage"],
              json({{"price", 50}, {"value", 1.25}}));
}

TEST_F(StandInProgressTest, UpgradeRefusalsCarryTheirCodeAndTheServersState) {
    SeedRecord([](ProgressRecord& record) {
        record.purchasedCash = 60;
        record.damageLevel = 1;
        record.healthLevel = 5;
    });
    // None of these cases changes the record, so they can run in any order. The first one would
    // also fail for lack of Money, since 60 is below 120, yet it expects UPGRADE_CHANGED: a stale
    // level is reported ahead of the funds.
    struct Case {
        const char* what;
        std::string body;
        long status;
        std::string code;
    } cases[] = {
        {"a stale fromLevel", UpgradeBody("damage", 0), 409, "UPGRADE_CHANGED"},
        {"too little Money", UpgradeBody("damage", 1), 400, "INSUFFICIENT_FUNDS"},
        {"too little Money, no fromLevel", UpgradeBody("damage", std::nullopt), 400, "INSUFFICIENT_FUNDS"},
        {"the last stage", UpgradeBody("health", 5), 409, "MAX_UPGRADE"},
        {"an unknown type", UpgradeBody("speed", std::nullopt), 400, "INVALID_UPGRADE"},
    };
    int key = 0;
    for (const Case& c : cases) {
        // A fresh key per case keeps a stored answer from being replayed. The prefix has 35
        // characters and the key needs 36, so this works for up to ten cases.
        const std::string idempotencyKey = "00000000-0000-4000-8000-00000000000" + std::to_string(key++);
        const HttpsAnswer answer = Upgrade(c.body, idempotencyKey);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        EXPECT_EQ(Code(answer), c.code) << c.what;
        const json body = Json(answer);
        EXPECT_EQ(body["success"], false) << c.what;
        // The other refusals carry the current levels and Money, from which a client can correct
        // its view.
        if (c.code != "INVALID_UPGRADE") {
            EXPECT_EQ(body["upgradeLevels"], json({{"damage", 1}, {"fireAt", 0}, {"health", 5}})) << c.what;
            EXPECT_EQ(body["purchasedCash"], 60) << c.what;
        }
        // 120 is the price from damage level 1 to 2, whether or not the request named its
        // fromLevel.
        if (c.code == "INSUFFICIENT_FUNDS") EXPECT_EQ(body["required"], 120) << c.what;
    }

    // Requests refused for their form. The short key is kKeyA without its hyphens, and "accountId
    // first" holds valid fields in the wrong order, so the order within the body counts. kKeyB
    // returns with three different bodies and each still gets its own code, so these refusals do
    // not tie the key to a body.
    struct BadRequest {
        const char* what;
        std::string body;
        std::string key;
        std::string code;
    } bad[] = {
        {"no Idempotency-Key", UpgradeBody("fireAt", 0), "", "BAD_REQUEST"},
        {"a short Idempotency-Key", UpgradeBody("fireAt", 0), "0f8e4c1a2b3d4e5f8a9b0c1d2e3f4a5b",
         "BAD_REQUEST"},
        {"fromLevel quoted", R"({"type":"fireAt","fromLevel":"0","accountId":")" + Seal(accountId) + "\"}",
         kKeyB, "BAD_REQUEST"},
        {"accountId first", R"({"accountId":")" + Seal(accountId) + R"(","type":"fireAt"})", kKeyB,
         "BAD_REQUEST"},
        {"accountId in plain", R"({"type":"fireAt","accountId":")" + accountId + "\"}", kKeyB,
         "FIELD_NOT_DECRYPTED"},
    };
    for (const BadRequest& c : bad) {
        const HttpsAnswer answer = Upgrade(c.body, c.key);
        EXPECT_EQ(answer.status, 400) << c.what << ": " << answer.body;
        EXPECT_EQ(Code(answer), c.code) << c.what;
    }
    // The second account exists and its id is sealed properly, so neither can be the reason for
    // the 403.
    const std::string otherId = server.SeedAccount("other", 5, 0);
    const HttpsAnswer mismatch = Upgrade(R"({"type":"fireAt","accountId":")" + Seal(otherId) + "\"}", kKeyC);
    EXPECT_EQ(mismatch.status, 403);
    EXPECT_EQ(Code(mismatch), "ACCOUNT_MISMATCH");
    // After all the refusals above, nothing has been charged.
    EXPECT_EQ(server.Progress(accountId)->purchasedCash, 60);
}

TEST_F(StandInProgressTest, AReplayedIdempotencyKeyGetsTheStoredAnswerAndIsNotChargedAgain) {
    SeedRecord([](ProgressRecord& record) { record.purchasedCash = 200; });
    const HttpsAnswer first = Upgrade(UpgradeBody("fireAt", 0), kKeyA);
    ASSERT_EQ(first.status, 200) << first.body;
    const HttpsAnswer replay = Upgrade(UpgradeBody("fireAt", 0), kKeyA);
    EXPECT_EQ(replay.status, 200);
    // The whole body is compared, so the replay must repeat the first answer exactly rather than
    // report the state anew.
    EXPECT_EQ(replay.body, first.body);
    EXPECT_EQ(server.Progress(accountId)->purchasedCash, 150);
    EXPECT_EQ(server.Progress(accountId)->fireAtLevel, 1);

    // The key is bound to its first request: another type under it is refused instead of getting
    // the stored fireAt answer.
    const HttpsAnswer otherType = Upgrade(UpgradeBody("damage", 0), kKeyA);
    EXPECT_EQ(otherType.status, 422);
    EXPECT_EQ(Code(otherType), "IDEMPOTENCY_KEY_REUSED");

    // A refusal is stored too: the replay of a stale purchase stays refused after the state changed.
    const HttpsAnswer stale = Upgrade(UpgradeBody("fireAt", 0), kKeyB);
    EXPECT_EQ(Code(stale), "UPGRADE_CHANGED");
    EXPECT_EQ(Upgrade(UpgradeBody("fireAt", 1), kKeyC).status, 200);
    EXPECT_EQ(Upgrade(UpgradeBody("fireAt", 0), kKeyB).body, stale.body);
    // Two purchases were charged, 200 - 50 - 120 = 30; the replays and refusals cost nothing.
    EXPECT_EQ(server.Progress(accountId)->purchasedCash, 30);
}

}  // namespace
}  // namespace Backend
