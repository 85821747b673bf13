// One row of the upgrades panel: the upgrade's title, its current value, the current stage's icon, the next
// stage's price in the paying currency (or "MAX"), and the buy button. The row redraws every frame, so the
// price, the affordability and the lock of a pending server purchase are always current; the button is
// usable only when the balance covers the price and no server purchase is pending, and its background shows
// affordability alone. A guest buys locally; a logged-in player buys on the server, or locally with a
// progress save while the server has no upgrade endpoint. At the last stage the row stops listening until
// Refresh binds it again (after a reset). Every live row is in ComponentRegistry<UIUpgradeItem>.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/upgrades/upgrade_type.h"

namespace Virelo {

class FloatUpgrade;

class UIUpgradeItem : public Engine::Component {
    ENGINE_COMPONENT(UIUpgradeItem, "Virelo.UIUpgradeItem")
public:
    static constexpr const char* kMaxText = "MAX";
    static constexpr float kMessageSeconds = 2.5f;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Text> costText;
    Engine::Ref<Engine::Image> upgradeIcon;
    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::Button> upgradeButton;
    std::string interactableButtonSprite;
    std::string disabledButtonSprite;

    void Init(Upgrades::UpgradeType type);
    // Activates the row and binds it again (each subscription held once), then redraws.
    void Refresh();
    void Redraw();
    void OnBuyClicked();

    // round-half-to-even(value x 100) / 100 in single precision, in the shortest float form.
    static std::string FormatValue(float value);

    const std::shared_ptr<FloatUpgrade>& Upgrade() const { return upgrade_; }
    Upgrades::UpgradeType upgradeType() const { return upgradeType_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();
    void OnUpgraded();
    void OnPurchaseAnswered(bool ok, const std::optional<std::string>& message);
    // Spends the price and levels up; with the save, the progress goes to the server afterwards.
    void LocalBuy(bool withProgressSave);
    bool HasNextStage() const;

    std::shared_ptr<FloatUpgrade> upgrade_;
    Upgrades::UpgradeType upgradeType_ = Upgrades::UpgradeType::None;
    Engine::Subscription upgraded_;
    Engine::Subscription buyClicked_;
    std::vector<Engine::Subscription> currencyChanged_;
    // What the texts show, so the per-frame redraw formats only on a change.
    std::optional<float> shownValue_;
    std::optional<int> shownPrice_;
};

}  // namespace Virelo
