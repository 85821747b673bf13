/*
 * Registers the templates that later start-up steps rely on, then builds the start-up object and a
 * separate loading canvas. BuildStartupScene is the entry point: it hands the shared settings and
 * the event system to the Initializer. BuildLoadingScreen makes its canvas, background and label
 * first and then wires them into LoadingGraphics.
 */
#include "app/startup_scene.h"

#include "app/particle_templates.h"
#include "app/pickup_templates.h"
#include "app/system_messages_template.h"
#include "engine/core/game_object.h"
#include "engine/text/text_alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/loading/loading_graphics.h"
#include "framework/startup/initializer.h"

namespace Virelo {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

constexpr int kLoadingScreenSortingOrder = 1000;  // over every page while it shows
constexpr Engine::Color kBackground{0.09f, 0.11f, 0.18f, 1.0f};

// A null parent is passed on as a null transform, which is how the loading screen is made outside
// the start-up object.
GameObject* MakeRect(const char* name, GameObject* parent) {
    return GameObject::CreateWithTransform<RectTransform>(name,
                                                          parent != nullptr ? parent->transform() : nullptr);
}

void BuildLoadingScreen() {
    GameObject* screen = MakeRect("Loading Screen", nullptr);
    auto* canvas = screen->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = kLoadingScreenSortingOrder;
    auto* scaler = screen->AddComponent<Engine::CanvasScaler>();
    scaler->scaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    // Sizes below are in units of this reference resolution, not in device pixels, so the label's
    // 900 x 120 scales with the screen.
    scaler->referenceResolution = {1080.0f, 1920.0f};
    screen->AddComponent<Engine::GraphicRaycaster>();  // the loading screen takes every tap

    GameObject* background = MakeRect("Background", screen);
    static_cast<RectTransform*>(background->transform())->Stretch();
    auto* image = background->AddComponent<Engine::Image>();
    image->color = kBackground;

    GameObject* label = MakeRect("Loading Text", screen);
    static_cast<RectTransform*>(label->transform())->SetSizeDelta({900.0f, 120.0f});
    auto* text = label->AddComponent<Engine::Text>();
    text->SetFontSize(64);
    text->SetBold(true);
    text->SetAlignment(Engine::HorizontalAlignment::Centre, Engine::VerticalAlignment::Middle);
    // Taps pass through the label to the background image, which leaves its own raycastTarget at
    // the default and so catches them.
    text->raycastTarget = false;

    // Added after the text, image and scaler exist, because it takes a pointer to each of them.
    auto* graphics = screen->AddComponent<LoadingGraphics>();
    graphics->loadingText = text;
    graphics->backgroundImage = image;
    graphics->canvasScaler = scaler;
}

}  // namespace

void BuildStartupScene(const std::shared_ptr<ProjectInitSettings>& settings) {
    RegisterSystemMessagesTemplate();  // before the Initializer's module copies it
    RegisterPickupTemplates();         // before the currencies make their drop pools
    RegisterParticleTemplates();       // before the game scene's particles controller makes its pools
    GameObject* root = GameObject::Create("Initializer");
    // The settings and the event system are assigned after AddComponent returns, so nothing the
    // Initializer runs while being added can count on them.
    auto* initializer = root->AddComponent<Initializer>();
    initializer->initSettings = settings;
    GameObject* events = GameObject::Create("EventSystem", root->transform());
    initializer->eventSystem = events->AddComponent<Engine::EventSystem>();
    BuildLoadingScreen();
}

}  // namespace Virelo
