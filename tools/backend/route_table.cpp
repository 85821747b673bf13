#include "backend/route_table.h"

namespace Backend {

void RouteTable::Add(const std::string& method, const std::string& path, Route route) {
    routes[{method, path}] = std::move(route);
}

Answer RouteTable::Serve(const httplib::Request& request) const {
    const auto route = routes.find({request.method, request.path});
    if (route == routes.end()) return Answer::Error(404, "NOT_FOUND", "No such call: " + request.path);
    return route->second(request);
}

}  // namespace Backend
