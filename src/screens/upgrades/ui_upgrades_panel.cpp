/*
 * Builds the rows: each listed type gets a copy of the row template, its transform is reset under
 * the parent, and the item's Init receives the type. A template that yields no row is logged and
 * skipped, so the others still appear.
 */
#include "screens/upgrades/ui_upgrades_panel.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/log/debug.h"
#include "screens/upgrades/ui_upgrade_item.h"

namespace Virelo {

void UIUpgradesPanel::Init() {
    Engine::RectTransform* parent = upgradeItemsParent.Get();
    if (parent == nullptr) {
        Engine::Debug::LogError("[UIUpgradesPanel] The panel has no parent for its rows");
        return;
    }
    for (const Upgrades::UpgradeType type : upgrades) {
        Engine::GameObject* row = Engine::TemplateLibrary::Instantiate(upgradeItemPrefab, parent);
        UIUpgradeItem* item = row != nullptr ? row->GetComponent<UIUpgradeItem>() : nullptr;
        if (item == nullptr) {
            Engine::Debug::LogErrorf("[UIUpgradesPanel] Template \"{}\" gives no upgrade row",
                                     upgradeItemPrefab);
            if (row != nullptr) Engine::GameObject::Destroy(row);
            continue;
        }
        row->transform()->SetLocalPosition(glm::vec3(0.0f));
        row->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        row->transform()->SetLocalScale(glm::vec3(1.0f));
        item->Init(type);
        // Only rows that were built are kept, so an index into items_ can differ from the index
        // into upgrades.
        items_.emplace_back(item);
    }
}

}  // namespace Virelo
