#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Backend {

// How a test changes the stand-in's answer to some requests. A rule matches by method and path (the path
// without its query) and applies to every matching request, or with `nth` only to the nth one (1-based,
// counted from when the rule was added). The first rule that applies to a request wins.
//
// What it does, in this order: wait `delayMs`; then either close the connection after the headers
// (`reset`: the client sees a transport error; with `afterWork` the request is served first, so its
// effects stand and only the answer is lost), or answer `status` and `body` in place of the normal
// answer, or give the normal answer with `removeKeys` taken out ("data.tokenAmount" reaches into an
// object) and the members of `extraKeys` added at the top level.
struct ScriptRule {
    std::string method;
    std::string path;
    int nth = 0;

    int delayMs = 0;
    bool reset = false;
    bool afterWork = false;
    std::optional<int> status;
    std::string body;
    std::vector<std::string> removeKeys;
    nlohmann::json extraKeys = nlohmann::json::object();

    static ScriptRule Reply(std::string method, std::string path, int status, std::string body);
    static ScriptRule Delay(std::string method, std::string path, int delayMs);
    static ScriptRule Reset(std::string method, std::string path);
    // Served normally (a purchase charged, its answer stored), then the connection is cut: a lost answer.
    static ScriptRule LoseAnswer(std::string method, std::string path);
    static ScriptRule Edit(std::string method, std::string path, std::vector<std::string> removeKeys,
                           nlohmann::json extraKeys = nlohmann::json::object());
    // Only the nth matching request (1-based).
    ScriptRule& Nth(int n) {
        nth = n;
        return *this;
    }
};

// One request as the stand-in received it. Header names keep the case the client sent.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;  // the raw text after '?', still percent-encoded
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name, compared ignoring case; empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

}  // namespace Backend
