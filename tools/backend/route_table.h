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
    // A route for every path that starts with `prefix` and goes on (a path parameter follows it).
    void AddPrefix(const std::string& method, const std::string& prefix, Route route);
    // The exact route's answer, else the longest matching prefix route's, else 404 "NOT_FOUND".
    Answer Serve(const httplib::Request& request) const;

private:
    std::map<std::pair<std::string, std::string>, Route> routes;
    std::map<std::pair<std::string, std::string>, Route> prefixRoutes;
};

}  // namespace Backend
