/*
 * Carries a request from pending to done. A client calls Finish with the result, which is stored
 * before onComplete runs, so the callback and anyone polling IsDone() see the same finished
 * answer.
 */
#include "engine/platform/http_request.h"

#include <strings.h>

#include <exception>

#include "engine/log/debug.h"

namespace Engine {

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Pending:
            return "pending";
        case HttpOutcome::Success:
            return "success";
        case HttpOutcome::ProtocolError:
            return "protocol error";
        case HttpOutcome::ConnectionError:
            return "connection error";
        case HttpOutcome::DataProcessingError:
            return "data processing error";
    }
    return "unknown";
}

std::string HttpRequest::ResponseHeader(const std::string& name) const {
    // Takes the first match when a name repeats; a header present with an empty value looks the
    // same as a missing one.
    for (const auto& [key, value] : responseHeaders_) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    }
    return {};
}

void HttpRequest::Finish(HttpOutcome outcome, long status, std::string error, std::string body,
                         HttpHeaders headers) {
    if (IsDone()) return;
    // Storing Pending would leave IsDone() false and its waiters stuck, so it is turned into an
    // error.
    if (outcome == HttpOutcome::Pending) {
        Debug::LogErrorf("[Http] {} {} finished without an outcome", method, url);
        outcome = HttpOutcome::DataProcessingError;
    }
    outcome_ = outcome;
    status_ = outcome == HttpOutcome::ConnectionError ? 0 : status;
    error_ = std::move(error);
    responseBody_ = std::move(body);
    responseHeaders_ = std::move(headers);
    if (!onComplete) return;
    // Released after the call, so a callback that holds the request does not keep it alive forever.
    const auto callback = std::move(onComplete);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    onComplete = nullptr;
    // A std::exception from the callback ends here, so it does not cut short a client's loop over
    // other finished requests.
    try {
        callback(*this);
    } catch (const std::exception& e) {
        Debug::LogErrorf("[Http] Exception in the completion of {} {}: {}", method, url, e.what());
    }
}

}  // namespace Engine
