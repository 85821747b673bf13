#include <gtest/gtest.h>

#include "backend/stand_in_test.h"

namespace Backend {
namespace {

using nlohmann::json;

TEST_F(StandInTest, AScriptedResetIsATransportErrorForTheClient) {
    server.AddRule(ScriptRule::Reset("POST", kLoginPath));
    const HttpsAnswer answer = PostApi(kLoginPath, KeyLoginBody("player", "1234"));
    // A cut connection shows up as a curl error with a text, not as an HTTP status.
    EXPECT_NE(answer.curlCode, CURLE_OK);
    EXPECT_FALSE(answer.error.empty());
}

TEST_F(StandInTest, AScriptedStatusAndBodyReplaceOnlyTheNthAnswer) {
    // Nth counts matching requests from 1, so the first and third logins are answered normally and
    // just the second gets the 503.
    server.AddRule(ScriptRule::Reply("POST", kLoginPath, 503, R"({"code":"AUTH_NOT_CONFIGURED"})").Nth(2));
    EXPECT_EQ(PostApi(kLoginPath, KeyLoginBody("player", "1234")).status, 200);
    const HttpsAnswer second = PostApi(kLoginPath, KeyLoginBody("player", "1234"));
    EXPECT_EQ(second.status, 503);
    EXPECT_EQ(second.body, R"({"code":"AUTH_NOT_CONFIGURED"})");
    EXPECT_EQ(PostApi(kLoginPath, KeyLoginBody("player", "1234")).status, 200);
}

TEST_F(StandInTest, AScriptedEditRemovesKeysAndAddsUnknownOnes) {
    const json session = LoginPlayer();
    // A dotted name reaches into a nested object: data.tokenAmount goes while data itself stays.
    // The last argument adds keys at the top level.
    server.AddRule(
        ScriptRule::Edit("GET", kPointsPath, {"data.tokenAmount", "message"}, {{"surprise", {1, 2}}}));
    const HttpsAnswer answer = FetchPoints(accountId, session["accessToken"]);
    ASSERT_EQ(answer.status, 200) << answer.body;
    const json body = json::parse(answer.body);
    EXPECT_EQ(body["status"], true);
    EXPECT_FALSE(body.contains("message"));
    EXPECT_TRUE(body["data"].is_object());
    EXPECT_FALSE(body["data"].contains("tokenAmount"));
    EXPECT_EQ(body["surprise"], json({1, 2}));
}

TEST_F(StandInTest, AScriptedDelayHoldsTheAnswerPastTheClientsTimeOut) {
    server.AddRule(ScriptRule::Delay("POST", kVersionPath, 3000));
    // The client gives up after 200 ms, well before the 3000 ms delay ends, so the test does not
    // depend on exact timing.
    client.TimeoutMs = 200;
    const HttpsAnswer answer = PostApi(kVersionPath, R"({"gameId":"0123456789abcdef01234567"})");
    EXPECT_EQ(answer.curlCode, CURLE_OPERATION_TIMEDOUT) << answer.error;
}

TEST_F(StandInTest, EveryRequestIsRecordedWithItsHeadersQueryAndBody) {
    const json session = LoginPlayer();
    FetchPoints(accountId, session["accessToken"]);
    // Posted with just this one header, so the record must show no X-Device-Id for it. That proves
    // the server does not fill in headers the client left out.
    client.Post(Url(kLegacyPath), R"({"code":"x","game":"KESTRUN"})", {"Content-Type: application/json"});

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, kLoginPath);
    EXPECT_EQ(requests[0].Header("x-device-id"), "0123456789abcdef0123456789ABCDEF");
    EXPECT_EQ(requests[0].Header("X-Client-Version"), "0.1.0");
    EXPECT_EQ(requests[0].body, KeyLoginBody("player", "1234"));
    EXPECT_EQ(requests[1].method, "GET");
    // The query is recorded apart from the path and without its question mark.
    EXPECT_EQ(requests[1].query, "accountId=" + accountId);
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer " + session["accessToken"].get<std::string>());
    ASSERT_EQ(server.RequestsTo(kLegacyPath).size(), 1u);
    EXPECT_FALSE(server.RequestsTo(kLegacyPath)[0].HasHeader("X-Device-Id"));
}

TEST_F(StandInTest, ThePointsQueryIsPercentDecoded) {
    const json session = LoginPlayer();
    // An id spelled with escapes is still the same id.
    std::string escaped;
    // Writes each character as a percent sign and two hex digits, taken from its high and low four
    // bits: "a" is 0x61 and becomes %61. This needs an id of plain ASCII, as a negative char would
    // index outside the digits.
    for (const char c : accountId)
        escaped += "%" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
    const HttpsAnswer answer = FetchPoints(escaped, session["accessToken"]);
    EXPECT_EQ(answer.status, 200) << answer.body;
}

// A refusal quotes the path the client asked for; bytes of it that are not UTF-8 must not turn the answer
// into a server error.
TEST_F(StandInTest, ARefusalQuotingBytesThatAreNotUtf8IsStillAnswered) {
    // CE opens a two-byte sequence in UTF-8 and FF cannot occur in it at all, so the decoded path
    // is not valid text.
    const HttpsAnswer answer = client.Get(Url("/api/v2/shooter/%CE%FF"), HttpsCall::ApiHeaders());
    EXPECT_EQ(answer.status, 404) << answer.body;
    EXPECT_EQ(Code(answer), "NOT_FOUND");
}

}  // namespace
}  // namespace Backend
