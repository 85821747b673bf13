#include "backend/request_script.h"

namespace Backend {

void RequestScript::Add(ScriptRule rule) {
    const std::lock_guard lock(mutex);
    rules.push_back({std::move(rule), 0});
}

void RequestScript::Clear() {
    const std::lock_guard lock(mutex);
    rules.clear();
}

std::optional<ScriptRule> RequestScript::Record(RecordedRequest request) {
    const std::lock_guard lock(mutex);
    std::optional<ScriptRule> chosen;
    // Every matching rule counts the request, also when an earlier rule wins it, so "the nth request"
    // means the nth request to that path whatever other rules did.
    for (auto& active : rules) {
        if (active.rule.method != request.method || active.rule.path != request.path) continue;
        ++active.seen;
        const bool applies = active.rule.nth <= 0 || active.rule.nth == active.seen;
        if (applies && !chosen) chosen = active.rule;
    }
    requests.push_back(std::move(request));
    return chosen;
}

std::vector<RecordedRequest> RequestScript::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void RequestScript::ClearRequests() {
    const std::lock_guard lock(mutex);
    requests.clear();
}

}  // namespace Backend
