// Laid out on the 1080 x 1920 reference screen: the toast is a dark rounded panel near the bottom with
// white text (the text takes the tap that dismisses it); the loading panel is a dim cover over everything
// with a spinning icon and a status line under it. Both start hidden, so a copy that stays inert shows
// nothing.
#include "app/system_messages_template.h"

#include <string>

#include "engine/core/template_library.h"
#include "engine/text/text_alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/system_message/system_message.h"

namespace Virelo {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

constexpr int kOverlaySortingOrder = 1100;  // over the pages and the loading screen
constexpr Engine::Color kCover{0.0f, 0.0f, 0.0f, 0.65f};

RectTransform* MakeRect(const char* name, GameObject* parent) {
    GameObject* object = GameObject::CreateWithTransform<RectTransform>(name, parent->transform());
    return static_cast<RectTransform*>(object->transform());
}

Engine::Text* MakeLabel(RectTransform* rect, int fontSize, bool catchesTaps) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetWrap(true);
    text->SetAlignment(Engine::HorizontalAlignment::Centre, Engine::VerticalAlignment::Middle);
    text->color = Engine::Color::White;
    text->raycastTarget = catchesTaps;
    return text;
}

void BuildToast(GameObject* root, SystemMessage& messages) {
    RectTransform* panel = MakeRect("Message Panel", root);
    panel->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    panel->SetPivot({0.5f, 0.0f});
    panel->SetSizeDelta({920.0f, 230.0f});  // three lines: a reason may name a long path
    panel->SetAnchoredPosition({0.0f, 220.0f});
    auto* background = panel->gameObject()->AddComponent<Engine::Image>();
    background->sprite = "panel_toast";
    background->raycastTarget = false;
    panel->gameObject()->SetActive(false);

    RectTransform* label = MakeRect("Message Text", panel->gameObject());
    label->Stretch();
    label->SetOffsetMin({40.0f, 20.0f});
    label->SetOffsetMax({-40.0f, -20.0f});
    messages.messagePanelRectTransform = panel;
    messages.messageText = MakeLabel(label, 46, true);
}

void BuildLoadingPanel(GameObject* root, SystemMessage& messages) {
    RectTransform* panel = MakeRect("Loading Panel", root);
    panel->Stretch();
    auto* cover = panel->gameObject()->AddComponent<Engine::Image>();
    cover->color = kCover;  // catches every tap while loading
    panel->gameObject()->SetActive(false);

    RectTransform* icon = MakeRect("Loading Icon", panel->gameObject());
    icon->SetSizeDelta({180.0f, 180.0f});
    icon->SetAnchoredPosition({0.0f, 60.0f});
    auto* picture = icon->gameObject()->AddComponent<Engine::Image>();
    picture->sprite = "icon_loading";
    picture->raycastTarget = false;

    RectTransform* status = MakeRect("Loading Status", panel->gameObject());
    status->SetSizeDelta({900.0f, 100.0f});
    status->SetAnchoredPosition({0.0f, -120.0f});
    messages.loadingPanelObject = panel->gameObject();
    messages.loadingIconRectTransform = icon;
    messages.loadingStatusText = MakeLabel(status, 48, false);
}

void BuildSystemMessages(GameObject* root) {
    static_cast<RectTransform*>(root->transform())->Stretch();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = kOverlaySortingOrder;
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->scaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* messages = root->AddComponent<SystemMessage>();
    BuildToast(root, *messages);
    BuildLoadingPanel(root, *messages);
}

}  // namespace

void RegisterSystemMessagesTemplate() {
    if (Engine::TemplateLibrary::Has(kSystemMessagesTemplate)) return;
    Engine::TemplateLibrary::Register<Engine::RectTransform>(std::string(kSystemMessagesTemplate),
                                                             BuildSystemMessages);
}

}  // namespace Virelo
