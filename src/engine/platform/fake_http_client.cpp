/*
 * Plays scripted answers back to requests. Send records the request and picks its answer at once,
 * so a later Script or ClearScript does not change it; Poll then decides when that answer, a
 * time-out or a connection failure finishes it. Both share lastTick_, the clock reading of the
 * latest Poll, with which Send stamps the request.
 */
#include "engine/platform/fake_http_client.h"

#include "engine/log/debug.h"

namespace Engine {

FakeHttpClient::~FakeHttpClient() {
    // Finish still runs, so code waiting on IsDone() is released, but the callback is cleared
    // first because what it refers to may already be gone.
    for (Pending& pending : pending_) {
        pending.request->onComplete = nullptr;
        pending.request->Finish(HttpOutcome::ConnectionError, 0, "the HTTP client shut down", {}, {});
    }
}

void FakeHttpClient::Script(const std::string& method, const std::string& url, FakeHttpAnswer answer) {
    script_[{method, url}].push_back(std::move(answer));
}

std::optional<FakeHttpAnswer> FakeHttpClient::NextAnswer(const std::string& method, const std::string& url) {
    const auto it = script_.find({method, url});
    if (it == script_.end() || it->second.empty()) return std::nullopt;
    std::vector<FakeHttpAnswer>& answers = it->second;
    FakeHttpAnswer answer = answers.front();
    // The last answer is kept for reuse: with A and B scripted, four requests get A, B, B, B.
    if (answers.size() > 1) answers.erase(answers.begin());
    return answer;
}

bool FakeHttpClient::Answered(const Pending& pending, const PollTick& tick) {
    if (!pending.answer || pending.answer->noAnswer) return false;
    // Strictly greater, so with delayFrames 2 a request stamped at frame 10 is answered at frame
    // 13 at the earliest; the seconds must have passed too.
    return tick.frame - pending.sentFrame > pending.answer->delayFrames &&
           tick.realtime - pending.sentTime >= pending.answer->delaySeconds;
}

void FakeHttpClient::Send(std::shared_ptr<HttpRequest> request) {
    if (request == nullptr) {
        Debug::LogError("[Http] Send was given no request");
        return;
    }
    if (request->IsDone()) {
        Debug::LogErrorf("[Http] {} {} was sent again after it was done", request->method, request->url);
        return;
    }
    requests_.push_back({request->method, request->url, request->headers, request->body, lastTick_.frame});
    std::optional<FakeHttpAnswer> answer = NextAnswer(request->method, request->url);
    pending_.push_back({std::move(request), std::move(answer), lastTick_.frame, lastTick_.realtime});
}

void FakeHttpClient::Poll(const PollTick& tick) {
    // Set before any callback runs, so a request sent from one is stamped with this frame and
    // waits for a later poll.
    lastTick_ = tick;
    // Completed after the walk: a callback may send more requests.
    std::vector<Pending> due;
    for (size_t i = 0; i < pending_.size();) {
        Pending& pending = pending_[i];
        const bool timedOut = tick.realtime - pending.sentTime >= pending.request->timeoutSeconds;
        if (!pending.answer || Answered(pending, tick) || timedOut) {
            due.push_back(std::move(pending));
            // The index stays put because the next entry moves into this slot; erasing in place
            // keeps completions in send order.
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (Pending& pending : due) {
        HttpRequest& request = *pending.request;
        if (!pending.answer) {
            request.Finish(HttpOutcome::ConnectionError, 0,
                           "Could not connect: nothing scripted for " + request.url, {}, {});
            continue;
        }
        const FakeHttpAnswer& answer = *pending.answer;
        // Due but unanswered means timed out. An answer that becomes ready in the same poll as the
        // time-out wins.
        if (!Answered(pending, tick)) {
            request.Finish(HttpOutcome::ConnectionError, 0, "Operation timed out", {}, {});
            continue;
        }
        const HttpOutcome outcome = answer.outcome         ? *answer.outcome
                                    : answer.status >= 400 ? HttpOutcome::ProtocolError
                                                           : HttpOutcome::Success;
        std::string error =
            outcome == HttpOutcome::Success ? std::string() : "HTTP status " + std::to_string(answer.status);
        request.Finish(outcome, answer.status, std::move(error), answer.body, answer.headers);
    }
}

}  // namespace Engine
