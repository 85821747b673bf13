// The store's token balance follows the account's points: drawn when it starts and is enabled, and on every
// change while enabled; 0 once the player is logged out.
#include <gtest/gtest.h>

#include "account/server_progress_test.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/currency/mirt_ui_panel_script.h"

namespace AccountTest {
namespace {

// Sets points on the account manager and reads the text that the panel draws from them. A panel is
// built in a creation batch, then given one frame to start before a test looks at it. From there
// changes arrive by event while it is enabled, and enabling it again makes it catch up.
class MirtUIPanelScriptTest : public ServerProgressTest {
protected:
    Virelo::MirtUIPanelScript* Panel(bool formatted) {
        tw().world().BeginCreationBatch();
        Engine::GameObject* object =
            Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Tokens", nullptr);
        auto* panel = object->AddComponent<Virelo::MirtUIPanelScript>();
        panel->currencyText = object->AddComponent<Engine::Text>();
        panel->useFormattedAmount = formatted;
        tw().world().EndCreationBatch();
        Step();
        return panel;
    }
};

TEST_F(MirtUIPanelScriptTest, TheBalanceShowsTheAccountsPointsAndFollowsThemWhileEnabled) {
    struct Case {
        bool formatted;
        const char* drawn;
    };
    for (const Case& c : {Case{true, "1.5K"}, Case{false, "1500"}}) {
        SCOPED_TRACE(c.drawn);
        // Each pass goes back to 20 points, so the first text is the same in both formats.
        manager->SetPoints(20);
        Virelo::MirtUIPanelScript* panel = Panel(c.formatted);
        EXPECT_EQ(panel->currencyText->text(), "20");
        manager->SetPoints(1500);
        EXPECT_EQ(panel->currencyText->text(), c.drawn);
        panel->SetEnabled(false);
        manager->SetPoints(7);
        EXPECT_EQ(panel->currencyText->text(), c.drawn) << "disabled: not following";
        // No further change follows, so the 7 must be drawn by the enabling itself.
        panel->SetEnabled(true);
        EXPECT_EQ(panel->currencyText->text(), "7");
        Engine::GameObject::Destroy(panel->gameObject());
        Step();
    }
}

TEST_F(MirtUIPanelScriptTest, ALoggedOutPlayerHasNoTokens) {
    manager->SetPoints(300);
    // The points are set before signing out, so a panel that read the last known value would show
    // 300.
    manager->SignOut();
    Virelo::MirtUIPanelScript* panel = Panel(true);
    EXPECT_EQ(panel->currencyText->text(), "0");
}

}  // namespace
}  // namespace AccountTest
