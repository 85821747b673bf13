/*
 * Keeps one login record in two stores and replays it through an IAutoLoginClient. The preferences
 * entry decides whether a record exists; the credential store supplies the secrets once that entry
 * has parsed and is not expired. SaveLoginData and UpdateStoredLogin both end in Write, which puts
 * the secrets away before the entry, so an entry is not written when a secret was refused.
 * LoadLoginData is the way back, used by TryAutoLogin and UpdateStoredLogin, and it clears
 * whatever it cannot use.
 */
#include "account/login/auto_login_manager.h"

#include <chrono>
#include <limits>

#include <nlohmann/json.hpp>

#include "account/log_safe/log_safe.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "framework/helpers/int_text.h"
#include "framework/save/dot_net_date_time.h"

namespace Virelo {
namespace {

using Json = nlohmann::json;

int64_t NowTicks() {
    return DotNetDateTime::FromUtc(Engine::PlatformServices::Clock().Now()).Ticks();
}

constexpr int64_t kTicksPerSecond = 10'000'000;
// 30 days are 2,592,000 seconds, so this is 25,920,000,000,000 ticks, far beyond 32 bits.
constexpr int64_t kValidTicks = int64_t{AutoLoginManager::kValidDays} * 24 * 60 * 60 * kTicksPerSecond;

// An empty secret is not kept at all, so that a key login leaves no code behind and the reverse.
Engine::PlatformResult StoreSecret(const char* key, const std::string& secret) {
    // Deleting on empty matters when a login of the other kind comes next: a code left over from
    // before would win in TryAutoLogin, which looks at the code first.
    if (secret.empty()) return Engine::PlatformServices::Credentials().Delete(key);
    return Engine::PlatformServices::Credentials().Store(key, secret);
}

// A secret that is not there reads as an empty text, which is what HasLoginCode tests to tell a
// key login from a code login.
std::string LoadSecret(const char* key) {
    return Engine::PlatformServices::Credentials().Load(key).value_or(std::string());
}

// The failure texts name what is wrong, never the record's contents.
bool ReadText(const Json& record, const char* key, std::string& into, std::string& failure) {
    // A missing field is no failure: the target keeps its default and the record still loads. Only
    // a field of another type damages the record.
    const auto found = record.find(key);
    if (found == record.end()) return true;
    if (!found->is_string()) {
        failure = std::string("the field ") + key + " is not a text";
        return false;
    }
    into = found->get<std::string>();
    return true;
}

// Reads just the name, the account id and the stamp. The secret fields of the JSON are not looked
// at; LoadLoginData fills them from the credential store.
std::optional<AutoLoginData> ParseRecord(const std::string& text, std::string& failure) {
    // With exceptions switched off, broken JSON comes back as a discarded value, so damaged text
    // ends in the failure path below and not in a throw.
    const Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        failure = "the record is not a JSON object";
        return std::nullopt;
    }
    AutoLoginData data;
    if (!ReadText(record, "username", data.username, failure)) return std::nullopt;
    if (!ReadText(record, "accountId", data.accountId, failure)) return std::nullopt;
    const auto stamp = record.find("loginTimestamp");
    // The JSON library holds large positive numbers as unsigned, and these still count as
    // integers. 9223372036854775808, one above the int64_t maximum, would turn negative in the get
    // below, so it is refused here.
    const bool beyondRange = stamp != record.end() && stamp->is_number_unsigned() &&
                             stamp->get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()};
    if (stamp == record.end() || !stamp->is_number_integer() || beyondRange) {
        failure = "the field loginTimestamp is missing or not an integer";
        return std::nullopt;
    }
    data.loginTimestamp = stamp->get<int64_t>();
    return data;
}

}  // namespace

// Tells only that an entry exists. It may still be damaged or expired, so true here does not
// promise that LoadLoginData returns data.
bool AutoLoginManager::HasData() const {
    return Engine::PlatformServices::Preferences().HasKey(kPreferencesKey);
}

void AutoLoginManager::SaveLoginData(const std::string& username, const std::string& secretKey,
                                     const std::string& accountId, const std::string& loginCode) {
    AutoLoginData data{username, secretKey, accountId, loginCode, NowTicks()};
    if (!Write(data)) return;
    Engine::Debug::Log("[AutoLogin] Auto-login data saved for user: " + LogSafe::Text(username));
}

std::optional<AutoLoginData> AutoLoginManager::LoadLoginData() {
    // Without this check a missing entry would be parsed as a damaged one, logged as an error and
    // cleared.
    if (!HasData()) return std::nullopt;
    std::string failure;
    std::optional<AutoLoginData> data =
        ParseRecord(Engine::PlatformServices::Preferences().GetString(kPreferencesKey), failure);
    if (!data) {
        Engine::Debug::LogError("[AutoLogin] Error loading auto-login data: " + failure);
        ClearData();
        return std::nullopt;
    }
    // Compared this way round so that no stored value can overflow the subtraction.
    if (data->loginTimestamp < NowTicks() - kValidTicks) {
        // A stamp exactly 30 days old still passes; one tick older lands here.
        Engine::Debug::Log("[AutoLogin] Auto-login data expired, clearing...");
        ClearData();
        return std::nullopt;
    }
    // The secrets are fetched last, so a damaged or expired record never brings them into memory.
    data->secretKey = LoadSecret(kSecretKeyCredential);
    data->loginCode = LoadSecret(kLoginCodeCredential);
    return data;
}

void AutoLoginManager::UpdateStoredLogin(const std::string& accountId, const std::string& userName) {
    // The whole record is loaded, secrets included, because Write stores all of it again. With the
    // secrets left empty, Write would delete them from the credential store.
    std::optional<AutoLoginData> data = LoadLoginData();
    if (!data) return;
    data->accountId = accountId;
    if (!userName.empty()) data->username = userName;
    // Each successful login restarts the 30 days, so the record expires only after that long
    // without one.
    data->loginTimestamp = NowTicks();
    Write(*data);
}

void AutoLoginManager::ClearData() {
    DeleteStored();
    SavePreferences();
    Engine::Debug::Log("[AutoLogin] Auto-login data cleared");
}

void AutoLoginManager::TryAutoLogin(IAutoLoginClient& client) {
    if (!HasData()) {
        Engine::Debug::Log("[AutoLogin] No auto-login data available");
        return;
    }
    const std::optional<AutoLoginData> data = LoadLoginData();
    if (!data) return;
    Engine::Debug::Log("[AutoLogin] Attempting auto-login for user: " + LogSafe::Text(data->username));
    // The login code goes first. The secret key is parsed only without a code, so a code login is
    // not held up by an empty key.
    if (data->HasLoginCode()) {
        client.LoginWithCode(data->loginCode, true);
        return;
    }
    const std::optional<int> secretKey = IntText::Parse(data->secretKey);
    if (!secretKey) {
        Engine::Debug::LogError("[AutoLogin] Invalid secret key format in auto-login data");
        ClearData();
        return;
    }
    client.AutoLogin(data->username, *secretKey);
}

bool AutoLoginManager::Write(const AutoLoginData& data) {
    // The pairs hold pointers to the secrets, so no further copies of them are made for the loop.
    for (const auto& [key, secret] : {std::pair{kSecretKeyCredential, &data.secretKey},
                                      std::pair{kLoginCodeCredential, &data.loginCode}}) {
        const Engine::PlatformResult stored = StoreSecret(key, *secret);
        if (stored.ok) continue;
        // A record without its secrets would log in with an empty key: keep none instead.
        Engine::Debug::LogError("[AutoLogin] Could not keep the login credentials: " + stored.reason);
        // This also removes what an earlier login left, and a secret stored in a previous turn of
        // the loop. If the key was kept and the code refused, neither stays.
        DeleteStored();
        SavePreferences();
        return false;
    }
    // The ordered JSON type writes the fields in the order given here.
    const nlohmann::ordered_json record = {{"username", data.username},
                                           {"secretKey", ""},
                                           {"accountId", data.accountId},
                                           {"loginCode", ""},
                                           {"loginTimestamp", data.loginTimestamp}};
    // A name that is not UTF-8 is stored with replacement characters rather than failing the write.
    Engine::PlatformServices::Preferences().SetString(
        kPreferencesKey, record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    SavePreferences();
    return true;
}

// Changes the preferences in memory only, so callers follow it with SavePreferences. A credential
// that cannot be deleted is logged and the loop goes on to the other one.
void AutoLoginManager::DeleteStored() {
    Engine::PlatformServices::Preferences().DeleteKey(kPreferencesKey);
    for (const char* key : {kSecretKeyCredential, kLoginCodeCredential}) {
        const Engine::PlatformResult deleted = Engine::PlatformServices::Credentials().Delete(key);
        if (!deleted.ok)
            Engine::Debug::LogWarning("[AutoLogin] Could not delete a stored credential: " + deleted.reason);
    }
}

// A failed save is a warning and is not passed on: Write still returns true after it.
void AutoLoginManager::SavePreferences() {
    const Engine::PlatformResult saved = Engine::PlatformServices::Preferences().Save();
    if (!saved.ok) Engine::Debug::LogWarning("[AutoLogin] Could not save the preferences: " + saved.reason);
}

}  // namespace Virelo
