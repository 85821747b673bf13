// A text that shows lines newest first, as the example scenes' logs do: each line goes on top, and only the
// newest kMaxLines are kept, so a long session does not grow the text (and its layout) without end. As a
// log sink it puts every line the application logs on top; the owner adds and removes it (and it removes
// itself when it goes).
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/log/debug.h"
#include "engine/ui/text.h"

namespace Virelo {

class LogText final : public Engine::ILogSink {
public:
    static constexpr size_t kMaxLines = 100;

    LogText() = default;
    LogText(const LogText&) = delete;
    LogText& operator=(const LogText&) = delete;
    // Never left behind among the sinks, however its owner ends.
    ~LogText() override { Engine::Debug::RemoveSink(this); }

    void SetTarget(Engine::Text* text) { text_ = text; }
    Engine::Text* Target() const { return text_.Get(); }

    // Nothing without a live text.
    void AddLine(std::string_view line);
    void Clear();

    void Write(Engine::LogLevel level, std::string_view text) override;

private:
    Engine::Ref<Engine::Text> text_;
};

}  // namespace Virelo
