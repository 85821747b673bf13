/*
 * Builds the rules tests use and looks up headers in recorded requests. Each builder sets the
 * method, the path and its own effect, and leaves the other fields at defaults that change
 * nothing.
 */
#include "backend/script_rule.h"

#include <strings.h>

namespace Backend {

ScriptRule ScriptRule::Reply(std::string method, std::string path, int status, std::string body) {
    ScriptRule rule;
    rule.method = std::move(method);
    rule.path = std::move(path);
    rule.status = status;
    rule.body = std::move(body);
    return rule;
}

ScriptRule ScriptRule::Delay(std::string method, std::string path, int delayMs) {
    ScriptRule rule;
    rule.method = std::move(method);
    rule.path = std::move(path);
    rule.delayMs = delayMs;
    return rule;
}

ScriptRule ScriptRule::Reset(std::string method, std::string path) {
    ScriptRule rule;
    rule.method = std::move(method);
    rule.path = std::move(path);
    rule.reset = true;
    return rule;
}

// Starts from Reset because afterWork is looked at only when reset is set.
ScriptRule ScriptRule::LoseAnswer(std::string method, std::string path) {
    ScriptRule rule = Reset(std::move(method), std::move(path));
    rule.afterWork = true;
    return rule;
}

// The status stays unset, since a set one would send a scripted reply and the edit would not be
// reached.
ScriptRule ScriptRule::Edit(std::string method, std::string path, std::vector<std::string> removeKeys,
                            nlohmann::json extraKeys) {
    ScriptRule rule;
    rule.method = std::move(method);
    rule.path = std::move(path);
    rule.removeKeys = std::move(removeKeys);
    rule.extraKeys = std::move(extraKeys);
    return rule;
}

// An absent header and one with an empty value both give empty text; HasHeader tells them apart.
std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    }
    return {};
}

bool RecordedRequest::HasHeader(const std::string& name) const {
    for (const auto& header : headers) {
        if (strcasecmp(header.first.c_str(), name.c_str()) == 0) return true;
    }
    return false;
}

}  // namespace Backend
