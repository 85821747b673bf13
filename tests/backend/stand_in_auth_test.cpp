#include <gtest/gtest.h>

#include "backend/stand_in_test.h"

namespace Backend {
namespace {

using nlohmann::json;

TEST_F(StandInTest, AKeyLoginAnswersATokenResponseOverVerifiedTls) {
    const json body = LoginPlayer();
    EXPECT_EQ(body["accountId"], accountId);
    // The id must be 24 lowercase hex digits. Both checks are needed, since an empty id would pass
    // the search for a foreign character.
    EXPECT_EQ(accountId.size(), 24u);
    EXPECT_EQ(accountId.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(body["userName"], "player");
    EXPECT_EQ(body["tokenAmount"], 500);
    // ThePointsFetchChecksTheBearer relies on this lifetime when it advances by 1801 seconds.
    EXPECT_EQ(body["expiresIn"], 1800);
    EXPECT_FALSE(body["accessToken"].get<std::string>().empty());
    EXPECT_NE(body["accessToken"], body["refreshToken"]);
}

TEST_F(StandInTest, TheCertificateNamesLocalhostAndNoOtherCertificateIsTrusted) {
    // Gives curl the address for this name and port, so the name is what the certificate is
    // checked against while the machine's own lookup plays no part.
    client.Resolve = {"localhost:" + std::to_string(server.Port()) + ":127.0.0.1"};
    const HttpsAnswer byName = client.Post("https://localhost:" + std::to_string(server.Port()) + kLoginPath,
                                           KeyLoginBody("player", "1234"), HttpsCall::ApiHeaders());
    EXPECT_EQ(byName.curlCode, CURLE_OK) << byName.error;

    // The second server is there for its CA file. A client that trusts that file and calls the
    // first server must fail in the handshake, before there is an HTTP answer.
    StandInServer other;
    HttpsCall stranger(other.CaFile());
    const HttpsAnswer refused =
        stranger.Post(Url(kLoginPath), KeyLoginBody("player", "1234"), HttpsCall::ApiHeaders());
    EXPECT_EQ(refused.curlCode, CURLE_PEER_FAILED_VERIFICATION) << refused.error;
}

TEST_F(StandInTest, AKeptConnectionServesManyRequests) {
    // The login comes first so that a connection is already open; the posts after it must then
    // count 0 new ones, where a server that closed after an answer would give 1.
    LoginPlayer();
    for (int request = 0; request < 20; ++request) {
        EXPECT_EQ(PostApi(kVersionPath, R"({"gameId":"0123456789abcdef01234567"})").status, 200);
        EXPECT_EQ(client.LastConnectCount(), 0) << "request " << request << " opened a new connection";
    }
}

// Wrong credentials answer 200 with a code, a disabled account 403 and a malformed body 400. A
// wrong key and an unknown name share one code, so the answer does not tell them apart.
TEST_F(StandInTest, KeyLoginRefusals) {
    // The table logs in to this account with its right key, 77, so the refusal comes from the
    // disabled flag and not from the key.
    server.SeedAccount("locked", 77, 0);
    server.SetAccountDisabled("locked", true);
    // The rows with a numeric key and without a password keep the right name and key value, so
    // their 400 is due to the shape of the body.
    struct Case {
        const char* what;
        std::string body;
        long status;
        std::string code;
    } cases[] = {
        {"wrong key", KeyLoginBody("player", "1235"), 200, "INVALID_CREDENTIALS"},
        {"unknown name", KeyLoginBody("nobody", "1234"), 200, "INVALID_CREDENTIALS"},
        {"name in other case", KeyLoginBody("Player", "1234"), 200, "INVALID_CREDENTIALS"},
        {"key not decimal", KeyLoginBody("player", "12a4"), 200, "INVALID_CREDENTIALS"},
        {"disabled", KeyLoginBody("locked", "77"), 403, "ACCOUNT_DISABLED"},
        {"key as a number", R"({"userName":"player","androidKey":1234,"password":"1234","game":"Kestrun"})",
         400, "BAD_REQUEST"},
        {"no password", R"({"userName":"player","androidKey":"1234","game":"Kestrun"})", 400, "BAD_REQUEST"},
        {"legacy game name",
         R"({"userName":"player","androidKey":"1234","password":"1234","game":"KESTRUN"})", 400,
         "BAD_REQUEST"},
        {"not JSON", "userName=player", 400, "BAD_REQUEST"},
    };
    for (const Case& c : cases) {
        const HttpsAnswer answer = PostApi(kLoginPath, c.body);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        EXPECT_EQ(Code(answer), c.code) << c.what;
        // With status 200 the `success` field is what marks the refusal.
        if (c.status == 200) EXPECT_EQ(json::parse(answer.body)["success"], false) << c.what;
    }
}

TEST_F(StandInTest, RefreshRotatesThePairAndRefusesAReusedToken) {
    const json first = LoginPlayer();
    const std::string firstRefresh = first["refreshToken"];
    const HttpsAnswer rotated = PostApi(kRefreshPath, json{{"refreshToken", firstRefresh}}.dump());
    ASSERT_EQ(rotated.status, 200) << rotated.body;
    const json second = json::parse(rotated.body);
    EXPECT_EQ(second["success"], true);
    EXPECT_EQ(second["accountId"], accountId);
    EXPECT_NE(second["refreshToken"], firstRefresh);
    EXPECT_NE(second["accessToken"], first["accessToken"]);

    // The rotation has spent this token. A spent token and an unknown one both give 401 and differ
    // by their code alone.
    const HttpsAnswer reused = PostApi(kRefreshPath, json{{"refreshToken", firstRefresh}}.dump());
    EXPECT_EQ(reused.status, 401);
    EXPECT_EQ(Code(reused), "TOKEN_ALREADY_USED");
    const HttpsAnswer unknown = PostApi(kRefreshPath, R"({"refreshToken":"nope"})");
    EXPECT_EQ(unknown.status, 401);
    EXPECT_EQ(Code(unknown), "TOKEN_INVALID");

    // Presenting the spent token must not end the session: the token from the rotation still
    // refreshes, and the access token this yields still opens the points.
    const HttpsAnswer again = PostApi(kRefreshPath, json{{"refreshToken", second["refreshToken"]}}.dump());
    EXPECT_EQ(again.status, 200) << again.body;
    EXPECT_EQ(FetchPoints(accountId, json::parse(again.body)["accessToken"]).status, 200);
}

TEST_F(StandInTest, ThePointsFetchChecksTheBearer) {
    const json session = LoginPlayer();
    const std::string access = session["accessToken"];
    // A second existing account, so the mismatch below is between two known ids and not caused by
    // an unknown one.
    const std::string otherId = server.SeedAccount("other", 5, 9);

    const HttpsAnswer fetched = FetchPoints(accountId, access);
    ASSERT_EQ(fetched.status, 200) << fetched.body;
    const json points = json::parse(fetched.body);
    EXPECT_EQ(points["status"], true);
    // The balance is a JSON integer here, while the legacy login gives it as text.
    EXPECT_TRUE(points["data"]["tokenAmount"].is_number_integer());
    EXPECT_EQ(points["data"]["tokenAmount"], 500);

    const HttpsAnswer noBearer =
        client.Get(Url(std::string(kPointsPath) + "?accountId=" + accountId), HttpsCall::ApiHeaders());
    EXPECT_EQ(noBearer.status, 401);
    EXPECT_EQ(Code(noBearer), "TOKEN_INVALID");
    // The token itself is good but belongs to another account, hence 403 and not 401.
    const HttpsAnswer mismatch = FetchPoints(otherId, access);
    EXPECT_EQ(mismatch.status, 403);
    EXPECT_EQ(Code(mismatch), "ACCOUNT_MISMATCH");

    // One second past the lifetime of 1800.
    server.Advance(std::chrono::seconds(1801));
    const HttpsAnswer expired = FetchPoints(accountId, access);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(Code(expired), "TOKEN_EXPIRED");
}

TEST_F(StandInTest, LogoutRevokesBothTokens) {
    const json session = LoginPlayer();
    const std::string access = session["accessToken"];
    // The access token goes in the header and the refresh token in the body. Afterwards both must
    // answer TOKEN_REVOKED, which tells them from unknown or expired ones.
    auto headers = HttpsCall::ApiHeadersWithBearer(access);
    const HttpsAnswer loggedOut =
        client.Post(Url(kLogoutPath), json{{"refreshToken", session["refreshToken"]}}.dump(), headers);
    EXPECT_EQ(loggedOut.status, 200) << loggedOut.body;

    const HttpsAnswer points = FetchPoints(accountId, access);
    EXPECT_EQ(points.status, 401);
    EXPECT_EQ(Code(points), "TOKEN_REVOKED");
    const HttpsAnswer refresh = PostApi(kRefreshPath, json{{"refreshToken", session["refreshToken"]}}.dump());
    EXPECT_EQ(refresh.status, 401);
    EXPECT_EQ(Code(refresh), "TOKEN_REVOKED");
}

TEST_F(StandInTest, ExpiresInIsSetAtRunTime) {
    // Set before the login, so that the tokens made there get the 90 seconds.
    server.SetExpiresIn(90);
    const json session = LoginPlayer();
    EXPECT_EQ(session["expiresIn"], 90);
    // At 89 seconds the token has one left; two more make 91, past the 90. The steps stay off the
    // boundary itself.
    server.Advance(std::chrono::seconds(89));
    EXPECT_EQ(FetchPoints(accountId, session["accessToken"]).status, 200);
    server.Advance(std::chrono::seconds(2));
    EXPECT_EQ(Code(FetchPoints(accountId, session["accessToken"])), "TOKEN_EXPIRED");
}

TEST_F(StandInTest, TheCommonHeadersAreCheckedOnTheApiCalls) {
    // The minimum has two parts and some client versions have three: 0.2.0 must count as equal to
    // 0.2, and 0.1.9 as below it.
    server.SetMinClientVersion("0.2");
    // The rows for a bad device id send version 0.3, above the minimum, so the version cannot be
    // the cause of their refusal. "(none)" is what Code gives for the accepted call.
    struct Case {
        const char* what;
        std::vector<std::string> headers;
        long status;
        std::string code;
    } cases[] = {
        {"no device id", {"X-Client-Version: 0.3"}, 400, "INVALID_DEVICE_ID"},
        {"device id of 31 digits",
         {"X-Device-Id: 0123456789abcdef0123456789abcde", "X-Client-Version: 0.3"},
         400,
         "INVALID_DEVICE_ID"},
        {"device id not hex",
         {"X-Device-Id: 0123456789abcdef0123456789abcdeg", "X-Client-Version: 0.3"},
         400,
         "INVALID_DEVICE_ID"},
        {"no client version",
         {"X-Device-Id: 0123456789abcdef0123456789abcdef"},
         400,
         "MISSING_CLIENT_VERSION"},
        {"older client",
         {"X-Device-Id: 0123456789abcdef0123456789abcdef", "X-Client-Version: 0.1.9"},
         426,
         "UPDATE_REQUIRED"},
        {"the minimum itself",
         {"X-Device-Id: 0123456789abcdef0123456789abcdef", "X-Client-Version: 0.2.0"},
         200,
         "(none)"},
    };
    for (const Case& c : cases) {
        // Posts through the client directly, because the headers are those of the row and not the
        // usual set.
        const HttpsAnswer answer =
            client.Post(Url(kVersionPath), R"({"gameId":"0123456789abcdef01234567"})", c.headers);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        EXPECT_EQ(Code(answer), c.code) << c.what;
    }
}

TEST_F(StandInTest, TheVersionCheckAnswersTheServerVersion) {
    server.SetServerVersion(2.2);
    const HttpsAnswer answer = PostApi(kVersionPath, R"({"gameId":"0123456789abcdef01234567"})");
    ASSERT_EQ(answer.status, 200) << answer.body;
    const json body = json::parse(answer.body);
    EXPECT_EQ(body["success"], true);
    // The version is a JSON number, so it is compared as a double with gtest's small rounding
    // tolerance.
    EXPECT_DOUBLE_EQ(body["version"].get<double>(), 2.2);
}

}  // namespace
}  // namespace Backend
