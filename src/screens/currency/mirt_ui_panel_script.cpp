/*
 * Writes the account's points to a label, read from the network manager on a refresh and taken
 * from the event on a change. The subscription lasts from enable to disable.
 */
#include "screens/currency/mirt_ui_panel_script.h"

#include <string>

#include "account/network/network_manager.h"
#include "framework/currency/currency_helper.h"
#include "gameplay/flow/game_events.h"

namespace Virelo {

void MirtUIPanelScript::Refresh() {
    const NetworkManager* network = NetworkManager::Instance();
    Draw(network != nullptr && network->IsLoggedIn() ? network->Points() : 0);
}

void MirtUIPanelScript::Draw(int points) {
    Engine::Text* text = currencyText.Get();
    if (text == nullptr) return;
    text->SetText(useFormattedAmount ? CurrencyHelper::FormatAmount(points) : std::to_string(points));
}

void MirtUIPanelScript::Start() {
    Refresh();
}

void MirtUIPanelScript::OnEnable() {
    pointsChanged_ = GameEvents::OnPointsChanged().Subscribe([this](int points) { Draw(points); });
    // Points that changed while the panel was disabled raised no handler here, so the balance is
    // read afresh.
    Refresh();
}

void MirtUIPanelScript::OnDisable() {
    pointsChanged_.Reset();
}

}  // namespace Virelo
