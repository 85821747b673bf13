/*
 * Drives the way into the game: version check first, then a login by link code, stored data or
 * typed fields, or a guest start. The login methods only start a request; the result comes back
 * through the game events, whose handlers unlock the controls, hide the canvas or keep the stored
 * login for another try. The flags versionOk_, autoLoginRunning_, retryAutoLogin_ and loggingOut_
 * carry the state between clicks, events and routines. SetInteractable reads autoLoginRunning_ and
 * SetInputsVisible reads the link code, so both must be up to date before those calls. A logout by
 * a logged-in player goes through a save routine before the session is closed.
 */
#include "screens/login/ui_login_panel.h"

#include <exception>
#include <memory>
#include <optional>

#include "account/deployment/deployment_settings.h"
#include "account/log_safe/log_safe.h"
#include "account/login/auto_login_manager.h"
#include "account/login/url_login_code.h"
#include "account/network/network_manager.h"
#include "account/progress/save_data_on_network.h"
#include "account/session/api_headers.h"
#include "account/session/auth_session.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/helpers/int_text.h"
#include "framework/ui/notch_save_area.h"
#include "gameplay/flow/game_events.h"
#include "screens/login/version_check.h"

namespace Virelo {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Cuts blanks from both ends only: for " ab " the first kept index is 1 and the last 2, so 2 - 1 +
// 1 = 2 characters remain. Text of nothing but blanks gives an empty string, which the login's
// empty checks then catch.
std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool LoggedIn() {
    return NetworkManager::PlayerLoggedIn();
}

bool LoggedInOrGuest() {
    return NetworkManager::PlayerLoggedIn() || NetworkManager::PlayerIsGuest();
}

// Takes buttons, fields and other components and switches their whole object; the overload below
// takes objects directly. Both skip null, so a part that is not set in the scene needs no check at
// the call.
void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetInteractable(Engine::Selectable* selectable, bool on) {
    if (selectable != nullptr) selectable->interactable = on;
}

Engine::Text* Caption(Engine::Button* button) {
    return button != nullptr ? button->gameObject()->GetComponentInChildren<Engine::Text>(true) : nullptr;
}

// A listener in place of whatever the button had from this panel before.
void Wire(Engine::Subscription& slot, Engine::Button* button, std::function<void()> handler) {
    // Runs for a null button too, so the slot never keeps a listener from an earlier call.
    slot.Reset();
    if (button != nullptr) slot = button->onClick.Subscribe(std::move(handler));
}

Engine::Color Grey(float level) {
    return {level, level, level, 1.0f};
}

}  // namespace

// A panel without a live canvas counts as not shown.
bool UILoginPanel::IsShown() const {
    const Engine::Canvas* own = canvas.Get();
    return own != nullptr && own->enabled();
}

void UILoginPanel::Awake() {
    Wire(loginClicked_, loginButton.Get(), [this] { OnLoginClicked(); });
    Wire(logoutClicked_, logoutButton.Get(), [this] { OnLogoutClicked(); });
    Wire(guestClicked_, guestButton.Get(), [this] { OnGuestClicked(); });
    Wire(confirmClicked_, confirmLogoutButton.Get(), [this] { ConfirmLogout(); });
    Wire(cancelClicked_, cancelLogoutButton.Get(), [this] { CancelLogout(); });
    // Must come before SetCanvasShown below, which does nothing while there is no canvas.
    if (canvas.IsNull()) canvas = GetComponent<Engine::Canvas>();
    SetActive(versionCheckPanel.Get(), false);
    SetActive(logoutConfirmPanel.Get(), false);
    SetCanvasShown(true);
    // Login, guest and the fields stay locked until the version check lets the player in or the
    // player chooses to continue.
    SetInteractable(false);
    RefreshLogoutButton();
    if (Engine::RectTransform* safe = safeAreaRectTransform.Get()) NotchSaveArea::RegisterPanel(safe);
}

// Hiding the panel switches off just its canvas and not this component, so these listeners also
// hear events, such as an ended session, while the player is in the game. OnDisable drops all
// five, and enabling again subscribes afresh.
void UILoginPanel::OnEnable() {
    loginSucceeded_ =
        GameEvents::OnLoginSucceeded().Subscribe([this](const std::string& text) { OnLoginSucceeded(text); });
    loginFailed_ =
        GameEvents::OnLoginFailed().Subscribe([this](const std::string& text) { OnLoginFailed(text); });
    loginRequested_ = GameEvents::OnLoginRequested().Subscribe(
        [this](const std::string& reason) { OnLoginRequested(reason); });
    sessionEnded_ = AuthSession::OnSessionEnded().Subscribe(
        [this](const std::string& message) { OnSessionEnded(message); });
    updateRequired_ = AuthSession::OnUpdateRequired().Subscribe(
        [this](const std::string& message) { OnUpdateRequired(message); });
}

void UILoginPanel::OnDisable() {
    loginSucceeded_.Reset();
    loginFailed_.Reset();
    loginRequested_.Reset();
    sessionEnded_.Reset();
    updateRequired_.Reset();
}

// With the check turned off, the panel goes straight to the passed outcome, which also starts a
// link-code or stored login.
void UILoginPanel::Start() {
    Engine::Debug::Log("[UILoginPanel] Starting version check...");
    if (enableVersionCheck) {
        SetFeedback("Checking for updates...");
        StartRoutine(CheckVersion());
    } else {
        CompleteVersionCheck(true, "Ready to login");
    }
    RefreshLogoutButton();
}

// Posts the game's id and waits for the answer without blocking the frame. Whatever the result, it
// ends in CompleteVersionCheck or ShowVersionMismatch, as the controls are still locked from
// Awake.
Engine::Routine UILoginPanel::CheckVersion() {
    Engine::Debug::Log("[VersionCheck] Starting version check...");
    const std::string endpoint = AuthSession::BackendUrl(VersionCheck::kPath);
    const std::string body = VersionCheck::RequestJson(DeploymentSettings::GameId());
    Engine::Debug::Log("[VersionCheck] Sending to: " + endpoint);
    Engine::Debug::Log("[VersionCheck] Payload: " + body);
    // Shared ownership keeps the request alive across the wait below, whichever side finishes with
    // it first.
    auto request = std::make_shared<Engine::HttpRequest>("POST", endpoint);
    request->body = body;
    request->headers.emplace_back("Content-Type", "application/json");
    ApiHeaders::ApplyHeaders(*request, true);
    request->timeoutSeconds = VersionCheck::kTimeoutSeconds;
    Engine::PlatformServices::Http().Send(request);
    co_await request;

    if (request->Succeeded()) {
        // The body is copied out before the request is let go, so the handler does not depend on
        // the request.
        const std::string answer = request->ResponseBody();
        request.reset();
        Engine::Debug::Log("[VersionCheck] Response: " + LogSafe::Body(answer));
        HandleVersionResponse(answer);
    } else {
        Engine::Debug::LogError("[VersionCheck] Request failed: " + request->Error());
        request.reset();
        // A request that fails counts as passed: an unreachable backend must not keep the player
        // out.
        CompleteVersionCheck(true, "Version check failed, but continuing game.");
    }
}

// Decides between entry and the mismatch panel. Just a successful answer with a different version
// blocks the player; an answer that is missing its data, reports no success or throws while being
// read leads to CompleteVersionCheck with true.
void UILoginPanel::HandleVersionResponse(const std::string& body) {
    try {
        const std::optional<VersionCheck::Response> response = VersionCheck::ParseResponse(body);
        if (!response || !response->success) {
            Engine::Debug::LogWarning("[VersionCheck] Version check response not successful");
            CompleteVersionCheck(true, "Version check failed - continuing game");
            return;
        }
        const float backend = response->version;
        Engine::Debug::Logf("[VersionCheck] Current: {0}, Backend: {1}", currentGameVersion, backend);
        // A newer build is refused as well as an older one, since the test is for a match and not
        // for a minimum.
        if (VersionCheck::VersionsMatch(backend, currentGameVersion)) {
            versionOk_ = true;
            Engine::Debug::Logf("[VersionCheck] ✅ Version check passed! Exact match: {0}", backend);
            CompleteVersionCheck(true, "✅ Version is up to date!");
            return;
        }
        versionOk_ = false;
        // Says how the player's version stands to the required one: with 2.1 here, a backend at
        // 2.0 gives "higher" and one at 2.2 gives "older".
        const char* relation = backend < currentGameVersion ? "higher" : "older";
        const std::string text = fmt::format(
            "Version mismatch! Your version ({0}) is {1} than the required version ({2}). Please update to "
            "continue playing.",
            currentGameVersion, relation, backend);
        Engine::Debug::LogErrorf("[VersionCheck] ❌ Version mismatch! Current: {0}, Required: {1}",
                                 currentGameVersion, backend);
        ShowVersionMismatch(text);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("[VersionCheck] Parsing error: ") + error.what());
        CompleteVersionCheck(true, "Version check error - continuing game");
    }
}

// Opens or locks the panel after the check. When ok is true the message goes to the log alone, and
// a login may start at once from here.
void UILoginPanel::CompleteVersionCheck(bool ok, const std::string& message) {
    Engine::Debug::Logf("[VersionCheck] CompleteVersionCheck - isValid: {0}, message: {1}", TrueFalse(ok),
                        message);
    versionOk_ = ok;
    if (ok) {
        SetActive(versionCheckPanel.Get(), false);
        SetInputsVisible(true);
        // Unlocks before the automatic logins below, which lock the controls again for their own
        // request; the other way round, the controls would be open while a login is under way.
        SetInteractable(true);
        // Every way through here lets the player in, so the player is told only that.
        SetFeedback("✅ Ready to login");
        SetActive(updateButton.Get(), false);
        // The launch link's code wins over a stored login. It is used even with enableAutoLogin
        // off, because that switch governs stored logins alone.
        if (UrlLoginCode::HasCode()) {
            Engine::Debug::Log("[Login] Version check passed, logging in with URL code...");
            LoginWithUrlCode();
        } else if (enableAutoLogin && AutoLoginManager::Instance()->HasData()) {
            Engine::Debug::Log("[AutoLogin] Version check passed, attempting auto-login...");
            StartAutoLogin();
        }
    } else {
        SetInteractable(false);
        SetFeedback("❌ " + message);
        SetActive(updateButton.Get(), true);
    }
    RefreshLogoutButton();
}

// Serves both the start check and an update demanded later by the session. With enableVersionCheck
// on, the cleared versionOk_ makes the login and guest clicks refuse until the player continues.
void UILoginPanel::ShowVersionMismatch(const std::string& text) {
    Engine::Debug::Log("[VersionCheck] Showing version mismatch panel: " + text);
    versionOk_ = false;
    Engine::GameObject* panel = versionCheckPanel.Get();
    // Without the panel there is no continue button to offer, so the text goes to the feedback
    // line and the login is locked.
    if (panel == nullptr) {
        Engine::Debug::LogError("[VersionCheck] Version check panel is null! Using fallback message.");
        SetFeedback("❌ " + text + " - Login disabled");
        SetInteractable(false);
        return;
    }
    if (Engine::Text* message = versionMessageText.Get()) {
        message->SetText(text);
        Engine::Debug::Log("[VersionCheck] Set version message text: " + text);
    } else {
        Engine::Debug::LogError("[VersionCheck] Version message text is null!");
    }
    Engine::Debug::Log("[VersionCheck] Setting up version check buttons...");
    if (Engine::Button* update = updateButton.Get()) {
        // Wired on each showing: Wire first drops the former listener, so a panel shown twice
        // still opens the store once per click.
        Wire(updateClicked_, update, [this] { OnUpdateClicked(); });
        update->gameObject()->SetActive(true);
        update->interactable = true;
        Engine::Debug::Log("[VersionCheck] Update button listener added");
    }
    if (Engine::Button* proceed = continueButton.Get()) {
        Wire(continueClicked_, proceed, [this] { OnContinueClicked(); });
        proceed->interactable = true;
        Engine::Debug::Log("[VersionCheck] Continue button listener added");
    }
    panel->SetActive(true);
    Engine::Debug::Log("[VersionCheck] Version check panel activated");
    // Takes the login fields and buttons away while the panel is up; OnContinueClicked brings them
    // back.
    SetInputsVisible(false);
    SetFeedback("Update required - please update the game");
    SetActive(updateButton.Get(), true);
    Engine::Debug::Log("[VersionCheck] Update button visibility confirmed");
}

void UILoginPanel::OnUpdateClicked() {
    const std::string& link = DeploymentSettings::StoreLink();
    Engine::Debug::Log("[VersionCheck] >>> UPDATE BUTTON CLICKED! <<<");
    Engine::Debug::Log("[VersionCheck] Opening store URL: " + link);
    const Engine::PlatformResult opened = Engine::PlatformServices::Links().Open(link);
    if (!opened.ok) {
        Engine::Debug::LogError("[VersionCheck] Failed to open store URL: " + opened.reason);
        // Shows the link itself, so the player can still reach the store by hand.
        SetFeedback("Failed to open store. Please visit: " + link);
        return;
    }
    Engine::Debug::Log("[VersionCheck] Store URL opened successfully");
    SetFeedback("Opening store...");
}

// Accepts the mismatch until the next one is reported. It starts no login by itself: the player
// presses Login, which uses the link's code if there is one and the typed fields otherwise.
void UILoginPanel::OnContinueClicked() {
    Engine::Debug::Log("[VersionCheck] >>> CONTINUE ANYWAY BUTTON CLICKED! <<<");
    versionOk_ = true;
    SetActive(versionCheckPanel.Get(), false);
    SetInputsVisible(true);
    SetInteractable(true);
    SetFeedback("Continuing with outdated version - some features may not work");
    RefreshLogoutButton();
}

// The order of the tests matters: cancel a running auto-login, refuse an outdated build, repeat a
// stored login that failed for a passing reason, use the link's code, and only then read the typed
// fields.
void UILoginPanel::OnLoginClicked() {
    // During an auto-login this same button is labelled as its cancel, so the click must not fall
    // through to a new login.
    if (autoLoginRunning_) {
        CancelAutoLogin();
        return;
    }
    if (enableVersionCheck && !versionOk_) {
        SetFeedback("Please update the game to login");
        return;
    }
    if (retryAutoLogin_) {
        // Good for one click. If that try fails for a passing reason again, OnLoginFailed sets the
        // flag anew.
        retryAutoLogin_ = false;
        const Engine::InputField* key = secretKeyInputField.Get();
        // The untouched placeholder means the player wants the stored login again. Any other text
        // is a key typed since, and the click goes on as an ordinary login.
        if (key == nullptr || key->text() == kStoredKeyPlaceholder) {
            StartAutoLogin();
            return;
        }
    }
    if (UrlLoginCode::HasCode()) {
        LoginWithUrlCode();
        return;
    }
    const std::string name = usernameInput ? Trimmed(usernameInput->text()) : std::string();
    if (name.empty()) {
        SetFeedback("Please enter a username.");
        return;
    }
    const std::string keyText = secretKeyInputField ? Trimmed(secretKeyInputField->text()) : std::string();
    if (keyText.empty()) {
        SetFeedback("Please enter a secret key.");
        return;
    }
    // The network manager takes the key as a number, so text that does not parse stops here,
    // before anything is saved or locked.
    const std::optional<int> key = IntText::Parse(keyText);
    if (!key) {
        SetFeedback("Invalid secret key format.");
        return;
    }
    SetFeedback("Logging in...");
    SetInteractable(false);
    // Stored before the result is known; OnLoginFailed clears it again unless the failure is a
    // passing one. The key is kept as text, and StartAutoLogin parses it on the next use.
    AutoLoginManager::Instance()->SaveLoginData(name, keyText, "", "");
    NetworkManager::GetOrCreate()->Login(name, *key);
}

// Logs in with the launch link's code, with no name or key. The code is stored in place of both,
// so a later StartAutoLogin can take its login-code branch.
void UILoginPanel::LoginWithUrlCode() {
    SetFeedback("Logging in...");
    SetInteractable(false);
    const std::string code = UrlLoginCode::Code();
    AutoLoginManager::Instance()->SaveLoginData("", "", "", code);
    NetworkManager::GetOrCreate()->LoginWithCode(code, false);
}

// Repeats the stored login, by code if the data has one and by name and key otherwise. With
// auto-login off or nothing stored it returns before touching any state, and the panel waits for
// the player.
void UILoginPanel::StartAutoLogin() {
    if (!enableAutoLogin) return;
    const std::optional<AutoLoginData> data = AutoLoginManager::Instance()->LoadLoginData();
    if (!data) return;
    Engine::Debug::Log("[AutoLogin] Attempting auto-login for user: " + LogSafe::Text(data->username));
    // Set before SetInteractable, which reads it to keep the login button pressable and to label
    // it as the cancel.
    autoLoginRunning_ = true;
    SetInteractable(false);
    SetFeedback(data->username.empty() ? std::string("Auto-logging in...")
                                       : "Auto-logging in as " + data->username + "...");
    if (usernameInput) usernameInput->SetText(data->username);
    // The field gets the placeholder and never the stored key; OnLoginClicked later compares
    // against it.
    if (secretKeyInputField) secretKeyInputField->SetText(kStoredKeyPlaceholder);
    NetworkManager* manager = NetworkManager::GetOrCreate();
    if (data->HasLoginCode()) {
        manager->LoginWithCode(data->loginCode, true);
        return;
    }
    if (const std::optional<int> key = IntText::Parse(data->secretKey)) {
        manager->AutoLogin(data->username, *key);
        return;
    }
    Engine::Debug::LogError("[AutoLogin] Invalid secret key format in auto-login data");
    // Data whose key cannot be parsed would fail the same way at each start, so it is dropped.
    AutoLoginManager::Instance()->ClearData();
    SetInteractable(true);
    SetFeedback("Auto-login failed - please login manually");
    autoLoginRunning_ = false;
    RefreshLogoutButton();
}

void UILoginPanel::CancelAutoLogin() {
    Engine::Debug::Log("[AutoLogin] Auto-login cancelled by user");
    // Cleared before SetInteractable below, so that call unlocks the fields and turns the caption
    // back to "Login".
    autoLoginRunning_ = false;
    // Cancelling also forgets the stored login, so the next start does not try it again.
    AutoLoginManager::Instance()->ClearData();
    ClearKeyField();
    SetInteractable(true);
    SetFeedback("Auto-login cancelled");
    RefreshLogoutButton();
}

// Hides the canvas after a login of whichever kind. The controls are unlocked first, so they are
// usable when the canvas is shown again.
void UILoginPanel::OnLoginSucceeded(const std::string& text) {
    SetFeedback("✅ " + text);
    Engine::Debug::Log("Login successful. Hiding login panel.");
    SetInteractable(true);
    SetCanvasShown(false);
    RefreshLogoutButton();
    // The success is announced before the manager counts the player as logged in: look again once it has.
    StartRoutine(RefreshLogoutButtonNextFrame());
}

Engine::Routine UILoginPanel::RefreshLogoutButtonNextFrame() {
    co_await Engine::NextFrame();
    RefreshLogoutButton();
}

// Sorts failures into passing and lasting ones. A passing one keeps the stored login and the
// link's code for another try; a lasting one forgets both, so the player has to type.
void UILoginPanel::OnLoginFailed(const std::string& text) {
    SetFeedback("❌ " + text);
    Engine::Debug::Log("Login failed: " + text);
    SetInteractable(true);
    const NetworkManager* manager = NetworkManager::Instance();
    // With no manager to ask, the failure counts as lasting.
    const bool transient = manager != nullptr && manager->LastFailureTransient();
    if (!transient) {
        AutoLoginManager::Instance()->ClearData();
        // After an auto-login the field holds just the placeholder, which is no use as a key. A
        // key the player typed stays, to be corrected.
        if (autoLoginRunning_) ClearKeyField();
        if (UrlLoginCode::HasCode()) {
            // Must go before SetInputsVisible, which hides the name and key fields as long as a
            // code exists.
            UrlLoginCode::Clear();
            SetInputsVisible(true);
        }
    } else if (autoLoginRunning_) {
        // Lets the next press of Login repeat the stored login, provided the placeholder is still
        // in the key field.
        retryAutoLogin_ = true;
        SetFeedback("❌ " + text + "\nTap Login to try again.");
    }
    autoLoginRunning_ = false;
    RefreshLogoutButton();
}

// Brings the panel back, emptied, with the caller's reason as feedback. The fields themselves show
// just when no link code is waiting.
void UILoginPanel::OnLoginRequested(const std::string& reason) {
    SetCanvasShown(true);
    SetInputsVisible(true);
    SetInteractable(true);
    ClearFields();
    SetFeedback(reason);
}

void UILoginPanel::OnSessionEnded(const std::string& message) {
    // Without a logged-in player there is no session to close, so the message is dropped and the
    // panel stays as it is.
    if (!LoggedIn()) return;
    Logout();
    SetFeedback(message);
}

// Uses the same panel as the start check, so the player can continue past it in the same way.
void UILoginPanel::OnUpdateRequired(const std::string& message) {
    versionOk_ = false;
    ShowVersionMismatch(message);
}

void UILoginPanel::OnGuestClicked() {
    if (autoLoginRunning_) return;
    if (enableVersionCheck && !versionOk_) {
        SetFeedback("Please update the game to play");
        return;
    }
    // A guest session is already running, so it is enough to hide the canvas; starting another is
    // not needed.
    if (NetworkManager::PlayerIsGuest()) {
        SetCanvasShown(false);
        return;
    }
    NetworkManager::GetOrCreate()->StartGuestSession();
}

void UILoginPanel::OnLogoutClicked() {
    Engine::Debug::Log("[UILoginPanel] Logout button clicked");
    // The logout button is pressable even when nobody is signed in, so that case is answered here
    // with a line of feedback.
    if (!LoggedInOrGuest()) {
        SetFeedback("You are not logged in. Please login first.");
        Engine::Debug::Log("[UILoginPanel] Logout clicked but user is not logged in");
        return;
    }
    Engine::GameObject* confirmation = logoutConfirmPanel.Get();
    // The confirmation is optional: without its panel the click logs out at once, so the player is
    // not left without a way out.
    if (confirmation == nullptr) {
        Engine::Debug::LogWarning("[UILoginPanel] No logout confirmation panel found, logging out directly");
        Logout();
        return;
    }
    if (Engine::Text* message = logoutMessageText.Get())
        message->SetText(NetworkManager::PlayerIsGuest() ? "Exit guest mode?" : "Confirm Logout?");
    confirmation->SetActive(true);
    const NetworkManager* manager = NetworkManager::Instance();
    Engine::Debug::Log("[UILoginPanel] Showing logout confirmation for user: " +
                       LogSafe::Text(manager != nullptr ? manager->UserName() : std::string()));
}

// For a logged-in player Logout just starts the save routine and returns, so the confirmation
// closes while the save may still be running.
void UILoginPanel::ConfirmLogout() {
    Engine::Debug::Log("[UILoginPanel] User confirmed logout");
    Logout();
    HideLogoutConfirmation();
}

void UILoginPanel::CancelLogout() {
    Engine::Debug::Log("[UILoginPanel] User cancelled logout");
    HideLogoutConfirmation();
}

void UILoginPanel::HideLogoutConfirmation() {
    SetActive(logoutConfirmPanel.Get(), false);
    Engine::Debug::Log("[UILoginPanel] Hiding logout confirmation");
}

// Takes one of three ways: a guest session ends at once with no save, a logged-in player goes
// through SaveThenLogOut, and with neither the cleanup in FinishLogout runs directly.
void UILoginPanel::Logout() {
    NetworkManager* manager = NetworkManager::GetOrCreate();
    // The guest way leaves the stored login and the link's code alone; FinishLogout is what clears
    // those.
    if (manager->IsGuest()) {
        manager->EndGuestSession();
        SetCanvasShown(true);
        SetInteractable(true);
        SetFeedback("Guest session ended");
        RefreshLogoutButton();
        Engine::Debug::Log("[UILoginPanel] Guest logged out");
        return;
    }
    // Drops further logouts while one waits for its save, which would otherwise start a second
    // save and a second cleanup.
    if (loggingOut_) return;
    if (manager->IsLoggedIn()) {
        StartRoutine(SaveThenLogOut());
        return;
    }
    FinishLogout();
}

Engine::Routine UILoginPanel::SaveThenLogOut() {
    loggingOut_ = true;
    SetInteractable(false);
    // Shared with the callback, because a save may finish after this routine has given up and
    // ended; a plain local would be gone by then.
    auto saved = std::make_shared<bool>(false);
    SaveDataOnNetwork::SaveProgress(true, 0, false, [saved] { *saved = true; });
    // A wait begun at 100.0 ends at 115.0 at the latest. The loop looks at the flag and the clock
    // once a frame, so the game keeps running meanwhile.
    const double giveUpAt = Engine::World::Current().RealtimeNow() + kLogoutSaveWaitSeconds;
    while (!*saved && Engine::World::Current().RealtimeNow() < giveUpAt)
        co_await Engine::NextFrame{};
    // Running out of time only logs a warning; the logout goes on regardless, so a stuck save
    // cannot hold the player.
    if (!*saved)
        Engine::Debug::LogWarning("[UILoginPanel] The last save did not finish in 15 s - logging out");
    loggingOut_ = false;
    FinishLogout();
}

// Forgets the login, closes the session and returns the panel to its first state. For a logged-in
// player it must run after the save, which needs the session's token.
void UILoginPanel::FinishLogout() {
    NetworkManager* manager = NetworkManager::GetOrCreate();
    AutoLoginManager::Instance()->ClearData();
    // Cleared before SetInputsVisible below; a remaining code would keep the name and key fields
    // hidden, and Login would use it again.
    UrlLoginCode::Clear();
    manager->Logout();
    manager->SignOut();
    SetCanvasShown(true);
    SetInputsVisible(true);
    SetInteractable(true);
    SetFeedback("Logged out successfully");
    ClearFields();
    autoLoginRunning_ = false;
    RefreshLogoutButton();
    // Zeroes what listeners show for points and cash, so the former player's amounts do not stay
    // on screen.
    GameEvents::OnPointsChanged().Raise(0);
    GameEvents::OnCashChanged().Raise(0);
    Engine::Debug::Log("[UILoginPanel] User logged out successfully");
}

// Locks or unlocks the login controls. During an auto-login the name and key fields stay locked
// even when on is true, while the login button is pressable even when it is false. The calls with
// the full namespace reach the null-tolerant helper above, which this method's own name would
// otherwise hide.
void UILoginPanel::SetInteractable(bool on) {
    if (Engine::Button* login = loginButton.Get()) {
        // While an auto-login runs the button is its cancel, so it stays pressable.
        login->interactable = on || autoLoginRunning_;
        if (Engine::Text* label = Caption(login))
            label->SetText(autoLoginRunning_ ? "Cancel Auto-Login" : "Login");
    }
    ::Virelo::SetInteractable(usernameInput.Get(), on && !autoLoginRunning_);
    ::Virelo::SetInteractable(secretKeyInputField.Get(), on && !autoLoginRunning_);
    ::Virelo::SetInteractable(guestButton.Get(), on);
    Engine::Debug::Logf("[UILoginPanel] Login interactable set to: {0}, AutoLogin: {1}", TrueFalse(on),
                        TrueFalse(autoLoginRunning_));
}

void UILoginPanel::SetInputsVisible(bool on) {
    // With a link code there is nothing to type, so the fields stay hidden while the buttons still
    // show; Login then sends the code.
    const bool fields = on && !UrlLoginCode::HasCode();
    SetActive(usernameInput.Get(), fields);
    SetActive(secretKeyInputField.Get(), fields);
    SetActive(loginButton.Get(), on);
    SetActive(guestButton.Get(), on);
    Engine::Debug::Logf("[UILoginPanel] Login inputs visible: {0}", TrueFalse(on));
}

// Restyles the logout button from the manager's present state, so it has to be called after each
// change of login. The button is always visible and pressable; just its colours tell whether
// someone is signed in.
void UILoginPanel::RefreshLogoutButton() {
    Engine::Button* logout = logoutButton.Get();
    if (logout == nullptr) return;
    const bool signedIn = LoggedInOrGuest();
    logout->gameObject()->SetActive(true);
    logout->interactable = true;
    // White when signed in, slightly grey at 0.9 otherwise; the label follows below with black or
    // a 0.4 grey.
    logout->colors.normalColor = Grey(signedIn ? 1.0f : 0.9f);
    logout->colors.highlightedColor = Grey(0.8f);
    logout->colors.selectedColor = Grey(0.8f);
    logout->colors.pressedColor = Grey(signedIn ? 0.6f : 0.7f);
    if (Engine::Text* label = Caption(logout)) {
        label->SetText("Logout");
        label->color = signedIn ? Engine::Color::Black : Grey(0.4f);
    }
    Engine::Debug::Logf("[UILoginPanel] Logout button - Visible: true, Interactable: true, LoggedIn: {0}",
                        TrueFalse(signedIn));
}

void UILoginPanel::SetCanvasShown(bool shown) {
    if (Engine::Canvas* own = canvas.Get()) own->SetEnabled(shown);
}

void UILoginPanel::ClearFields() {
    if (usernameInput) usernameInput->SetText("");
    ClearKeyField();
}

// Separate from ClearFields, so that a cancelled or failed auto-login can empty the key and leave
// the user name in place.
void UILoginPanel::ClearKeyField() {
    if (secretKeyInputField) secretKeyInputField->SetText("");
}

void UILoginPanel::SetFeedback(const std::string& text) {
    Engine::Text* feedback = feedbackText.Get();
    // A missing text costs just the message: the error is logged and the caller's flow goes on.
    if (feedback == nullptr) {
        Engine::Debug::LogError("[UILoginPanel] Feedback text is null!");
        return;
    }
    feedback->SetText(text);
}

}  // namespace Virelo
