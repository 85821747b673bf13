// Sends HTTP requests without blocking the frame. The installed client is polled once per frame on the
// main thread (see FramePolls), and finished requests complete there. TLS peers are always verified.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/http_request.h"
#include "engine/thread/frame_polls.h"

namespace Engine {

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Starts the request; it completes in a later Poll (a request refused up front, too).
    virtual void Send(std::shared_ptr<HttpRequest> request) = 0;
    // Moves the requests in flight on and completes the finished ones.
    virtual void Poll(const PollTick& tick) = 0;
    virtual size_t InFlightCount() const = 0;
    // Trusts the certificates in this PEM file in place of the system bundle (empty: the system bundle).
    // Verification itself cannot be turned off.
    virtual void SetCaFile(const std::filesystem::path& file) = 0;
};

}  // namespace Engine
