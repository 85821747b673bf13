#include <gtest/gtest.h>

#include "backend/base64_text.h"
#include "backend/plain_field.h"
#include "backend/stand_in_progress_test.h"

namespace Backend {
namespace {

using nlohmann::json;

TEST_F(StandInProgressTest, ANewPlayerIs404OnBothLoadPathsUntilTheFirstSaveLoadsBack) {
    // The three loads are all sent while the list is built, before the first answer is checked.
    // The old path answers with or without a bearer.
    for (const HttpsAnswer& answer :
         {LoadByToken(access), LoadByAccountId(accountId, access), LoadByAccountId(accountId, "")}) {
        EXPECT_EQ(answer.status, 404) << answer.body;
        EXPECT_EQ(Code(answer), "PROGRESS_NOT_FOUND");
    }
    // Loading must not create a record as a side effect.
    EXPECT_FALSE(server.Progress(accountId));

    const HttpsAnswer saved = Save(SaveFields());
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(Json(saved)["status"], true);
    EXPECT_EQ(Json(saved)["data"]["currentLevel"], 1);

    for (const HttpsAnswer& answer :
         {LoadByToken(access), LoadByAccountId(accountId, ""), LoadByAccountId(accountId, access)}) {
        ASSERT_EQ(answer.status, 200) << answer.body;
        const json body = Json(answer);
        EXPECT_EQ(body["status"], true);
        const json& data = body["data"];
        EXPECT_EQ(data["accountId"], accountId);
        EXPECT_EQ(data["latestLevel"]["levelNo"], 1);
        EXPECT_EQ(data["latestLevel"]["status"], "IN_PROGRESS");
        EXPECT_EQ(data["latestUpgrade"]["damage"]["value"], 1.0);
        EXPECT_EQ(data["latestUpgrade"]["health"]["value"], 10);
        EXPECT_EQ(data["purchasedCash"], 0);
        EXPECT_EQ(data["earnedCash"], 0);
        EXPECT_EQ(data["upgradeLevels"], json({{"damage", 0}, {"fireAt", 0}, {"health", 0}}));
        EXPECT_EQ(data["upgradeValues"], json({{"damage", 1.0}, {"fireAt", 2.0}, {"health", 10}}));
    }

    const std::string otherId = server.SeedAccount("other", 5, 0);
    const HttpsAnswer mismatch = LoadByAccountId(otherId, access);
    EXPECT_EQ(mismatch.status, 403);
    EXPECT_EQ(Code(mismatch), "ACCOUNT_MISMATCH");
    // The token path has no account id to fall back on, so a call without a bearer is refused.
    EXPECT_EQ(Code(client.Get(Url(kMeProgressPath), HttpsCall::ApiHeaders())), "TOKEN_INVALID");
}

TEST_F(StandInProgressTest, TheScriptAppliesToTheProgressPathsByTheirFullPath) {
    Save(SaveFields());
    const std::string legacyPath = std::string(kLegacyProgressPrefix) + accountId;
    server.AddRule(ScriptRule::Reply("GET", legacyPath, 503, "{}"));
    // This rule names the token path and the one above names the old path with the account id in
    // it. Each must change the answers of its own path and leave the other alone.
    server.AddRule(ScriptRule::Edit("GET", kMeProgressPath, {"data.upgradeLevels"}));
    EXPECT_EQ(LoadByAccountId(accountId, "").status, 503);
    const json loaded = Json(LoadByToken(access));
    EXPECT_FALSE(loaded["data"].contains("upgradeLevels"));
    EXPECT_TRUE(loaded["data"].contains("upgradeValues"));
    ASSERT_EQ(server.RequestsTo(legacyPath).size(), 1u);
    EXPECT_FALSE(server.RequestsTo(legacyPath)[0].HasHeader("Authorization"));
}

TEST_F(StandInProgressTest, ASaveThatBreaksTheFieldRulesIsRefusedAndStoresNothing) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Builds a sealed save with one plain text changed. Set replaces a known key where it stands
    // and appends an unknown one, so "extra" and "runId" end up after resetGame.
    const auto with = [this](const std::string& key, const std::string& plain) {
        Fields fields = SaveFields();
        Set(fields, key, plain);
        return SealedBody(fields);
    };
    const auto without = [this](const std::string& key) {
        Fields fields = SaveFields();
        std::erase_if(fields, [&key](const auto& field) { return field.first == key; });
        return SealedBody(fields);
    };
    Fields swapped = SaveFields();
    // Index 2 is levelNo and index 3 is reward.
    std::swap(swapped[2], swapped[3]);
    Fields runFirst = SaveFields();
    // Index 12 is resetGame, so runId lands just before it. At the end of the fields runId is in
    // an accepted place, as the empty runId case shows by failing on its value instead.
    runFirst.insert(runFirst.begin() + 12, {"runId", "0123456789abcdef01234567"});
    Fields repeated = SaveFields();
    repeated.push_back({"resetGame", "False"});
    // The ordered type keeps the keys as they were sent. A plain json object would sort them, and
    // the body would then be refused for its order, which has the same code, and not for the
    // number.
    nlohmann::ordered_json numberValue = nlohmann::ordered_json::parse(SealedBody(SaveFields()));
    numberValue["reward"] = 10;

    std::string wrongKey = SealedBody(SaveFields());
    const std::string otherKeySeal = FieldSeal::Seal(std::string(64, '7'), "1");
    // The offset 11 is the length of the searched text "levelNo":" with its quotes and colon, so
    // level points at the first character of the sealed value. The replacement runs up to the
    // closing quote.
    const std::size_t level = wrongKey.find("\"levelNo\":\"") + 11;
    wrongKey.replace(level, wrongKey.find('"', level) - level, otherKeySeal);
    std::string shortIv = SealedBody(SaveFields());
    // Skips the 10 characters of the searched text, then replaces just the part of the seal before
    // its first colon. The rest of the seal stays as the server's key made it.
    const std::size_t reward = shortIv.find("\"reward\":\"") + 10;
    shortIv.replace(reward, shortIv.find(':', reward) - reward, "AAAAAAAAAAAAAAAAAAAA");  // 15 bytes

    // The codes follow the stage that refuses: BAD_REQUEST for a body that does not parse,
    // BAD_FIELDS for wrong keys, order or value types, FIELD_NOT_DECRYPTED for a seal that does
    // not open, and INVALID_FIELD for a plain text in the wrong form.
    struct Case {
        const char* what;
        std::string body;
        long status;
        std::string code;
    } cases[] = {
        {"not JSON", "levelNo=1", 400, "BAD_REQUEST"},
        {"a field missing", without("cash"), 400, "BAD_FIELDS"},
        {"two fields swapped", SealedBody(swapped), 400, "BAD_FIELDS"},
        {"runId before resetGame", SealedBody(runFirst), 400, "BAD_FIELDS"},
        {"a field repeated", SealedBody(repeated), 400, "BAD_FIELDS"},
        {"an extra field", with("extra", "1"), 400, "BAD_FIELDS"},
        {"a number in place of a sealed text", numberValue.dump(), 400, "BAD_FIELDS"},
        {"a field under another key", wrongKey, 400, "FIELD_NOT_DECRYPTED"},
        {"an IV of 15 bytes", shortIv, 400, "FIELD_NOT_DECRYPTED"},
        {"gameId not hex", with("gameId", "6f3a9c2e81b4d57a0c9e1f3z"), 400, "INVALID_FIELD"},
        {"levelNo with a leading zero", with("levelNo", "07"), 400, "INVALID_FIELD"},
        {"levelNo 0", with("levelNo", "0"), 400, "INVALID_FIELD"},
        {"a negative reward", with("reward", "-1"), 400, "INVALID_FIELD"},
        {"status unknown", with("status", "DONE"), 400, "INVALID_FIELD"},
        {"levelResult in lower case", with("levelResult", "win"), 400, "INVALID_FIELD"},
        {"damage with a trailing zero", with("damage", R"({"value":1.50})"), 400, "INVALID_FIELD"},
        {"damage with three decimals", with("damage", R"({"value":1.125})"), 400, "INVALID_FIELD"},
        {"fireAt with two decimals", with("fireAt", R"({"value":1.25})"), 400, "INVALID_FIELD"},
        {"health with decimals", with("health", R"({"value":10.5})"), 400, "INVALID_FIELD"},
        {"a spaced stat", with("fireAt", R"({"value": 2})"), 400, "INVALID_FIELD"},
        {"adWatched in lower case", with("adWatched", "false"), 400, "INVALID_FIELD"},
        {"an empty runId", with("runId", ""), 400, "INVALID_FIELD"},
    };
    for (const Case& c : cases) {
        const HttpsAnswer answer = PostWithBearer(kSavePath, c.body, access);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        EXPECT_EQ(Code(answer), c.code) << c.what << ": " << answer.body;
    }
    EXPECT_FALSE(server.Progress(accountId)) << "a refused save stored a record";

    // The fields are valid and sealed with the right key, but they name an account other than the
    // bearer's. The refusal must store nothing for that account either.
    const std::string otherId = server.SeedAccount("other", 5, 0);
    Fields other = SaveFields();
    Set(other, "accountId", otherId);
    const HttpsAnswer mismatch = Save(other);
    EXPECT_EQ(mismatch.status, 403);
    EXPECT_EQ(Code(mismatch), "ACCOUNT_MISMATCH");
    EXPECT_EQ(Code(PostWithBearer(kSavePath, SealedBody(SaveFields()), "")), "TOKEN_INVALID");
    EXPECT_FALSE(server.Progress(otherId));
}

TEST_F(StandInProgressTest, TheGamesNumberFormsAreAccepted) {
    auto fields = SaveFields();
    Set(fields, "damage", R"({"value":0.13})");
    Set(fields, "fireAt", R"({"value":1.3})");
    Set(fields, "health", R"({"value":12})");
    // A negative cash is accepted, unlike a negative reward.
    Set(fields, "cash", "-4");
    // The form of a run id is not checked when levelResult is NONE, though an empty one is
    // refused.
    Set(fields, "runId", "ignored for a save without a result");
    const HttpsAnswer answer = Save(fields);
    EXPECT_EQ(answer.status, 200) << answer.body;
}

TEST_F(StandInProgressTest, ASaveCreditsWithinTheCapsAndNeverPassesTheServersLevel) {
    SeedRecord([](ProgressRecord& record) {
        record.currentLevel = 7;
        record.levelNo = 7;
        record.earnedCash = 2;
    });
    // Reports level 9 while the server holds 7. The save succeeds and echoes the 9, but the stored
    // level and the next level stay at 7.
    auto ahead = SaveFields("NONE", 9);
    Set(ahead, "cashCollected", "100000");
    Set(ahead, "reward", "500");
    const HttpsAnswer saved = Save(ahead);
    ASSERT_EQ(saved.status, 200) << saved.body;
    const json data = Json(saved)["data"];
    EXPECT_EQ(data["reportedLevel"], 9);
    EXPECT_EQ(data["nextLevel"], 7);
    EXPECT_EQ(data["rpCredited"], 620);  // the collected cap of level 7; no reward without a win
    // The 2 held before plus the 620 credited.
    EXPECT_EQ(data["earnedCash"], 622);
    EXPECT_EQ(data["winAccepted"], false);
    EXPECT_EQ(server.Progress(accountId)->levelNo, 7);
    EXPECT_EQ(Json(LoadByToken(access))["data"]["latestLevel"]["reward"], 10);

    // A loss takes 5 from the 622, which leaves 617. It also counts as the first game played, so
    // the save without a result before it did not count.
    const HttpsAnswer lost = Save(SaveFields("LOSS", 7));
    EXPECT_EQ(Json(lost)["data"]["lossPenalty"], 5);
    EXPECT_EQ(Json(lost)["data"]["earnedCash"], 617);
    EXPECT_EQ(Json(lost)["data"]["gameplayed"], 1);

    // A reset puts the level back to 1 but keeps the earned cash. Level 2 is locked again
    // afterwards.
    auto reset = SaveFields();
    Set(reset, "resetGame", "True");
    const HttpsAnswer wasReset = Save(reset);
    EXPECT_EQ(Json(wasReset)["data"]["currentLevel"], 1);
    EXPECT_EQ(Json(wasReset)["data"]["earnedCash"], 617);
    EXPECT_EQ(Code(StartLevel(2)), "LEVEL_LOCKED");
}

TEST(StandInPlainFieldTest, StrictForms) {
    EXPECT_EQ(PlainField::Integer("-12"), -12);
    EXPECT_EQ(PlainField::Integer("2147483647"), 2147483647);
    // The range is that of a 32-bit int: 2147483647 passes above and 2147483648 is refused. Signs
    // other than a leading minus, spaces, leading zeros and exponents are refused too.
    for (const char* bad : {"", "-", "+1", " 1", "1 ", "01", "1e3", "2147483648", "99999999999"})
        EXPECT_FALSE(PlainField::Integer(bad)) << bad;
    // The second argument is the number of decimals allowed: 0.13 needs two, and -1.5 fits in one.
    EXPECT_EQ(PlainField::StatValue(R"({"value":0.13})", 2), 0.13);
    EXPECT_EQ(PlainField::StatValue(R"({"value":-1.5})", 1), -1.5);
    // The text must be the exact compact object. Among the numbers, 1.0 fails for its trailing
    // zero, while 1. and .5 lack a digit on one side of the point.
    for (const char* bad : {R"({"value":1.})", R"({"value":.5})", R"({"value":1.0})", R"({"value":"1"})",
                            R"({"value":1,"x":2})", "{\"value\":1}x"})
        EXPECT_FALSE(PlainField::StatValue(bad, 2)) << bad;
    EXPECT_EQ(Base64Text::Decode("QUJD"), "ABC");
    EXPECT_EQ(Base64Text::Decode("QUI="), "AB");
    EXPECT_EQ(Base64Text::Decode("QQ=="), "A");
    // Empty text decodes to an empty result, which counts as a success and differs from the
    // refusals below.
    EXPECT_EQ(Base64Text::Decode(""), "");
    // In order: a length that is not a multiple of four, too much padding, padding before the last
    // character, a line break at the end, and a character outside the standard alphabet.
    for (const char* bad : {"QUJ", "Q===", "QU=I", "QUJD\n", "QUJ-"})
        EXPECT_FALSE(Base64Text::Decode(bad)) << bad;
}

}  // namespace
}  // namespace Backend
