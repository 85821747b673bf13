// The stand-in backend behind a certificate the game does not trust: one made by another self-made CA,
// or none the system bundle knows. Every call is refused before a byte of it reaches the server, and ends
// on the connection-error path with its usual text; nothing is charged.
#include <gtest/gtest.h>

#include <string>

#include "account/faults/fault_matrix_test.h"
#include "account/network/network_manager.h"
#include "account/session/auth_session.h"
#include "account/shop/shop_outcomes.h"
#include "account/shop/token_shop_manager.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace AccountTest {

class TrustHost : public Engine::Component {
    ENGINE_COMPONENT(TrustHost, "AccountTest.TrustHost")
};

namespace {

using Virelo::TokenShopManager;

// A self-signed CA of our fixtures, not the one the stand-in made for itself.
std::string OtherCa() {
    return std::string(KESTRUN_FIXTURES_DIR) + "/tls/other-cert.pem";
}

class TlsTrustTest : public FaultMatrixTest {};

TEST_F(TlsTrustTest, ALoginToAnUntrustedServerFailsAsANetworkErrorAndSendsNothing) {
    for (const std::string& trusted : {OtherCa(), std::string()}) {
        SCOPED_TRACE(trusted.empty() ? "the system bundle" : trusted);
        events.clear();
        server->ClearRequests();
        Engine::PlatformServices::UseRealHttpInFakes(trusted);
        manager->Login(userName, kSecretKey);
        ASSERT_TRUE(Settle([this] { return !EventsStartingWith("failed:").empty(); }));
        EXPECT_EQ(EventsStartingWith("failed:"),
                  std::vector<std::string>{"failed:Network error. Please check your connection."});
        EXPECT_FALSE(manager->IsLoggedIn());
        EXPECT_FALSE(Virelo::AuthSession::HasToken());
        EXPECT_TRUE(server->Requests().empty()) << "the handshake fails before any request is read";
    }
}

// The server's certificate changes under a running session (a stand-in with another CA in its place):
// the purchase says the secure connection failed and the tokens stay.
TEST_F(TlsTrustTest, APurchaseAfterTheCertificateChangedIsRefusedAsASecureConnectionFailure) {
    server->SetTokenAmount(playerId, 500);
    LogInReady({});
    ASSERT_FALSE(HasFatalFailure());
    auto* host = Engine::GameObject::Create("Store")->AddComponent<TrustHost>();
    TokenShopManager::Init(host);
    ASSERT_TRUE(Settle([] { return TokenShopManager::IsInitialized(); }));
    ShopOutcomes outcomes;
    outcomes.Follow();
    server->ClearRequests();

    Engine::PlatformServices::UseRealHttpInFakes(OtherCa());
    TokenShopManager::Purchase(Virelo::ProductKeyType::GoldSmall, playerId);
    ASSERT_TRUE(Settle([&] { return !outcomes.list.empty(); }));
    EXPECT_EQ(outcomes.list,
              std::vector<std::string>{
                  "failed:Secure connection failed. Please check your internet connection and try "
                  "again."});
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_EQ(server->TokenAmount(playerId), 500);
    EXPECT_EQ(manager->Points(), 500);
}

}  // namespace
}  // namespace AccountTest
