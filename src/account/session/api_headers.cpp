/*
 * Puts the device, version and bearer headers on a request. The install id comes from the cache,
 * then the preferences, then a new random UUID, and whichever is found stays in the one cached
 * string. Headers go through SetHeader, so applying them twice replaces values and adds no
 * duplicates.
 */
#include "account/session/api_headers.h"

#include <algorithm>
#include <cctype>

#include "account/session/auth_session.h"
#include "engine/core/startup_stages.h"
#include "engine/crypto/uuid.h"
#include "engine/log/debug.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform_services.h"

namespace Virelo {
namespace {

std::string& CachedInstallId() {
    static std::string cached;
    return cached;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "ApiHeaders.ResetStatics",
                                                   [] { ApiHeaders::ResetStatics(); });

// A v4 UUID without its dashes: 32 lowercase hex digits. Empty only when the system random source fails.
std::string NewInstallId() {
    Engine::CryptoResult<std::string> uuid = Engine::Uuid::NewV4();
    if (!uuid) {
        Engine::Debug::LogErrorf("[ApiHeaders] Cannot make an install id: {}", uuid.error);
        return {};
    }
    std::erase(uuid.value, '-');
    return uuid.value;
}

// The four-iterator std::equal also compares lengths, so a name that is only a prefix of the other
// does not match.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// The reference is to the cache itself, so ResetStatics empties the text a caller still refers to.
const std::string& ApiHeaders::GetInstallId() {
    std::string& cached = CachedInstallId();
    if (!cached.empty()) return cached;
    Engine::IPreferences& preferences = Engine::PlatformServices::Preferences();
    cached = preferences.GetString(kInstallIdKey, "");
    // A missing or malformed stored id, such as a UUID with its dashes (36 characters), fails here
    // and is overwritten below.
    if (IsValidInstallId(cached)) return cached;

    cached = NewInstallId();
    // Nothing is stored on failure and the cache stays empty, so the next call tries again.
    if (cached.empty()) return cached;
    preferences.SetString(kInstallIdKey, cached);
    if (const Engine::PlatformResult saved = preferences.Save(); !saved.ok) {
        Engine::Debug::LogWarningf("[ApiHeaders] The install id cannot be stored; it lasts this run only: {}",
                                   saved.reason);
    }
    return cached;
}

bool ApiHeaders::IsValidInstallId(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

void ApiHeaders::ApplyHeaders(Engine::HttpRequest& request, bool withBearer) {
    SetHeader(request, "X-Device-Id", GetInstallId());
    SetHeader(request, "X-Client-Version", Engine::PlatformServices::AppVersion());
    // Without a bearer nothing is removed: an Authorization header already on the request stays.
    if (withBearer && AuthSession::HasToken())
        SetHeader(request, "Authorization", "Bearer " + AuthSession::AccessToken());
}

void ApiHeaders::SetHeader(Engine::HttpRequest& request, const std::string& name, const std::string& value) {
    for (auto& [existing, existingValue] : request.headers) {
        if (SameName(existing, name)) {
            existingValue = value;
            return;
        }
    }
    request.headers.emplace_back(name, value);
}

void ApiHeaders::ResetStatics() {
    CachedInstallId().clear();
}

}  // namespace Virelo
