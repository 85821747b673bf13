// The desktop HTTP client: libcurl's multi interface, one multi handle, so connections to a host are kept
// and reused between requests. Transfers move on only in Poll, on the main thread; nothing blocks.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/i_http_client.h"

namespace Engine {

class CurlHttpClient final : public IHttpClient {
public:
    // The longest answer kept (after decoding, so a compressed body cannot grow past it either); a longer
    // one ends as a data-processing error. The game's answers are small JSON objects.
    static constexpr std::size_t kMaxResponseBytes = 16u << 20;

    CurlHttpClient();
    // Requests still in flight are marked as connection errors; their callbacks do not run.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(std::shared_ptr<HttpRequest> request) override;
    void Poll(const PollTick& tick) override;
    size_t InFlightCount() const override { return transfers_.size() + refused_.size(); }
    void SetCaFile(const std::filesystem::path& file) override { caFile_ = file.string(); }
    // Test seam: no request waits longer than this (0: each request's own time-out), so a test of a
    // server that never answers ends in a fraction of a second.
    void SetLongestTimeout(double seconds) { longestTimeoutSeconds_ = seconds; }

    // Connections opened so far (not counting reused ones); lets a test see a connection reused.
    long ConnectionsOpened() const { return connectionsOpened_; }

private:
    struct Transfer;
    void Complete(Transfer& transfer, int result);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    // Requests refused before reaching libcurl, completed in the next Poll like any other.
    struct Refusal {
        std::shared_ptr<HttpRequest> request;
        std::string reason;
        HttpOutcome outcome = HttpOutcome::DataProcessingError;
    };
    std::vector<Refusal> refused_;
    std::string caFile_;
    double longestTimeoutSeconds_ = 0.0;
    long connectionsOpened_ = 0;
};

}  // namespace Engine
