// The headers every backend request carries: the per-install device id, the client version and, when
// asked for and a session is held, the bearer token. The install id is made once per install (a random
// UUID as 32 lowercase hex digits), kept in the preferences under "kestrun_install_id" and cached for the
// life of the process; a preferences store that fails costs only its persistence. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace Engine {
class HttpRequest;
}

namespace Virelo {

class ApiHeaders {
public:
    static constexpr const char* kInstallIdKey = "kestrun_install_id";

    static const std::string& GetInstallId();
    // Exactly 32 hexadecimal digits, either case.
    static bool IsValidInstallId(std::string_view text);
    // "X-Device-Id", "X-Client-Version", and "Authorization: Bearer <token>" when withBearer and a token
    // is held.
    static void ApplyHeaders(Engine::HttpRequest& request, bool withBearer);
    // Replaces a header of that name (compared without case), or adds it.
    static void SetHeader(Engine::HttpRequest& request, const std::string& name, const std::string& value);

    // Forgets the cached install id; runs at the earliest start-up stage.
    static void ResetStatics();
};

}  // namespace Virelo
