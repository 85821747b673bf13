// The login code of the launch link: the query parameter as the link carries it, the bound on its length,
// and the capture before the first scene, which never logs the code.
#include "account/login/url_login_code.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/startup_stages.h"
#include "engine/platform/fake_app_info.h"
#include "support/test_world.h"

namespace AccountTest {
namespace {

using Virelo::UrlLoginCode;

struct QueryCase {
    const char* link;
    const char* expected;
};

class ReadQueryParameterTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(ReadQueryParameterTest, GivesTheFirstMatchingValueDecodedAndTrimmed) {
    EXPECT_EQ(UrlLoginCode::ReadQueryParameter(GetParam().link, "code"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Links, ReadQueryParameterTest,
    ::testing::Values(
        QueryCase{"kestrun://open?CODE=ab%20c", "ab c"}, QueryCase{"kestrun://open?x=1#code=abc", ""},
        QueryCase{"kestrun://open?code=abc#more", "abc"}, QueryCase{"kestrun://open?code=a+b", "a+b"},
        QueryCase{"kestrun://open?&&code=abc&", "abc"}, QueryCase{"kestrun://open/code=abc", ""},
        QueryCase{"", ""}, QueryCase{"kestrun://open?code", ""},
        QueryCase{"kestrun://open?code&code=abc", ""},
        QueryCase{"kestrun://open?code=first&Code=second", "first"},
        QueryCase{"kestrun://open?c%6Fde=abc", "abc"}, QueryCase{"kestrun://open?code=%20%09abc%20", "abc"},
        QueryCase{"kestrun://open?code=a=b", "a=b"}, QueryCase{"kestrun://open?a?code=abc", ""},
        QueryCase{"kestrun://open?codex=abc&xcode=def", ""}, QueryCase{"kestrun://open?code=ab%zz", ""},
        QueryCase{"kestrun://open?c%zzode=x&code=abc", "abc"}));

using UrlLoginCodeTest = EngineTest::WorldTest;

TEST_F(UrlLoginCodeTest, ABrokenEscapeIsRefusedWithoutQuotingTheValue) {
    EXPECT_EQ(UrlLoginCode::ReadQueryParameter("kestrun://open?code=SECRET%4", "code"), "");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "has a broken escape"));
    EXPECT_FALSE(log().Contains("SECRET"));
}

TEST_F(UrlLoginCodeTest, TheCodeIsTrimmedAndOneBeyondTheBoundIsRefusedUnquoted) {
    UrlLoginCode::SetCode("  PLAY-1234\n");
    EXPECT_EQ(UrlLoginCode::Code(), "PLAY-1234");
    EXPECT_TRUE(UrlLoginCode::HasCode());

    const std::string longest(UrlLoginCode::kMaxCodeLength, 'k');
    UrlLoginCode::SetCode(" " + longest + " ");
    EXPECT_EQ(UrlLoginCode::Code(), longest) << "the bound counts the trimmed code";

    UrlLoginCode::SetCode(longest + "k");
    EXPECT_FALSE(UrlLoginCode::HasCode());
    EXPECT_EQ(UrlLoginCode::Code(), "");
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Warning, "[UrlLoginCode] The login code is longer than 256"));
    EXPECT_FALSE(log().Contains("kkkk"));

    UrlLoginCode::SetCode("abc");
    UrlLoginCode::Clear();
    EXPECT_FALSE(UrlLoginCode::HasCode());
}

TEST_F(UrlLoginCodeTest, TheLaunchLinkIsCapturedBeforeTheFirstSceneAndTheCodeNeverLogged) {
    tw().platform().appInfo->SetLaunchLink("kestrun://open?code=PLAY-1234");
    Engine::StartupStages::Run(Engine::StartupStage::BeforeFirstScene);
    EXPECT_EQ(UrlLoginCode::Code(), "PLAY-1234");
    EXPECT_TRUE(log().Contains("[UrlLoginCode] Login code found in URL"));
    EXPECT_FALSE(log().Contains("PLAY-1234"));

    tw().platform().appInfo->SetLaunchLink("kestrun://open?code=" + std::string(300, 'k'));
    UrlLoginCode::CaptureFromUrl();
    EXPECT_FALSE(UrlLoginCode::HasCode()) << "an overlong code is no code";
    EXPECT_TRUE(log().Contains("[UrlLoginCode] No login code in URL"));

    UrlLoginCode::SetCode("stale");
    tw().platform().appInfo->SetLaunchLink(std::nullopt);
    UrlLoginCode::CaptureFromUrl();
    EXPECT_FALSE(UrlLoginCode::HasCode());
}

}  // namespace
}  // namespace AccountTest
