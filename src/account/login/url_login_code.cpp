/*
 * Holds one login code in memory for the whole process and fills it from the launch link. Two
 * startup hooks drive it: the first empties the code, the second reads the link through
 * ReadQueryParameter and hands the result to SetCode. SetCode is where trimming and the length
 * limit are applied, whoever supplies the code.
 */
#include "account/login/url_login_code.h"

#include <optional>

#include "engine/core/startup_stages.h"
#include "engine/crypto/percent_encoding.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"

namespace Virelo {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// A function-local static is built on first use, so the code does not depend on the order in which
// static objects of different source files are initialised.
std::string& StoredCode() {
    static std::string code;
    return code;
}

// Returns a view into the caller's text, valid only as long as that text. For "  AB " first is 2
// and last is 3, which gives the two characters "AB"; an all-blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Only A to Z change. Other bytes, such as those of UTF-8 sequences, pass through whatever the
// locale.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::optional<std::string> Decoded(std::string_view text) {
    Engine::CryptoResult<std::string> decoded = Engine::PercentEncoding::Decode(text);
    if (!decoded.ok) return std::nullopt;
    return std::move(decoded.value);
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "UrlLoginCode.ResetStatics",
                                                   [] { UrlLoginCode::ResetStatics(); });
const Engine::StartupHookRegistration captureBeforeFirstScene(Engine::StartupStage::BeforeFirstScene,
                                                              "UrlLoginCode.CaptureFromUrl",
                                                              [] { UrlLoginCode::CaptureFromUrl(); });

}  // namespace

const std::string& UrlLoginCode::Code() {
    return StoredCode();
}

void UrlLoginCode::SetCode(std::string_view code) {
    const std::string_view trimmed = Trimmed(code);
    // The limit counts after trimming: 256 bytes pass, 257 are refused. The old code is cleared
    // too, so a refused one does not leave its predecessor in use.
    if (trimmed.size() > kMaxCodeLength) {
        Engine::Debug::LogWarningf("[UrlLoginCode] The login code is longer than {0} characters - ignored",
                                   kMaxCodeLength);
        StoredCode().clear();
        return;
    }
    StoredCode() = trimmed;
}

bool UrlLoginCode::HasCode() {
    return !StoredCode().empty();
}

void UrlLoginCode::Clear() {
    StoredCode().clear();
}

// For "game?x=1&CODE=%20AB%20#top" and the name "code", the query is "x=1&CODE=%20AB%20"; the
// first part does not match, the second decodes to " AB " and gives "AB".
std::string UrlLoginCode::ReadQueryParameter(std::string_view link, std::string_view name) {
    const size_t question = link.find('?');
    if (question == std::string_view::npos) return {};
    std::string_view query = link.substr(question + 1);
    query = query.substr(0, query.find('#'));

    size_t start = 0;
    // The last part ends at query.size(), which moves start one past it and ends the loop. An
    // empty query still makes one pass, with an empty part.
    while (start <= query.size()) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string_view part = query.substr(start, end - start);
        start = end + 1;

        const size_t equals = part.find('=');
        // The part is split at "=" before decoding, so an escaped "%3D" in a name or value does
        // not split it.
        const std::optional<std::string> partName = Decoded(part.substr(0, equals));
        // A name with a broken escape is passed over and the search goes on, unlike a broken
        // value, which ends it.
        if (!partName || !EqualsIgnoringAsciiCase(*partName, name)) continue;
        // The first match decides: in "?code&code=AB" the bare "code" gives empty and the second
        // is not reached.
        if (equals == std::string_view::npos) return {};
        const std::optional<std::string> value = Decoded(part.substr(equals + 1));
        if (!value) {
            Engine::Debug::LogWarningf(
                "[UrlLoginCode] The query parameter \"{0}\" has a broken escape - ignored", name);
            return {};
        }
        return std::string(Trimmed(*value));
    }
    return {};
}

void UrlLoginCode::CaptureFromUrl() {
    const std::optional<std::string> link = Engine::PlatformServices::LaunchLink();
    // Without a launch link an empty text is set, which clears any code held before.
    SetCode(link ? ReadQueryParameter(*link, "code") : std::string());
    Engine::Debug::Log(HasCode() ? "[UrlLoginCode] Login code found in URL"
                                 : "[UrlLoginCode] No login code in URL");
}

void UrlLoginCode::ResetStatics() {
    StoredCode().clear();
}

}  // namespace Virelo
