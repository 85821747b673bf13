// The install id: kept when well formed, replaced and stored at once otherwise, and a store that fails
// costs only its persistence.
#include "account/session/api_headers.h"

#include <gtest/gtest.h>

#include "engine/platform/fake_app_info.h"
#include "engine/platform/fake_preferences.h"
#include "engine/platform/http_request.h"
#include "session_test_host.h"

namespace AccountTest {
namespace {

using Virelo::ApiHeaders;

// Gives the tests the world's own fake preference store, so a test can seed an id, make saves fail
// and read back what was saved.
class ApiHeadersTest : public SessionTest {
protected:
    Engine::FakePreferences& Preferences() { return *tw.platform().preferences; }
};

// Stricter than IsValidInstallId, which also accepts the upper-case letters in a stored id; this
// is the form a newly made id must have.
bool IsLowercaseHex32(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(ApiHeadersTest, AStoredIdIsKeptOnlyWhenItIsThirtyTwoHexDigits) {
    // The 32 digits mix both cases. The rows below vary this: 31 digits, 33 digits, the right
    // length with one g, and the dashed form with 36 characters.
    const std::string mixed = "0123456789ABCDEFabcdef0123456789";
    const std::pair<std::string, bool> cases[] = {
        {mixed, true},
        {mixed.substr(1), false},
        {mixed + "0", false},
        {"0123456789ABCDEFabcdef012345678g", false},
        {"01234567-89ab-cdef-0123-456789abcdef", false},
        {"", false},
    };
    for (const auto& [stored, kept] : cases) {
        SCOPED_TRACE(stored);
        // Drops the cached id; without this, every later row would get the first row's id back and
        // its stored value would go unread.
        ApiHeaders::ResetStatics();
        Preferences().SetString(ApiHeaders::kInstallIdKey, stored);
        // Counted after the row's value is written, so the difference below belongs to
        // GetInstallId alone.
        const int saves = Preferences().SuccessfulSaves();
        const std::string id = ApiHeaders::GetInstallId();
        EXPECT_EQ(ApiHeaders::IsValidInstallId(stored), kept);
        if (kept) {
            EXPECT_EQ(id, stored);
            EXPECT_EQ(Preferences().SuccessfulSaves(), saves);
        } else {
            EXPECT_TRUE(IsLowercaseHex32(id)) << id;
            EXPECT_EQ(Preferences().SuccessfulSaves(), saves + 1) << "stored at once";
            ASSERT_TRUE(Preferences().SavedValues().contains(ApiHeaders::kInstallIdKey));
            EXPECT_EQ(Preferences().GetString(ApiHeaders::kInstallIdKey), id);
        }
        EXPECT_EQ(ApiHeaders::GetInstallId(), id) << "cached";
    }
}

TEST_F(ApiHeadersTest, AFailingStoreCostsOnlyThePersistence) {
    // Must come before the first GetInstallId, the call that makes and tries to store the id.
    Preferences().FailSaves(true);
    const std::string id = ApiHeaders::GetInstallId();
    EXPECT_TRUE(IsLowercaseHex32(id));
    EXPECT_EQ(ApiHeaders::GetInstallId(), id) << "the same id for the rest of the run";
    EXPECT_FALSE(Preferences().SavedValues().contains(ApiHeaders::kInstallIdKey));
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Warning, "install id cannot be stored"));
    EXPECT_FALSE(tw.log().Contains(id)) << "the id is not logged";
}

TEST_F(ApiHeadersTest, HeadersCarryTheIdTheVersionAndTheBearerWhenAskedAndHeld) {
    tw.platform().appInfo->SetVersion("2.4.1");
    Engine::HttpRequest request("POST", "https://backend.test/x");
    // The stale entry is spelled in lower case, and the expected list keeps that spelling and
    // place: names are matched without regard to case and just the value is replaced.
    request.headers.emplace_back("x-device-id", "stale");
    ApiHeaders::ApplyHeaders(request, true);
    const Engine::HttpHeaders expected = {{"x-device-id", ApiHeaders::GetInstallId()},
                                          {"X-Client-Version", "2.4.1"}};
    EXPECT_EQ(request.headers, expected) << "replaced, not doubled; no bearer without a token";

    Virelo::AuthSession::SetTokens("a1", "r1", 1800, "acc");
    // A token is held now but not asked for, so there are still two headers, even after a second
    // pass over the same request.
    ApiHeaders::ApplyHeaders(request, false);
    EXPECT_EQ(request.headers.size(), 2u);
    ApiHeaders::ApplyHeaders(request, true);
    ASSERT_EQ(request.headers.size(), 3u);
    EXPECT_EQ(request.headers[2], (std::pair<std::string, std::string>{"Authorization", "Bearer a1"}));
}

}  // namespace
}  // namespace AccountTest
