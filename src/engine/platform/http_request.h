// One HTTP exchange: what to send, then, once done, what came back. The caller keeps a shared_ptr and
// either waits on IsDone() (a routine's WaitUntil) or sets onComplete; the client holds its own reference
// until the request is done, so dropping the caller's pointer early is safe. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpOutcome {
    Pending,
    // An answer with a status below 400, after redirects.
    Success,
    // An answer with a status of 400 or above.
    ProtocolError,
    // No answer: DNS, refused, TLS, the time-out. The status is 0.
    ConnectionError,
    // An answer that could not be read (a body that does not decode or is too large, a malformed URL).
    DataProcessingError,
};

const char* HttpOutcomeName(HttpOutcome outcome);

class HttpRequest {
public:
    HttpRequest(std::string method, std::string url) : method(std::move(method)), url(std::move(url)) {}

    std::string method;
    std::string url;
    HttpHeaders headers;
    std::string body;
    double timeoutSeconds = 30.0;
    // Runs once on the main thread, in the frame's first step, when the request is done.
    std::function<void(const HttpRequest&)> onComplete;

    bool IsDone() const { return outcome_ != HttpOutcome::Pending; }
    HttpOutcome Outcome() const { return outcome_; }
    bool Succeeded() const { return outcome_ == HttpOutcome::Success; }
    long Status() const { return status_; }
    const std::string& Error() const { return error_; }
    const std::string& ResponseBody() const { return responseBody_; }
    const HttpHeaders& ResponseHeaders() const { return responseHeaders_; }
    // The first response header of that name, compared without case; empty when there is none.
    std::string ResponseHeader(const std::string& name) const;

    // For clients: records the answer and runs onComplete. A second call is ignored.
    void Finish(HttpOutcome outcome, long status, std::string error, std::string body, HttpHeaders headers);

private:
    HttpOutcome outcome_ = HttpOutcome::Pending;
    long status_ = 0;
    std::string error_;
    std::string responseBody_;
    HttpHeaders responseHeaders_;
};

}  // namespace Engine
