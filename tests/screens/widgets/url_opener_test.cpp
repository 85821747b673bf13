// Links opened from buttons: an empty link is refused before the opener is asked, and the opener's refusal
// comes back with its reason; the website call opens the sign-up page whatever it is given.
#include "screens/widgets/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/deployment/deployment_settings.h"
#include "engine/core/game_object.h"
#include "engine/platform/fake_link_opener.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

class URLOpenerTest : public EngineTest::WorldTest {
protected:
    Engine::FakeLinkOpener& links() { return *tw().platform().links; }
};

TEST_F(URLOpenerTest, AnEmptyLinkIsRefusedAndARefusalKeepsItsReason) {
    const Engine::PlatformResult empty = URLOpener::OpenLink("");
    EXPECT_FALSE(empty.ok);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "URL is empty!"));
    EXPECT_TRUE(links().Opened().empty());

    links().FailOpens(true, "no browser");
    const Engine::PlatformResult refused = URLOpener::OpenLink("https://kestrun.example/help");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.reason, "no browser");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "no browser"));
}

TEST_F(URLOpenerTest, TheWebsiteIsTheSignUpPageWhateverTheArgument) {
    auto* opener = Engine::GameObject::Create("Opener")->AddComponent<URLOpener>();
    opener->OpenWebsite("https://elsewhere.example/");
    opener->OpenWebsite();
    EXPECT_EQ(links().Opened(),
              (std::vector<std::string>{DeploymentSettings::SignUpUrl(), DeploymentSettings::SignUpUrl()}));
}

}  // namespace
}  // namespace Virelo
