/*
 * Turns the stored level index into the caption text and keeps it current through three event
 * subscriptions. These last from OnEnable to OnDisable, while the registry entry lasts from Awake
 * to OnDestroy, so a disabled caption can still be found and refreshed. Refresh reads the save
 * anew on each call.
 */
#include "screens/widgets/ui_level_number_text.h"

#include <fmt/format.h>

#include "engine/log/debug.h"
#include "framework/save/save_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_numbers.h"
#include "gameplay/progress/level_number_save.h"
#include "gameplay/progress/save_data_controller.h"
#include "screens/widgets/component_registry.h"

namespace Virelo {

void UILevelNumberText::Awake() {
    levelText_ = GetComponent<Engine::Text>();
    ComponentRegistry<UILevelNumberText>::Add(this);
}

void UILevelNumberText::OnDestroy() {
    ComponentRegistry<UILevelNumberText>::Remove(this);
}

// With no text component, no loaded save or no save object, the caption keeps the text it had
// until a later call succeeds.
void UILevelNumberText::Refresh() {
    Engine::Text* text = levelText_.Get();
    if (text == nullptr || !SaveController::IsSaveLoaded()) return;
    const std::shared_ptr<LevelNumberSave> save =
        SaveController::GetSaveObject<LevelNumberSave>(LevelNumberSave::kSaveKey);
    if (save == nullptr) return;
    const int stored = save->LevelNumber();
    const int shown = LevelNumbers::NumberOf(stored);
    text->SetText(fmt::format("LEVEL {0}", shown));
    Engine::Debug::Logf("[UILevelNumberText] Displaying level: {0} (save: {1})", shown, stored);
}

void UILevelNumberText::OnEnable() {
    levelChanged_ = GameController::OnLevelChanged().Subscribe([this] { Refresh(); });
    // The number in the event goes only to the log; the caption is rebuilt from the save.
    serverLevel_ = SaveDataController::OnLevelNumberChanged().Subscribe([this](int levelNumber) {
        Engine::Debug::Logf("[UILevelNumberText] Server level update received: {0}", levelNumber);
        Refresh();
    });
    serverLoaded_ = SaveDataController::OnServerDataLoaded().Subscribe([this] {
        Engine::Debug::Log("[UILevelNumberText] All server data loaded, refreshing level text");
        Refresh();
    });
}

void UILevelNumberText::OnDisable() {
    levelChanged_.Reset();
    serverLevel_.Reset();
    serverLoaded_.Reset();
}

// Built on first use. Without a scaling object the result stays empty, and Show and Hide just
// switch the text on and off.
std::optional<UIScaleAnimation>& UILevelNumberText::Scalable() {
    if (!scalable_.has_value() && !uIScalableObject.IsNull()) scalable_.emplace(uIScalableObject.Get());
    return scalable_;
}

void UILevelNumberText::Show(bool immediately) {
    if (Engine::Text* text = levelText_.Get()) text->SetEnabled(true);
    if (auto& scalable = Scalable()) scalable->Show(kScaleMultiplier, kScaleDuration, 0.0f, immediately);
}

void UILevelNumberText::Hide(bool immediately) {
    // The text is switched off before the scale animation is even asked to hide.
    if (Engine::Text* text = levelText_.Get()) text->SetEnabled(false);
    if (auto& scalable = Scalable()) scalable->Hide(kScaleMultiplier, kScaleDuration, 0.0f, immediately);
}

}  // namespace Virelo
