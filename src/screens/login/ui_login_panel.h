// The first thing the player meets on the game scene: a canvas over the pages with the user-name and
// secret-key fields, login, guest and logout buttons, a line of feedback, the logout confirmation and the
// version-mismatch panel. At start it asks the backend whether this build is current (a failed check lets
// the player in), then logs in with the launch link's code, or with the stored login, or waits for the
// player. It follows the login events and the session's ended and update-required events, hides after a
// login or a guest start, and shows again when a login is asked for or the player logs out.
//
// The panel's own canvas (disabled to hide it) holds the fields and the login and guest buttons; the
// logout button and the two other panels live elsewhere so they work while it is hidden. Main thread only;
// the logins run on the network manager and answer through the events.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/event/subscription.h"

namespace Engine {
class Button;
class Canvas;
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace Engine

namespace Virelo {

class UILoginPanel : public Engine::Component {
    ENGINE_COMPONENT(UILoginPanel, "Virelo.UILoginPanel")
public:
    // What the secret-key field shows while a stored login is used.
    static constexpr const char* kStoredKeyPlaceholder = "••••••••";
    static constexpr double kLogoutSaveWaitSeconds = 15.0;

    Engine::Ref<Engine::InputField> usernameInput;
    Engine::Ref<Engine::InputField> secretKeyInputField;
    Engine::Ref<Engine::Button> loginButton;
    Engine::Ref<Engine::Button> guestButton;
    Engine::Ref<Engine::Button> logoutButton;
    Engine::Ref<Engine::Text> feedbackText;
    // Taken from the panel's own object when none is set.
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::GameObject> logoutConfirmPanel;
    Engine::Ref<Engine::Text> logoutMessageText;
    Engine::Ref<Engine::Button> confirmLogoutButton;
    Engine::Ref<Engine::Button> cancelLogoutButton;
    bool enableVersionCheck = true;
    // This build's version as the backend counts it.
    float currentGameVersion = 2.1f;
    Engine::Ref<Engine::GameObject> versionCheckPanel;
    Engine::Ref<Engine::Text> versionMessageText;
    Engine::Ref<Engine::Button> updateButton;
    Engine::Ref<Engine::Button> continueButton;
    bool enableAutoLogin = true;
    // Fitted to the screen's safe area; optional.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;

    bool IsVersionOk() const { return versionOk_; }
    bool IsAutoLoginRunning() const { return autoLoginRunning_; }
    bool IsShown() const;

    void OnLoginClicked();
    void OnGuestClicked();
    void OnLogoutClicked();
    void Logout();
    void OnUpdateClicked();
    void OnContinueClicked();

    void SetInteractable(bool on);
    void SetInputsVisible(bool on);
    void RefreshLogoutButton();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Engine::Routine CheckVersion();
    Engine::Routine RefreshLogoutButtonNextFrame();
    // The last progress goes out with the session's token: the logout waits for that save (at most 15 s).
    Engine::Routine SaveThenLogOut();
    void FinishLogout();
    void HandleVersionResponse(const std::string& body);
    void CompleteVersionCheck(bool ok, const std::string& message);
    void ShowVersionMismatch(const std::string& text);
    void LoginWithUrlCode();
    void StartAutoLogin();
    void CancelAutoLogin();

    void OnLoginSucceeded(const std::string& text);
    void OnLoginFailed(const std::string& text);
    void OnLoginRequested(const std::string& reason);
    void OnSessionEnded(const std::string& message);
    void OnUpdateRequired(const std::string& message);

    void ConfirmLogout();
    void CancelLogout();
    void HideLogoutConfirmation();
    void SetCanvasShown(bool shown);
    void ClearFields();
    void ClearKeyField();
    void SetFeedback(const std::string& text);

    bool versionOk_ = false;
    bool autoLoginRunning_ = false;
    bool retryAutoLogin_ = false;
    bool loggingOut_ = false;

    Engine::Subscription loginClicked_;
    Engine::Subscription guestClicked_;
    Engine::Subscription logoutClicked_;
    Engine::Subscription confirmClicked_;
    Engine::Subscription cancelClicked_;
    Engine::Subscription updateClicked_;
    Engine::Subscription continueClicked_;
    Engine::Subscription loginSucceeded_;
    Engine::Subscription loginFailed_;
    Engine::Subscription loginRequested_;
    Engine::Subscription sessionEnded_;
    Engine::Subscription updateRequired_;
};

}  // namespace Virelo
