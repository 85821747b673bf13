// The transport every token-shop POST goes through, and the texts of its failures.
#include <cctype>
#include <memory>

#include "account/log_safe/log_safe.h"
#include "account/session/api_headers.h"
#include "account/session/auth_session.h"
#include "account/session/json_fields.h"
#include "account/shop/token_shop_manager.h"
#include "engine/crypto/uuid.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"

namespace Virelo {
namespace {

// The cast to unsigned char matters: std::tolower is undefined for a negative char, which the
// bytes of non-ASCII UTF-8 text can be.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// The apostrophe counts as part of a word, so "wasn't" stays whole and MessageTellsSuccess can
// recognise its "n't" ending.
bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '\'';
}

}  // namespace

// The url, body and callback are taken by value because the routine's frame must keep them across
// its waits. The callback, if there is one, runs once, with the last answer or with the failure to
// make a key.
Engine::Routine TokenShopManager::PostWithRetryRoutine(std::string url, std::string json,
                                                       ApiCallback callback) {
    // Made once, before the loop, so that each resend carries the same key and can be recognised
    // as the same purchase. Without a key nothing is sent.
    const Engine::CryptoResult<std::string> idempotencyKey = Engine::Uuid::NewV4();
    if (!idempotencyKey) {
        Engine::Debug::LogError("[TokenShopManager] No idempotency key: " + idempotencyKey.error);
        if (callback)
            callback(ApiResult{Engine::HttpOutcome::DataProcessingError, 0, "No idempotency key", {}});
        co_return;
    }
    // Counts sends, except the one that follows a token refresh.
    int attempt = 1;
    bool tokenRefreshed = false;
    ApiResult result;
    for (;;) {
        co_await AuthSession::RefreshIfNeeded();
        auto request = std::make_shared<Engine::HttpRequest>("POST", url);
        request->body = json;
        request->timeoutSeconds = kPostTimeoutSeconds;
        request->headers.emplace_back("Content-Type", "application/json");
        request->headers.emplace_back("Idempotency-Key", idempotencyKey.value);
        ApiHeaders::ApplyHeaders(*request, true);
        Engine::PlatformServices::Http().Send(request);
        co_await request;
        result = ApiResult{request->Outcome(), request->Status(), request->Error(), {}};
        // An empty text and no text differ: no text means the connection failed with nothing
        // received, while an empty body from an answered request is kept as "".
        if (request->Outcome() != Engine::HttpOutcome::ConnectionError || !request->ResponseBody().empty())
            result.text = request->ResponseBody();
        request.reset();
        // Views the copy in result, not the request that was just released, so it holds until the
        // next pass assigns result.
        const std::string_view body = result.text ? std::string_view(*result.text) : std::string_view();
        // One refresh per call. The resend leaves attempt alone, so there can be kMaxAttempts + 1
        // sends; a second expired-token answer falls through to the checks below.
        if (!tokenRefreshed && AuthSession::IsTokenExpired(static_cast<long>(result.responseCode), body)) {
            tokenRefreshed = true;
            co_await AuthSession::Refresh();
            continue;
        }
        // A 409 is sent again unless it tells of a changed price, which the same body could not
        // cure. Other 4xx answers are final.
        const bool retryable = result.result == Engine::HttpOutcome::ConnectionError ||
                               result.responseCode >= 500 ||
                               (result.responseCode == 409 && !IsPriceChanged(result));
        if (retryable && attempt < kMaxAttempts) {
            Engine::Debug::LogWarningf(
                "[TokenShopManager] {0} attempt {1}/{2} got no answer ({3} {4}) - sending again", url,
                attempt, kMaxAttempts, result.responseCode, LogSafe::Text(result.error));
            co_await Engine::WaitRealSeconds(kRetryDelaySeconds);
            ++attempt;
            continue;
        }
        break;
    }
    // Runs once, on the final answer and before the callback, so answers that are retried raise no
    // auth handling.
    if (result.result != Engine::HttpOutcome::Success)
        AuthSession::HandleAuthError(static_cast<long>(result.responseCode), result.text.value_or(""));
    if (callback) callback(result);
}

// The error code decides under any status; the message wording counts only for a 409. "Price was
// updated" with 409 and no code is a price change, but with 400 it is not.
bool TokenShopManager::IsPriceChanged(const ApiResult& result) {
    if (AuthSession::ReadErrorCode(result.text.value_or("")) == "PRICE_CHANGED") return true;
    if (result.responseCode != 409) return false;
    const std::optional<std::string> message = ReadServerMessage(result);
    return message && Lowered(*message).find("price") != std::string::npos;
}

// None when there is no text, when the body is not a JSON object, or when its message is missing,
// empty or not text.
std::optional<std::string> TokenShopManager::ReadServerMessage(const ApiResult& result) {
    if (!result.text || result.text->empty()) return std::nullopt;
    const std::optional<nlohmann::json> object = JsonFields::ParseObject(*result.text);
    if (!object) return std::nullopt;
    std::string message;
    if (!JsonFields::ReadText(*object, "message", message) || message.empty()) return std::nullopt;
    return message;
}

std::string TokenShopManager::ErrorText(const ApiResult& result) {
    using Engine::HttpOutcome;
    const std::int64_t code = result.responseCode;
    // Tested before the outcome, since under ProtocolError a 409 would fall into the "below 500"
    // case and read as a network error.
    if (code == 409)
        return "This request is still being processed. Please wait a moment and check your balance.";
    if (result.result == HttpOutcome::DataProcessingError) return "Data processing error.";
    if (result.result == HttpOutcome::ProtocolError) {
        if (code == 401) return "Authentication failed.";
        if (code == 403) return "Access denied.";
        if (code == 404) return "Service not found.";
        if (code < 500) return "Network error occurred.";
        return "Server error. Please try again later.";
    }
    if (result.result != HttpOutcome::ConnectionError) return "Network error. Please try again.";
    // Only connection errors get this far; the transport's error text tells a failed secure
    // handshake from other failures.
    if (result.error.find("SSL") != std::string::npos || result.error.find("TLS") != std::string::npos)
        return "Secure connection failed. Please check your internet connection and try again.";
    return "Network connection error. Please check your internet connection.";
}

// The accepted words must be given in lower case, as they are compared with the lowered message.
// "Not claimed. Purchase successful" is true: the full stop ends the negation before "successful".
// "Unsuccessful" does not count, because the word must start with "success".
bool TokenShopManager::MessageTellsSuccess(std::string_view message,
                                           std::initializer_list<std::string_view> words) {
    std::string lowered = Lowered(message);
    // The typographic apostrophe, so "wasn’t" negates as "wasn't" does.
    for (std::size_t at = lowered.find("\xE2\x80\x99"); at != std::string::npos;
         at = lowered.find("\xE2\x80\x99", at))
        lowered.replace(at, 3, "'");
    // A negation holds to the end of its clause: "not successfully claimed" is no claim.
    bool negated = false;
    std::size_t i = 0;
    while (i < lowered.size()) {
        if (!IsWordCharacter(lowered[i])) {
            // Only punctuation from this list ends a negation; spaces and other characters leave
            // it in force.
            if (std::string_view(".,;:!?").find(lowered[i]) != std::string_view::npos) negated = false;
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < lowered.size() && IsWordCharacter(lowered[i]))
            ++i;
        const std::string_view word = std::string_view(lowered).substr(start, i - start);
        if (word == "not" || word == "no" || word.ends_with("n't")) {
            negated = true;
            continue;
        }
        // "success" matches as a prefix, covering "successful" and "successfully", while the
        // caller's words must match whole.
        bool telling = word.starts_with("success");
        for (const std::string_view accepted : words)
            telling = telling || word == accepted;
        if (telling && !negated) return true;
    }
    return false;
}

}  // namespace Virelo
