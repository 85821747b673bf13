/*
 * Checks the older login call, which takes a key or a code and answers a platform token that the
 * session login swaps for a token pair. Legacy posts the body, PlatformToken picks the token out
 * of the raw answer, and the swap then goes through PostApi.
 */
#include <gtest/gtest.h>

#include <regex>

#include "backend/stand_in_test.h"

namespace Backend {
namespace {

using nlohmann::json;

// No device id or client version, so the legacy path has to work without them.
const std::vector<std::string> kContentTypeOnly = {"Content-Type: application/json"};

// The platform token as the client finds it: the first quoted token-like key and its value.
std::string PlatformToken(const std::string& body) {
    // The quotes around the name matter: "tokenAmount" with its text value "500" must not be taken
    // for a token. An empty value does not match either.
    static const std::regex pattern(R"re("(token|accessToken|authToken|jwt)"\s*:\s*"([^"]+)")re");
    std::smatch match;
    return std::regex_search(body, match, pattern) ? match[2].str() : std::string();
}

class StandInLegacyLoginTest : public StandInTest {
protected:
    HttpsAnswer Legacy(const std::string& body) {
        return client.Post(Url(kLegacyPath), body, kContentTypeOnly);
    }
};

TEST_F(StandInLegacyLoginTest, AKeyLoginAnswersTheBalanceAsTextAndAPlatformTokenThatSwapsOnce) {
    // The key is a number and the game name is in capitals here; the session login wants the key
    // as text and "Kestrun".
    const HttpsAnswer answer = Legacy(R"({"userName":"player","androidKey":1234,"game":"KESTRUN"})");
    ASSERT_EQ(answer.status, 200) << answer.body;
    const json body = json::parse(answer.body);
    EXPECT_EQ(body["status"], true);
    EXPECT_EQ(body["data"]["accountId"], accountId);
    EXPECT_EQ(body["data"]["userName"], "player");
    EXPECT_EQ(body["data"]["tokenAmount"], "500");
    const std::string platformToken = PlatformToken(answer.body);
    ASSERT_FALSE(platformToken.empty()) << answer.body;

    const std::string swap = json{{"platformToken", platformToken}, {"game", "Kestrun"}}.dump();
    const HttpsAnswer swapped = PostApi(kLoginPath, swap);
    ASSERT_EQ(swapped.status, 200) << swapped.body;
    const json session = json::parse(swapped.body);
    EXPECT_EQ(session["success"], true);
    EXPECT_EQ(session["accountId"], accountId);
    EXPECT_EQ(FetchPoints(accountId, session["accessToken"]).status, 200);

    // The same body a second time: the first swap has spent the platform token.
    const HttpsAnswer again = PostApi(kLoginPath, swap);
    EXPECT_EQ(again.status, 401);
    EXPECT_EQ(Code(again), "TOKEN_ALREADY_USED");
}

TEST_F(StandInLegacyLoginTest, ACodeLoginWorksEveryTime) {
    ASSERT_TRUE(server.SeedCode("PLAY-1234", "player"));
    // Two rounds show that a code, unlike a platform token, is not spent by use.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const HttpsAnswer answer = Legacy(R"({"code":"PLAY-1234","game":"KESTRUN"})");
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(json::parse(answer.body)["data"]["accountId"], accountId);
    }
    // A code cannot be seeded for a name without an account.
    EXPECT_FALSE(server.SeedCode("X", "nobody"));
}

TEST_F(StandInLegacyLoginTest, Refusals) {
    struct Case {
        const char* what;
        const char* body;
        long status;
    } cases[] = {
        {"wrong key", R"({"userName":"player","androidKey":1235,"game":"KESTRUN"})", 401},
        {"unknown code", R"({"code":"PLAY-0000","game":"KESTRUN"})", 401},
        {"key as text", R"({"userName":"player","androidKey":"1234","game":"KESTRUN"})", 400},
        {"session game name", R"({"userName":"player","androidKey":1234,"game":"Kestrun"})", 400},
        {"not JSON", "", 400},
    };
    for (const Case& c : cases) {
        const HttpsAnswer answer = Legacy(c.body);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        const json body = json::parse(answer.body, nullptr, false);
        // The default of true makes an answer without a status field fail.
        EXPECT_EQ(body.value("status", true), false) << c.what;
        // A refusal must not contain anything the client would pick up as a token.
        EXPECT_TRUE(PlatformToken(answer.body).empty()) << c.what;
    }
}

}  // namespace
}  // namespace Backend
