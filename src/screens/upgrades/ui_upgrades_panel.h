// The upgrades panel of the main menu: one row per upgrade type, in the authored order, copied from the
// row template under the rows' parent. The menu calls Init once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "framework/upgrades/upgrade_type.h"

namespace Virelo {

class UIUpgradeItem;

class UIUpgradesPanel : public Engine::Component {
    ENGINE_COMPONENT(UIUpgradesPanel, "Virelo.UIUpgradesPanel")
public:
    std::vector<Upgrades::UpgradeType> upgrades;
    Engine::Ref<Engine::RectTransform> upgradeItemsParent;
    std::string upgradeItemPrefab;  // a template carrying a UIUpgradeItem

    void Init();

    const std::vector<Engine::Ref<UIUpgradeItem>>& items() const { return items_; }

private:
    std::vector<Engine::Ref<UIUpgradeItem>> items_;
};

}  // namespace Virelo
