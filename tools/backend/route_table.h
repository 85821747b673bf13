#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <string>

#include "backend/answer.h"

namespace Backend {

// The stand-in's calls by method and exact path. Each call family adds its own routes.
class RouteTable {
public:
    using Route = std::function<Answer(const httplib::Request&)>;

    void Add(const std::string& method, const std::string& path, Route route);
    // The route's answer, or 404 with the code "NOT_FOUND".
    Answer Serve(const httplib::Request& request) const;

private:
    std::map<std::pair<std::string, std::string>, Route> routes;
};

}  // namespace Backend
