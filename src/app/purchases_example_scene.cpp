/*
 * Builds a canvas that lists the store's products from top to bottom and gives the space left
 * under them to a log. BuildPurchasesExampleScene walks the products of the purchase settings and
 * calls BuildItemPanel for each, moving down one pitch at a time; the final position then decides
 * where the log begins. The panels and the log are handed to the scripts through their fields.
 * Prices start out empty and are filled by a callback when the store reports that it is ready.
 */
#include "app/purchases_example_scene.h"

#include "app/example_scene_parts.h"
#include "app/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "monetization/iap/iap_manager.h"
#include "monetization/products/product_type.h"
#include "monetization/settings/monetization.h"
#include "screens/examples/iap_example_script.h"
#include "screens/examples/item_panel_script.h"

namespace Virelo {
namespace {

using Engine::GameObject;
using ExampleSceneParts::kTop;

constexpr Engine::Color kPanelColour{0.18f, 0.22f, 0.34f, 1.0f};
constexpr Engine::Color kPurchasedColour{0.45f, 0.90f, 0.45f, 1.0f};
constexpr glm::vec2 kPanelSize{1000.0f, 190.0f};
// From one panel's centre to the next: with panels 190 high, this leaves a gap of 20.
constexpr float kPanelPitch = 210.0f;
constexpr float kFirstPanelY = -120.0f;  // from the top of the items, kItemsTop under the safe panel's
constexpr float kItemsTop = 200.0f;

Engine::Text* PanelText(const char* name, GameObject* panel, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, const std::string& text, int fontSize,
                        Engine::HorizontalAlignment alignment) {
    Engine::Text* label =
        UiParts::Label(UiParts::Placed(name, panel, anchor, position, size), text, fontSize);
    label->SetAlignment(alignment, Engine::VerticalAlignment::Middle);
    return label;
}

ItemPanelScript* BuildItemPanel(GameObject* parent, const IAPItem& item, float y) {
    const std::string name(ProductKeyTypeName(item.ProductKey()));
    Engine::RectTransform* rect = UiParts::Placed("Item " + name, parent, kTop, {0.0f, y}, kPanelSize);
    GameObject* panel = rect->gameObject();
    auto* background = panel->AddComponent<Engine::Image>();
    background->color = kPanelColour;
    // The background is only decoration, so it is kept out of pointer hits.
    background->raycastTarget = false;

    auto* script = panel->AddComponent<ItemPanelScript>();
    script->SetKey(item.ProductKey());
    constexpr glm::vec2 kLeft{0.0f, 0.5f};
    script->nameText = PanelText("Name", panel, kLeft, {210.0f, 35.0f}, {380.0f, 70.0f}, name, 50,
                                 Engine::HorizontalAlignment::Left);
    script->typeText =
        PanelText("Type", panel, kLeft, {210.0f, -40.0f}, {380.0f, 56.0f},
                  std::string(ProductTypeName(item.Type())), 34, Engine::HorizontalAlignment::Left);
    script->priceText = PanelText("Price", panel, {0.5f, 0.5f}, {110.0f, 35.0f}, {260.0f, 70.0f}, "", 44,
                                  Engine::HorizontalAlignment::Centre);
    script->purchasedText = PanelText("Purchased", panel, {0.5f, 0.5f}, {110.0f, -40.0f}, {260.0f, 56.0f},
                                      "Purchased", 36, Engine::HorizontalAlignment::Centre);
    script->purchasedText->color = kPurchasedColour;
    script->SetPurchased(false);

    Engine::Button* buy =
        UiParts::SpriteButton("Buy", panel, {0.0f, 0.0f}, {230.0f, 120.0f}, "Buy", UiParts::kCalm);
    // The button is made with a placeholder position, then anchored to the middle of the panel's
    // right edge, so its distance from that edge holds if the panel's width changes.
    auto* buyRect = Engine::RectTransform::Of(buy->transform());
    buyRect->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    buyRect->SetAnchoredPosition({-140.0f, 0.0f});
    buy->onClick.AddListener([script] { script->BuyButton(); });

    // Prices come from the store once it is ready.
    Engine::Text* price = script->priceText;
    // The key is copied into the callback because item is only a reference into the settings'
    // list, while the callback may run well after this function has returned.
    IAPManager::SubscribeOnInitialized(
        [price, key = item.ProductKey()] { price->SetText(IAPManager::GetPriceString(key)); }, price);
    return script;
}

}  // namespace

void BuildPurchasesExampleScene() {
    GameObject* canvas = ExampleSceneParts::SceneCanvas("Purchases Example Canvas");
    GameObject* safe = ExampleSceneParts::SafePanel(canvas)->gameObject();
    auto* script = canvas->AddComponent<IAPExampleScript>();
    ExampleSceneParts::Caption("Heading", safe, -110.0f, {1000.0f, 120.0f}, "Purchases", 80);

    Engine::RectTransform* items = UiParts::Rect("Items", safe);
    items->Stretch();
    items->SetOffsetMax({0.0f, -kItemsTop});
    script->itemsParent = items;
    const IAPSettings* settings = Monetization::GetIAPSettings();
    if (settings == nullptr)
        Engine::Debug::LogWarning("[IAP Example] No purchase settings: no products to show");
    // A named empty list for storeItems to refer to when there are no settings; it has to live as
    // long as the loop below uses it.
    const std::vector<IAPItem> noItems;
    const std::vector<IAPItem>& storeItems = settings != nullptr ? settings->StoreItems() : noItems;
    float y = kFirstPanelY;
    for (const IAPItem& item : storeItems) {
        ItemPanelScript* panel = BuildItemPanel(items->gameObject(), item, y);
        // The first panel doubles as the script's template, so this stays null when there are no
        // products.
        if (script->itemTemplate == nullptr) script->itemTemplate = panel->gameObject();
        y -= kPanelPitch;
    }

    Engine::RectTransform* lines = UiParts::Rect("Log Text", safe);
    lines->Stretch();
    lines->SetOffsetMin({50.0f, 120.0f});
    // After the loop y is one pitch below the last panel, so a pitch is added back and half a
    // panel's height taken off to reach its lower edge. With two products y ends at -540, giving
    // -200 - 540 + 210 - 95 = -625, and the log starts 30 lower at -655. With none it starts at
    // -235.
    const float lastPanelBottom = -kItemsTop + y + kPanelPitch - kPanelSize.y * 0.5f;
    lines->SetOffsetMax({-50.0f, lastPanelBottom - 30.0f});
    script->logText = ExampleSceneParts::LogLines(lines);
}

}  // namespace Virelo
