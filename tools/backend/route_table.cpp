/*
 * Finds the handler for a request in two maps keyed by method and path. There is no lock, so all
 * routes must be added before several threads call Serve.
 */
#include "backend/route_table.h"

namespace Backend {

// Adding the same method and path again replaces the earlier route.
void RouteTable::Add(const std::string& method, const std::string& path, Route route) {
    routes[{method, path}] = std::move(route);
}

void RouteTable::AddPrefix(const std::string& method, const std::string& prefix, Route route) {
    prefixRoutes[{method, prefix}] = std::move(route);
}

Answer RouteTable::Serve(const httplib::Request& request) const {
    const auto route = routes.find({request.method, request.path});
    if (route != routes.end()) return route->second(request);
    const Route* longest = nullptr;
    std::size_t longestSize = 0;
    for (const auto& [key, prefixRoute] : prefixRoutes) {
        const auto& [method, prefix] = key;
        // The path must be longer than the prefix: "/items/" does not match the prefix "/items/",
        // but "/items/7" does.
        if (method == request.method && request.path.size() > prefix.size() &&
            request.path.compare(0, prefix.size(), prefix) == 0 && prefix.size() >= longestSize) {
            longest = &prefixRoute;
            longestSize = prefix.size();
        }
    }
    if (longest != nullptr) return (*longest)(request);
    return Answer::Error(404, "NOT_FOUND", "No such call: " + request.path);
}

}  // namespace Backend
