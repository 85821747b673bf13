// The test platform's HTTP client: answers from a script per method and URL, on the engine's clock, so a
// test decides on which frame an answer lands and a time-out fires on the manual clock (libcurl's run on
// wall time, which a manual clock outruns). Every request sent is recorded.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/i_http_client.h"

namespace Engine {

struct FakeHttpAnswer {
    long status = 200;
    std::string body;
    HttpHeaders headers;
    // Whole frames that pass before the answer lands (0: it lands in the next frame's poll)...
    int delayFrames = 0;
    // ...and no earlier than this many seconds of engine time after Send.
    double delaySeconds = 0.0;
    // No answer at all: the request times out after its timeoutSeconds.
    bool noAnswer = false;
    // Forces an outcome (a connection or data processing error) instead of deriving one from the status.
    std::optional<HttpOutcome> outcome;
};

struct RecordedHttpRequest {
    std::string method;
    std::string url;
    HttpHeaders headers;
    std::string body;
    int64_t frame = 0;
};

class FakeHttpClient final : public IHttpClient {
public:
    FakeHttpClient() = default;
    // As the desktop client does: requests still in flight end as connection errors, without callbacks.
    ~FakeHttpClient() override;
    FakeHttpClient(const FakeHttpClient&) = delete;
    FakeHttpClient& operator=(const FakeHttpClient&) = delete;

    // Answers for a method and URL are used in the order given; the last one repeats.
    void Script(const std::string& method, const std::string& url, FakeHttpAnswer answer);
    void ClearScript() { script_.clear(); }

    void Send(std::shared_ptr<HttpRequest> request) override;
    void Poll(const PollTick& tick) override;
    size_t InFlightCount() const override { return pending_.size(); }
    void SetCaFile(const std::filesystem::path& file) override { caFile_ = file; }

    const std::vector<RecordedHttpRequest>& Requests() const { return requests_; }
    const std::filesystem::path& CaFile() const { return caFile_; }

private:
    struct Pending {
        std::shared_ptr<HttpRequest> request;
        // Empty when no route was scripted: the request fails as if nothing listened.
        std::optional<FakeHttpAnswer> answer;
        int64_t sentFrame = 0;
        double sentTime = 0.0;
    };
    static bool Answered(const Pending& pending, const PollTick& tick);
    std::optional<FakeHttpAnswer> NextAnswer(const std::string& method, const std::string& url);

    std::map<std::pair<std::string, std::string>, std::vector<FakeHttpAnswer>> script_;
    std::vector<Pending> pending_;
    std::vector<RecordedHttpRequest> requests_;
    PollTick lastTick_;
    std::filesystem::path caFile_;
};

}  // namespace Engine
