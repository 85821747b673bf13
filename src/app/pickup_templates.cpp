// Each pickup is its currency's icon standing upright on the road, half a unit across, so coins and cash
// tell apart at a glance.
#include "app/pickup_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/render/sprite_renderer.h"

namespace Virelo {
namespace {

constexpr float kPickupSize = 0.5f;

void RegisterPickup(std::string_view name, const char* icon) {
    if (Engine::TemplateLibrary::Has(name)) return;
    Engine::TemplateLibrary::Register(std::string(name), [icon](Engine::GameObject* root) {
        root->AddComponent<Engine::SpriteRenderer>(icon, glm::vec2(kPickupSize));
    });
}

}  // namespace

void RegisterPickupTemplates() {
    RegisterPickup(kMoneyPickupTemplate, "icon_coin");
    RegisterPickup(kRewardPointsPickupTemplate, "icon_cash");
}

}  // namespace Virelo
