/*
 * Rebuilds the whole text for each added line, the new line first, then cuts the tail.
 */
#include "screens/examples/log_text.h"

#include <string>

namespace Virelo {

void LogText::AddLine(std::string_view line) {
    Engine::Text* text = text_.Get();
    if (text == nullptr) return;
    std::string shown(line);
    if (!text->text().empty()) {
        shown += '\n';
        shown += text->text();
    }
    // Drops the oldest lines, at the bottom, past the newest kMaxLines.
    size_t breaks = 0;
    for (size_t at = 0; at < shown.size(); ++at) {
        // The hundredth break ends the hundredth line, so cutting there keeps 100 lines without a
        // trailing break; 99 breaks leave the text whole.
        if (shown[at] == '\n' && ++breaks == kMaxLines) {
            shown.resize(at);
            break;
        }
    }
    text->SetText(std::move(shown));
}

void LogText::Clear() {
    if (Engine::Text* text = text_.Get()) text->SetText("");
}

void LogText::Write(Engine::LogLevel /*level*/, std::string_view text) {
    AddLine(text);
}

}  // namespace Virelo
