#pragma once

#include <httplib.h>

#include <atomic>
#include <functional>
#include <string>

#include "backend/request_script.h"
#include "backend/route_table.h"
#include "backend/server_settings.h"

namespace Backend {

// Every request passes here: it is recorded, the script may delay, reset or replace its answer, the /api
// calls' header checks run, then the route answers and the script may edit that answer. One log line per
// request names the method, the path and the status, never a header, a body or a query (they hold
// tokens, keys and codes).
class RequestHandler {
public:
    using LogLine = std::function<void(const std::string&)>;

    RequestHandler(const RouteTable& routes, RequestScript& script, const ServerSettings& settings,
                   LogLine log, const std::atomic<bool>& stopping);

    void Handle(const httplib::Request& request, httplib::Response& response) const;

private:
    void Wait(int delayMs) const;
    Answer NormalAnswer(const httplib::Request& request) const;
    static void Edit(nlohmann::ordered_json& body, const ScriptRule& rule);
    void Log(const httplib::Request& request, const std::string& outcome) const;

    const RouteTable& routes;
    RequestScript& script;
    const ServerSettings& settings;
    LogLine log;
    const std::atomic<bool>& stopping;
};

}  // namespace Backend
