/*
 * Shows the result of a check or the progress of a request on the parts of an amount panel, and
 * finds the account a request is made for. The functions keep no state: a caller passes its own
 * references on each call, and a null one is skipped, so a panel authored without some part still
 * works. ShowCheck and SetProcessing both write the confirm button's interactable flag, so the one
 * that ran last decides it.
 */
#include "screens/store/amount_panel.h"

#include "account/network/network_manager.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "gameplay/flow/game_sounds.h"

namespace Virelo::AmountPanel {

void SetShown(Engine::GameObject* object, bool shown) {
    if (object == nullptr) return;
    object->SetActive(shown);
}

void SetText(Engine::Text* text, const std::string& value) {
    if (text == nullptr) return;
    text->SetText(value);
}

void SetInteractable(Engine::Button* button, bool interactable) {
    if (button == nullptr) return;
    button->interactable = interactable;
}

void SetCaption(Engine::Button* button, const std::string& caption) {
    if (button == nullptr) return;
    // A button with no text under it gives null here, which SetText skips.
    SetText(button->gameObject()->GetComponentInChildren<Engine::Text>(true), caption);
}

void ShowMessage(Engine::Text* errorText, const std::string& message) {
    if (errorText == nullptr) return;
    errorText->SetText(message);
    errorText->gameObject()->SetActive(true);
}

void ClearMessage(Engine::Text* errorText) {
    if (errorText == nullptr) return;
    errorText->SetText("");
    errorText->gameObject()->SetActive(false);
}

void ShowCheck(const std::string& problem, Engine::Text* errorText, Engine::Button* confirm,
               Engine::InputField* field) {
    const bool valid = problem.empty();
    if (valid) {
        ClearMessage(errorText);
    } else {
        ShowMessage(errorText, problem);
    }
    SetInteractable(confirm, valid);
    if (field == nullptr) return;
    // The tint is optional: a field without an Image still has its error text and confirm button
    // updated.
    if (auto* image = field->GetComponent<Engine::Image>())
        image->color = valid ? Engine::Color::White : kInvalidFieldTint;
}

void SetProcessing(bool on, const char* idleCaption, Engine::Button* confirm, Engine::Button* cancel,
                   Engine::InputField* field) {
    SetInteractable(confirm, !on);
    // The idle caption is written back only when `on` is false, and nothing remembers it between
    // calls.
    SetCaption(confirm, on ? kProcessingCaption : idleCaption);
    SetInteractable(cancel, !on);
    if (field != nullptr) field->interactable = !on;
}

std::string AccountIdOrWarn() {
    const NetworkManager* manager = NetworkManager::Instance();
    // An empty id stands for "no account", so a caller has to test it before sending a request.
    if (manager == nullptr || !manager->IsLoggedIn()) {
        Engine::Debug::LogWarning(kNoAccountWarning);
        return {};
    }
    return manager->AccountId();
}

void PlayButtonSound() {
    PlayGameSound(&AudioClips::buttonSound);
}

const char* FlagText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Virelo::AmountPanel
