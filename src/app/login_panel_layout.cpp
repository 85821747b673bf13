/*
 * Builds the login screens in code and wires their widgets into one UILoginPanel. Build makes the
 * login form first, then adds the panel component and fills its fields, then lets the other
 * builders add the logout confirmation, the version check and the two menu buttons. The three
 * layers are siblings under the root and stack by sorting order: login at 500, confirmation at
 * 510, version check at 520. The main menu should already be under the root when Build runs, since
 * the menu buttons look for its safe area.
 */
#include "app/login_panel_layout.h"

#include "app/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/text/text_alignment.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/login/ui_login_panel.h"
#include "screens/pages/ui_main_menu.h"
#include "screens/widgets/guest_sign_up_button.h"

namespace Virelo::LoginPanelLayout {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// Anchor for content laid out from the top edge, where a more negative y is further down.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Over the pages (order 0), under the page cover overlay, the loading screen and the system messages.
constexpr int kPanelSortingOrder = 500;
constexpr int kConfirmationSortingOrder = 510;
constexpr int kVersionSortingOrder = 520;
constexpr glm::vec2 kFieldSize{760.0f, 130.0f};
constexpr int kFieldFontSize = 52;
constexpr Engine::Color kFieldColour{0.95f, 0.96f, 0.98f, 1.0f};
constexpr Engine::Color kPlaceholderInk{0.45f, 0.49f, 0.58f, 1.0f};

// A full-screen canvas of its own order under the root, with a dim cover that takes the taps behind it.
GameObject* Layer(const char* name, GameObject* root, int sortingOrder) {
    RectTransform* rect = UiParts::Rect(name, root);
    rect->Stretch();
    auto* canvas = rect->gameObject()->AddComponent<Engine::Canvas>();
    // The layer sorts by its own number and not with the canvas it is nested in.
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    rect->gameObject()->AddComponent<Engine::GraphicRaycaster>();
    // Added before the callers put their frame in the layer, so the cover comes first and the
    // frame after it.
    UiParts::Cover(rect->gameObject());
    return rect->gameObject();
}

// A centred panel of the given size. The returned object is the parent for the layer's labels and
// buttons, whose positions are then relative to the frame and not to the screen.
GameObject* Frame(GameObject* parent, glm::vec2 size) {
    RectTransform* frame = UiParts::Placed("Frame", parent, kCentre, {0.0f, 0.0f}, size);
    frame->gameObject()->AddComponent<Engine::Image>()->sprite = "panel_frame";
    return frame->gameObject();
}

Engine::Text* InkLabel(const char* name, GameObject* parent, glm::vec2 position, glm::vec2 size, int fontSize,
                       const std::string& text) {
    // Sets the ink colour after the label is made, replacing whatever colour Label gave it.
    Engine::Text* label = UiParts::Label(UiParts::Placed(name, parent, kTop, position, size), text, fontSize);
    label->color = UiParts::kInk;
    return label;
}

// An input field is a tinted background with two text children laid over the same area, one for
// the hint and one for what is typed. The margins of 30 on the left and right leave 700 of the 760
// width for text.
Engine::InputField* Field(const char* name, GameObject* parent, float y, const std::string& hint) {
    RectTransform* rect = UiParts::Placed(name, parent, kTop, {0.0f, y}, kFieldSize);
    rect->gameObject()->AddComponent<Engine::Image>()->color = kFieldColour;
    auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
    for (const bool isPlaceholder : {true, false}) {
        RectTransform* area = UiParts::Rect(isPlaceholder ? "Placeholder" : "Text", rect->gameObject());
        area->Stretch();
        area->SetOffsetMin({30.0f, 0.0f});
        area->SetOffsetMax({-30.0f, 0.0f});
        Engine::Text* text = UiParts::PlainLabel(area->gameObject(), kFieldFontSize);
        text->SetBold(false);
        text->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
        text->color = isPlaceholder ? kPlaceholderInk : UiParts::kInk;
        // Only the placeholder is given words here; the typed text starts without any. Both have
        // to be handed to the field, which keeps them in separate members.
        if (isPlaceholder) {
            text->SetText(hint);
            field->placeholder = text;
        } else {
            field->textComponent = text;
        }
    }
    return field;
}

void BuildConfirmation(GameObject* root, UILoginPanel& panel) {
    GameObject* layer = Layer("Logout Confirmation", root, kConfirmationSortingOrder);
    GameObject* frame = Frame(layer, {900.0f, 620.0f});
    // The panel gets the whole layer, not the frame, so switching it on or off takes the dim cover
    // along with the message.
    panel.logoutConfirmPanel = layer;
    panel.logoutMessageText =
        InkLabel("Message", frame, {0.0f, -190.0f}, {800.0f, 200.0f}, 64, "Confirm Logout?");
    // The two buttons sit 400 apart and are 340 wide, which leaves a gap of 60 between them.
    panel.confirmLogoutButton = UiParts::SpriteButton("Confirm Button", frame, {-200.0f, -150.0f},
                                                      {340.0f, 150.0f}, "LOGOUT", UiParts::kAccent);
    panel.cancelLogoutButton = UiParts::SpriteButton("Cancel Button", frame, {200.0f, -150.0f},
                                                     {340.0f, 150.0f}, "CANCEL", UiParts::kCalm);
}

void BuildVersionPanel(GameObject* root, UILoginPanel& panel) {
    GameObject* layer = Layer("Version Check", root, kVersionSortingOrder);
    GameObject* frame = Frame(layer, {960.0f, 900.0f});
    panel.versionCheckPanel = layer;
    InkLabel("Title", frame, {0.0f, -110.0f}, {860.0f, 120.0f}, 72, "UPDATE");
    // Starts empty, with room for several lines; the panel holds the label so that the message can
    // be set later.
    panel.versionMessageText = InkLabel("Message", frame, {0.0f, -380.0f}, {860.0f, 380.0f}, 46, "");
    panel.updateButton = UiParts::SpriteButton("Update Button", frame, {-220.0f, -300.0f}, {380.0f, 150.0f},
                                               "UPDATE", UiParts::kAccent);
    panel.continueButton = UiParts::SpriteButton("Continue Button", frame, {220.0f, -300.0f},
                                                 {380.0f, 150.0f}, "CONTINUE", UiParts::kCalm);
}

// On the menu, in the bottom corner across from the reset button, clear of the settings button and the
// coins at the top.
void BuildMenuButtons(GameObject* root, UILoginPanel& panel) {
    // The true argument includes inactive objects, so the menu is found even while its page is
    // hidden. Without a menu or a safe area the buttons go straight under the root.
    const UIMainMenu* menu = root->GetComponentInChildren<UIMainMenu>(true);
    RectTransform* safe = menu != nullptr ? menu->safeAreaRectTransform.Get() : nullptr;
    GameObject* parent = safe != nullptr ? safe->gameObject() : root;
    Engine::Button* logout = UiParts::SpriteButton("Logout Button", parent, {0.0f, 0.0f}, {300.0f, 110.0f},
                                                   "Logout", UiParts::kCalm);
    // The button is made at a placeholder position and then moved to the corner. The anchors are
    // set first because the anchored position is measured from them: 200 to the left and 130 up
    // from the bottom right.
    auto* logoutRect = RectTransform::Of(logout->transform());
    logoutRect->SetAnchors(kBottomRight, kBottomRight);
    logoutRect->SetAnchoredPosition({-200.0f, 130.0f});
    // Light, so its dark label (grey when signed out) reads on it.
    logout->GetComponent<Engine::Image>()->sprite = "panel_frame";
    panel.logoutButton = logout;
    Engine::Button* signUp = UiParts::SpriteButton("Sign Up Button", parent, {0.0f, 0.0f}, {300.0f, 110.0f},
                                                   "SIGN UP", UiParts::kCalm);
    auto* signUpRect = RectTransform::Of(signUp->transform());
    signUpRect->SetAnchors(kBottomRight, kBottomRight);
    // 130 above the logout button, and with a height of 110 that leaves a gap of 20.
    signUpRect->SetAnchoredPosition({-200.0f, 260.0f});
    // This button is not stored in the panel; the component added here goes with it instead.
    signUp->gameObject()->AddComponent<GuestSignUpButton>();
}

}  // namespace

UILoginPanel* Build(GameObject* root) {
    GameObject* layer = Layer("Login Panel", root, kPanelSortingOrder);
    // The frame hangs under this rect while the cover belongs to the layer, so the form can keep
    // inside the safe area as the dimming still reaches the screen edges.
    RectTransform* safe = UiParts::Rect("Safe Area", layer);
    safe->Stretch();
    GameObject* frame = Frame(safe->gameObject(), {960.0f, 1240.0f});
    InkLabel("Title", frame, {0.0f, -110.0f}, {860.0f, 120.0f}, 80, "LOG IN");
    Engine::InputField* name = Field("User Name", frame, -270.0f, "User name");
    // 160 below the user name field, which is 130 high, so 30 is left between the two.
    Engine::InputField* key = Field("Secret Key", frame, -430.0f, "Secret key");
    // The content type limits what can be entered to a whole number, and the password flag
    // separately masks it on screen.
    key->contentType = Engine::ContentType::IntegerNumber;
    key->password = true;
    Engine::Button* login = UiParts::SpriteButton("Login Button", frame, {0.0f, -50.0f}, {760.0f, 150.0f},
                                                  "Login", UiParts::kAccent);
    Engine::Button* guest = UiParts::SpriteButton("Guest Button", frame, {0.0f, -230.0f}, {760.0f, 150.0f},
                                                  "PLAY AS GUEST", UiParts::kCalm);
    Engine::Text* feedback = InkLabel("Feedback", frame, {0.0f, -1010.0f}, {860.0f, 200.0f}, 44, "");

    // Inside the scene's creation batch: the settings are in before the panel wakes and wires them.
    auto* panel = layer->AddComponent<UILoginPanel>();
    panel->usernameInput = name;
    panel->secretKeyInputField = key;
    panel->loginButton = login;
    panel->guestButton = guest;
    panel->feedbackText = feedback;
    panel->safeAreaRectTransform = Engine::Ref<RectTransform>(safe->gameObject(), safe);
    // These come after the panel exists because they write into its fields. They take the root and
    // not the login layer, so their objects do not disappear when that layer is hidden.
    BuildConfirmation(root, *panel);
    BuildVersionPanel(root, *panel);
    BuildMenuButtons(root, *panel);
    return panel;
}

}  // namespace Virelo::LoginPanelLayout
