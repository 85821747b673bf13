/*
 * Builds the bar in code as a child of the model: a canvas in world space, the behaviour that
 * drives it and three stretched image layers. Add makes the holder and its canvas first, then the
 * behaviour, then the layers, and hands the behaviour to the health last, once its fields are set.
 */
#include "app/healthbar_parts.h"

#include <glm/vec2.hpp>

#include "app/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/characters/healthbar_behaviour.h"

namespace Virelo {
namespace {

constexpr float kScale = 0.01f;  // world units per canvas unit: the bar is 0.9 wide, 0.14 high
constexpr glm::vec2 kSize{90.0f, 14.0f};
constexpr float kBorder = 2.0f;
constexpr Engine::Color kBack{0.08f, 0.08f, 0.10f, 0.85f};
constexpr Engine::Color kMask{1.0f, 0.92f, 0.85f, 1.0f};

// A filled layer is inset by the border on all four sides, so on the 90 x 14 canvas it covers 86 x
// 10 and the back shows round it as a frame.
Engine::Image* Layer(Engine::RectTransform* parent, const char* name, Engine::Color colour, bool filled) {
    Engine::RectTransform* rect = UiParts::Rect(name, parent->gameObject());
    rect->Stretch();
    if (filled) {
        rect->SetOffsetMin({kBorder, kBorder});
        rect->SetOffsetMax({-kBorder, -kBorder});
    }
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->color = colour;
    image->raycastTarget = false;
    if (filled) image->type = Engine::ImageType::Filled;
    return image;
}

}  // namespace

void HealthbarParts::Add(Engine::GameObject* root, HealthBehavior& health, float modelTop) {
    Engine::RectTransform* rect = UiParts::Rect("Healthbar", root);
    Engine::GameObject* holder = rect->gameObject();
    auto* canvas = holder->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::RenderMode::WorldSpace;
    rect->SetSizeDelta(kSize);
    rect->SetLocalScale(glm::vec3(kScale));
    auto* bar = holder->AddComponent<HealthbarBehaviour>();
    // With a modelTop of 1.8 the offset is 2.15 up; the behaviour and the starting position share
    // this one value.
    bar->healthbarOffset = Offset(modelTop);
    rect->SetLocalPosition(bar->healthbarOffset);
    bar->healthBarTransform = Engine::Ref<Engine::Transform>(holder, rect);
    bar->healthBarCanvasGroup = holder->AddComponent<Engine::CanvasGroup>();
    // The bar starts fully transparent, and nothing in this function raises the alpha.
    bar->healthBarCanvasGroup->alpha = 0.0f;
    Layer(rect, "Back", kBack, false);
    bar->maskFillImage = Layer(rect, "Mask", kMask, true);
    // The colour is read from the behaviour, which therefore has to exist before this layer.
    bar->healthFillImage = Layer(rect, "Fill", bar->standartHealthbarColor, true);
    health.healthbar = bar;
}

}  // namespace Virelo
