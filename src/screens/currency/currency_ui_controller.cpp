/*
 * Keeps one panel per currency type in shown_, whether it is a static panel of the scene or one
 * taken from the pool. Init fills the map and subscribes to the currencies; from then on each
 * change redraws a panel, makes a missing one or starts the countdown that hides an empty one. The
 * map doesn't own its panels, so an entry has to go when its panel starts to hide. Types in
 * hidden_ get no new panel from ShowPanel.
 */
#include "screens/currency/currency_ui_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "framework/currency/currency_controller.h"
#include "framework/extensions/core_extensions.h"
#include "framework/pool/pool_manager.h"

namespace Virelo {

void CurrencyUIController::Init(const std::vector<Currency*>& currencies) {
    Engine::RectTransform* container = parentTrasnform.Get();
    // A second Init keeps the first pool: its name is registered once.
    if (pool_ == nullptr)
        pool_ = std::make_unique<Pool>(
            panelObject, "CurrencyUI_" + panelObject,
            container != nullptr ? static_cast<Engine::Transform*>(container) : nullptr);
    // Static panels go in first, so the loop below finds their types taken and makes no second
    // panel for them.
    for (const StaticCurrencyUI& entry : staticPanels) {
        CurrencyUI* panel = entry.currencyPanel.Get();
        if (panel == nullptr) continue;
        panel->Init(CurrencyController::GetCurrency(entry.currencyType));
        panel->Show();
        shown_[entry.currencyType] = panel;
    }
    for (Currency* currency : currencies) {
        if (currency == nullptr) continue;
        const bool wanted = currency->Data().displayAlways || currency->Amount() > 0;
        if (!HasPanel(currency->GetCurrencyType()) && wanted) {
            if (CurrencyUI* panel = MakePanel(*currency)) shown_[currency->GetCurrencyType()] = panel;
        }
        // A currency without a panel is followed too: when it rises from 0, the handler finds no
        // entry and has ShowPanel make one.
        changed_.push_back(currency->OnCurrencyChanged().Subscribe(
            [this](const Currency& changed, int difference) { OnCurrencyChanged(changed, difference); }));
    }
}

// Takes an object from the pool and prepares it as the last panel of the column, or returns null
// when there is no pool, object or CurrencyUI on it. The caller records the result in shown_.
CurrencyUI* CurrencyUIController::MakePanel(Currency& currency) {
    if (pool_ == nullptr) return nullptr;
    Engine::GameObject* object = pool_->GetObject();
    if (object == nullptr) return nullptr;
    auto* panel = object->GetComponent<CurrencyUI>();
    if (panel == nullptr) return nullptr;
    if (Engine::RectTransform* container = parentTrasnform.Get()) object->transform()->SetParent(container);
    // Comes after SetParent, because the local values are relative to the new parent.
    CoreExtensions::ResetLocal(*object->transform());
    object->transform()->SetAsLastSibling();
    object->SetActive(true);
    // Init has to run before Show: it finds the canvas group and sets its alpha to 0, where the
    // fade begins.
    panel->Init(currency);
    panel->Show();
    return panel;
}

CurrencyUI* CurrencyUIController::ShowPanel(CurrencyType type) {
    if (auto found = shown_.find(type); found != shown_.end()) {
        CurrencyUI* panel = found->second;
        // A panel that can hide may be waiting out its delay or be part way through a fade, so
        // both are stopped and it is made opaque at once.
        if (!CurrencyController::GetCurrency(type).Data().displayAlways) {
            panel->CancelHide();
            panel->ShowImmediately();
        }
        panel->Redraw();
        return panel;
    }
    // Checked only after shown_, so a hidden type that still has its panel gets it back, and only
    // the making of a new one is refused.
    if (std::find(hidden_.begin(), hidden_.end(), type) != hidden_.end()) return nullptr;
    CurrencyUI* panel = MakePanel(CurrencyController::GetCurrency(type));
    if (panel != nullptr) shown_[type] = panel;
    return panel;
}

void CurrencyUIController::OnCurrencyChanged(const Currency& currency, int difference) {
    static_cast<void>(difference);
    const CurrencyType type = currency.GetCurrencyType();
    auto found = shown_.find(type);
    if (found == shown_.end()) {
        ShowPanel(type);
        return;
    }
    CurrencyUI* panel = found->second;
    panel->Redraw();
    // If an amount falls to 0 and rises to 10 three seconds later, the pending hide is dropped
    // here and the panel stays.
    if (currency.Amount() != 0) {
        panel->CancelHide();
        return;
    }
    if (currency.Data().displayAlways) return;
    // The entry goes when the fade begins, so a change after that finds none and leads to another
    // panel instead of the one folding away.
    panel->HideAfter(kHideDelay, [this, type] { shown_.erase(type); });
}

void CurrencyUIController::HidePanel(CurrencyType type) {
    if (std::find(hidden_.begin(), hidden_.end(), type) == hidden_.end()) hidden_.push_back(type);
    auto found = shown_.find(type);
    if (found == shown_.end() || CurrencyController::GetCurrency(type).Data().displayAlways) return;
    // Hide comes before the erase, which invalidates the iterator.
    found->second->Hide();
    shown_.erase(found);
}

bool CurrencyUIController::HasPanel(CurrencyType type) const {
    return shown_.contains(type);
}

void CurrencyUIController::ShowPanelsWithAmount() {
    for (const Currency& currency : CurrencyController::Currencies()) {
        if (currency.Amount() > 0) ShowPanel(currency.GetCurrencyType());
    }
}

void CurrencyUIController::OnDestroy() {
    // The handlers capture this, so they are removed before the state they use is torn down.
    CurrencyController::UnsubscribeAll(changed_);
    shown_.clear();
    // DestroyPool gets a plain pointer, so the pool object must live until the reset below.
    if (pool_ != nullptr) PoolManager::DestroyPool(pool_.get());
    pool_.reset();
}

}  // namespace Virelo
