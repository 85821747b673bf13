// What the store's redeem and transfer widgets share about their amount panels: a check's outcome shown on
// the panel (its error text, the confirm button and the field's tint), the processing state of the panel's
// inputs, the account a request is made for, and null-safe setters for the optional references.
#pragma once

#include <string>

#include "engine/math/color.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace Virelo::AmountPanel {

inline constexpr Engine::Color kInvalidFieldTint{1.0f, 0.8f, 0.8f, 1.0f};
inline constexpr const char* kProcessingCaption = "PROCESSING...";
inline constexpr const char* kNoAccountWarning = "NetworkManager not initialized or user not logged in";

void SetShown(Engine::GameObject* object, bool shown);
void SetText(Engine::Text* text, const std::string& value);
void SetInteractable(Engine::Button* button, bool interactable);
// The text under the button (its caption).
void SetCaption(Engine::Button* button, const std::string& caption);
// The text set and shown.
void ShowMessage(Engine::Text* errorText, const std::string& message);
// The text emptied and hidden.
void ClearMessage(Engine::Text* errorText);
// A check's problem on the panel (empty: the amount is valid): the error text, the confirm button
// interactable only when valid, the field's image white when valid and reddened otherwise.
void ShowCheck(const std::string& problem, Engine::Text* errorText, Engine::Button* confirm,
               Engine::InputField* field);
// While a request runs the panel's inputs are off and the confirm button says so.
void SetProcessing(bool on, const char* idleCaption, Engine::Button* confirm, Engine::Button* cancel,
                   Engine::InputField* field);
// The logged-in player's account id; empty, with the warning, when nobody is logged in.
std::string AccountIdOrWarn();
void PlayButtonSound();
// A flag as the widgets' log lines write it.
const char* FlagText(bool value);

}  // namespace Virelo::AmountPanel
