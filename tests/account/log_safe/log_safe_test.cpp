// Bodies quoted in the log: secrets redacted wherever they stand, the rest kept, one line, bounded.
#include "account/log_safe/log_safe.h"

#include <gtest/gtest.h>

namespace AccountTest {
namespace {

using Virelo::LogSafe;

TEST(LogSafe, SecretsAreRedactedAndTheRestKept) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"status":true,"data":{"accountId":"a-1","tokenAmount":"12"},"platformToken":"p.q.r"})",
         R"({"status":true,"data":{"accountId":"a-1","tokenAmount":"12"},"platformToken":"[redacted]"})"},
        {R"({"accessToken" : "x", "refreshToken":"y","jwt":"z","code":"TOKEN_EXPIRED"})",
         R"({"accessToken" : "[redacted]", "refreshToken":"[redacted]","jwt":"[redacted]","code":"TOKEN_EXPIRED"})"},
        {R"({"androidKey":1234,"password":"1234","secretKey":"9","loginCode":"PLAY-1"})",
         R"({"androidKey":"[redacted]","password":"[redacted]","secretKey":"[redacted]","loginCode":"[redacted]"})"},
        {R"({"token":"with \"escaped\" quote","next":1})", R"({"token":"[redacted]","next":1})"},
        {R"({"token":"unterminated)", R"({"token":"[redacted]")"},
        {"Authorization: Bearer abc.def", "Authorization: Bearer [redacted]"},
        {"sent eyJhbGciOi.eyJzdWIiOjF9.c2ln back", "sent [redacted] back"},
        {"line one\nline two\r\x01", "line one\\nline two\\r\\x01"},
        {"plain text", "plain text"},
        {"", ""},
    };
    for (const auto& [body, logged] : cases)
        EXPECT_EQ(LogSafe::Body(body), logged) << body;
}

TEST(LogSafe, ALongBodyIsCutOnACharacterBoundary) {
    std::string body = R"({"token":")" + std::string(100000, 's') + R"(","message":")";
    for (int i = 0; i < 400; ++i)
        body += "\xc3\xa9";  // two bytes each
    body += "\"}";
    const std::string logged = LogSafe::Body(body);
    EXPECT_EQ(logged.find("sss"), std::string::npos) << "the secret is gone before the cut";
    const size_t cut = logged.find("... (cut; the body has ");
    ASSERT_NE(cut, std::string::npos);
    EXPECT_LE(cut, LogSafe::kMaxBodyCharacters);
    // The kept part ends on a whole character: an even number of bytes after the message's opening quote.
    const size_t text = logged.find(R"("message":")") + 11;
    EXPECT_EQ((cut - text) % 2, 0u) << logged;
}

}  // namespace
}  // namespace AccountTest
