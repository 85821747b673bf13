#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "backend/script_rule.h"

namespace Backend {

// The rules tests add and the log of every request received, shared by the server's threads and the test
// thread under one lock.
class RequestScript {
public:
    void Add(ScriptRule rule);
    void Clear();
    // Records the request and returns the rule that applies to it, if any.
    std::optional<ScriptRule> Record(RecordedRequest request);

    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();

private:
    struct ActiveRule {
        ScriptRule rule;
        int seen = 0;
    };

    mutable std::mutex mutex;
    std::vector<ActiveRule> rules;
    std::vector<RecordedRequest> requests;
};

}  // namespace Backend
