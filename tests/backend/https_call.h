// A blocking HTTPS call through libcurl's easy interface, for talking to the stand-in as a client would:
// verification on, trusting only the given CA file. A call can reuse one connection (ReuseConnection).
#pragma once

#include <curl/curl.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Backend {

struct HttpsAnswer {
    CURLcode curlCode = CURLE_OK;
    long status = 0;
    std::string body;
    std::string error;
};

class HttpsCall {
public:
    explicit HttpsCall(std::filesystem::path caFile);
    ~HttpsCall();
    HttpsCall(const HttpsCall&) = delete;
    HttpsCall& operator=(const HttpsCall&) = delete;

    // The headers every /api call carries.
    static std::vector<std::string> ApiHeaders();
    static std::vector<std::string> ApiHeadersWithBearer(const std::string& accessToken);

    HttpsAnswer Post(const std::string& url, const std::string& body, std::vector<std::string> headers);
    HttpsAnswer Get(const std::string& url, std::vector<std::string> headers);

    long TimeoutMs = 10000;
    // Host names resolved to 127.0.0.1, as "localhost:PORT:127.0.0.1".
    std::vector<std::string> Resolve;
    // Connections opened by the last call (0 when it reused one).
    long LastConnectCount() const;

private:
    HttpsAnswer Perform(const std::string& url, const std::string* body,
                        const std::vector<std::string>& headers);

    std::filesystem::path caFile;
    CURL* easy = nullptr;
};

}  // namespace Backend
