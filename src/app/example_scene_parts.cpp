/*
 * Builds the shared pieces of the example scenes out of UiParts rectangles. SceneCanvas comes
 * first, since the other pieces go under it: SafePanel takes the canvas, Caption and ButtonRow
 * take a parent object, and LogLines turns an existing rectangle into a text. No state is kept
 * between calls; callers wire the pieces together through the returned pointers.
 */
#include "app/example_scene_parts.h"

#include "app/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Virelo::ExampleSceneParts {
namespace {

constexpr Engine::Color kBackground{0.09f, 0.11f, 0.18f, 1.0f};
constexpr glm::vec2 kButtonSize{310.0f, 130.0f};
// Measured between button centres: 340 less the 310 width leaves a gap of 30, and three buttons
// span 990 of the 1080 reference width.
constexpr float kButtonSpacing = 340.0f;

}  // namespace

Engine::GameObject* SceneCanvas(const std::string& name) {
    Engine::RectTransform* rect = UiParts::Rect(name, nullptr);
    rect->Stretch();
    Engine::GameObject* canvas = rect->gameObject();
    canvas->AddComponent<Engine::Canvas>();
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->scaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    canvas->AddComponent<Engine::GraphicRaycaster>();
    Engine::RectTransform* background = UiParts::Rect("Background", canvas);
    background->Stretch();
    auto* image = background->gameObject()->AddComponent<Engine::Image>();
    image->color = kBackground;
    return canvas;
}

Engine::RectTransform* SafePanel(Engine::GameObject* canvas) {
    Engine::RectTransform* rect = UiParts::Rect("Safe Area", canvas);
    rect->Stretch();
    return rect;
}

Engine::Text* Caption(const std::string& name, Engine::GameObject* parent, float y, glm::vec2 size,
                      const std::string& text, int fontSize) {
    return UiParts::Label(UiParts::Placed(name, parent, kTop, {0.0f, y}, size), text, fontSize);
}

Engine::Text* LogLines(Engine::RectTransform* rect) {
    Engine::Text* text = UiParts::PlainLabel(rect->gameObject(), 30);
    // These calls come after PlainLabel so that they override whatever style it has set.
    text->SetBold(false);
    text->SetWrap(true);
    text->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Top);
    return text;
}

std::array<Engine::Button*, 3> ButtonRow(Engine::GameObject* row, float y,
                                         const std::array<ButtonSpec, 3>& buttons) {
    std::array<Engine::Button*, 3> made{};
    for (size_t index = 0; index < buttons.size(); ++index) {
        // Centres the row on its middle button: indices 0, 1 and 2 give x = -340, 0 and 340.
        const float x = (static_cast<float>(index) - 1.0f) * kButtonSpacing;
        made[index] = UiParts::SpriteButton(buttons[index].caption, row, {x, y}, kButtonSize,
                                            buttons[index].caption, UiParts::kCalm);
        // Calling an empty std::function throws, so a button without an action gets no listener.
        // It is still made and returned in its place, and the caller can add a listener later.
        if (buttons[index].action) made[index]->onClick.AddListener(buttons[index].action);
    }
    return made;
}

}  // namespace Virelo::ExampleSceneParts
