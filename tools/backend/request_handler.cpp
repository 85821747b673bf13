/*
 * Takes a request from recording to log line. Handle first asks the script for a rule, then cuts
 * the connection, sends the scripted reply, or builds the normal answer and edits its body.
 * NormalAnswer runs the header checks and the route, and turns a route's exception into a 500
 * answer. The routes, script, settings and stop flag are held by reference and must outlive the
 * handler.
 */
#include "backend/request_handler.h"

#include <chrono>
#include <thread>

#include "backend/api_checks.h"

namespace Backend {
namespace {

constexpr const char* kJson = "application/json";
// Also about how long a stopping server may wait for a delayed request to notice.
constexpr auto kWaitStep = std::chrono::milliseconds(5);

RecordedRequest Recorded(const httplib::Request& request) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    // The query comes from the raw target to keep its percent-encoding: "/a?b=%20" gives "b=%20".
    // Without a '?' it stays empty.
    const auto question = request.target.find('?');
    if (question != std::string::npos) recorded.query = request.target.substr(question + 1);
    for (const auto& [name, value] : request.headers) {
        // httplib adds these itself; they were not sent.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") {
            continue;
        }
        recorded.headers.emplace_back(name, value);
    }
    recorded.body = request.body;
    return recorded;
}

// Walks down one object per dot and erases the last name: "data.tokenAmount" enters "data" and
// removes "tokenAmount" there. If a step is missing or is not an object, the body stays unchanged.
void RemovePath(nlohmann::ordered_json& body, const std::string& dotted) {
    nlohmann::ordered_json* object = &body;
    std::size_t start = 0;
    for (std::size_t dot = dotted.find('.'); dot != std::string::npos; dot = dotted.find('.', start)) {
        const std::string key = dotted.substr(start, dot - start);
        // Tested before the indexing below, which would otherwise insert a null member for a
        // missing key.
        if (!object->is_object() || !object->contains(key)) return;
        object = &(*object)[key];
        start = dot + 1;
    }
    if (object->is_object()) object->erase(dotted.substr(start));
}

}  // namespace

RequestHandler::RequestHandler(const RouteTable& routes, RequestScript& script,
                               const ServerSettings& settings, LogLine log, const std::atomic<bool>& stopping)
    : routes(routes), script(script), settings(settings), log(std::move(log)), stopping(stopping) {}

void RequestHandler::Handle(const httplib::Request& request, httplib::Response& response) const {
    // Recorded before anything else, so requests that are delayed or cut off show up in the log of
    // requests too.
    const std::optional<ScriptRule> rule = script.Record(Recorded(request));
    if (rule && rule->delayMs > 0) Wait(rule->delayMs);
    if (rule && rule->reset) {
        // The header checks still apply here, so a request they refuse does not reach its route.
        if (rule->afterWork) NormalAnswer(request);
        // The headers promise a body that never comes: the provider fails, httplib closes the connection
        // and the client sees the transfer cut short.
        response.status = 200;
        response.set_content_provider(64, kJson, [](size_t, size_t, httplib::DataSink&) { return false; });
        Log(request, "reset");
        return;
    }
    // A scripted status skips both the header checks and the route, so the request has no effect
    // on the stored data.
    if (rule && rule->status) {
        response.status = *rule->status;
        response.set_content(rule->body, kJson);
        Log(request, std::to_string(response.status) + " (scripted)");
        return;
    }
    Answer answer = NormalAnswer(request);
    // Only the body is edited; the status stays that of the normal answer.
    if (rule) Edit(answer.body, *rule);
    response.status = answer.status;
    response.set_content(answer.BodyText(), kJson);
    Log(request, std::to_string(response.status));
}

Answer RequestHandler::NormalAnswer(const httplib::Request& request) const {
    // True for paths that start with "/api/"; other paths go to their route without the header
    // checks.
    if (request.path.rfind("/api/", 0) == 0) {
        if (auto refusal = ApiChecks::Headers(request, settings)) return *refusal;
    }
    try {
        return routes.Serve(request);
    } catch (const std::exception& error) {
        // A store failure is the server's fault, not the client's: 500, with the detail in the log only.
        if (log) log("error: " + request.method + " " + request.path + ": " + error.what());
        return Answer::Error(500, "INTERNAL_ERROR", "The stand-in backend failed");
    }
}

// Removal comes first, so a key that is both removed and listed in extraKeys ends up with the
// extra value.
void RequestHandler::Edit(nlohmann::ordered_json& body, const ScriptRule& rule) {
    for (const auto& key : rule.removeKeys)
        RemovePath(body, key);
    if (!body.is_object() || !rule.extraKeys.is_object()) return;
    for (const auto& [key, value] : rule.extraKeys.items())
        body[key] = value;
}

void RequestHandler::Wait(int delayMs) const {
    // In small steps, so stopping the server never waits for a long scripted delay.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    // Stopping ends only the wait; Handle still goes on to answer the request.
    while (!stopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(kWaitStep);
}

void RequestHandler::Log(const httplib::Request& request, const std::string& outcome) const {
    // The log function may be empty, and calling an empty std::function throws.
    if (log) log(request.method + " " + request.path + " " + outcome);
}

}  // namespace Backend
