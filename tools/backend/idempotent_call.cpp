#include "backend/idempotent_call.h"

namespace Backend {

bool IdempotentCall::IsKey(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex) return false;
    }
    return true;
}

std::optional<Answer> IdempotentCall::Replay(ProgressTables& tables, const std::string& accountId,
                                             const std::string& key, const std::string& requestType,
                                             const Answer& reused) {
    const auto stored = tables.IdempotentAnswer(accountId, key);
    if (!stored) return std::nullopt;
    if (stored->type != requestType) return reused;
    Answer replay;
    replay.status = stored->status;
    replay.body = nlohmann::ordered_json::parse(stored->body);
    return replay;
}

}  // namespace Backend
