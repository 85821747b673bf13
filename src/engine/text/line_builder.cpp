// The line's width is the settled width of all runs but the last, plus the last run's own width. Only the
// last run ever grows, so only it needs measuring again, and only when a width is asked for.
#include "engine/text/line_builder.h"

#include <utility>

namespace Engine {

// Copies no text: until the matching Restore, runs are only added or the last one lengthened, so
// sizes and the last run's measurements suffice.
LineBuilder::Mark LineBuilder::Save() const {
    Mark mark;
    mark.runCount = runs_.size();
    mark.settledWidth = settledWidth_;
    if (!runs_.empty()) {
        const LineRun& last = runs_.back();
        mark.lastTextSize = last.text.size();
        mark.lastWidth = last.width;
        mark.lastHeight = last.height;
        mark.lastMeasured = last.measured;
    }
    return mark;
}

// The mark must come from this same line, with no Take() in between, because both resizes are
// meant only to shrink.
void LineBuilder::Restore(const Mark& mark) {
    runs_.resize(mark.runCount);
    settledWidth_ = mark.settledWidth;
    if (runs_.empty()) return;
    LineRun& last = runs_.back();
    last.text.resize(mark.lastTextSize);
    last.width = mark.lastWidth;
    last.height = mark.lastHeight;
    last.measured = mark.lastMeasured;
}

void LineBuilder::AppendText(const FontKey& font, const Color& color, std::string_view utf8) {
    if (utf8.empty()) return;
    // A sprite's text is its name, so glyphs must never be appended to it.
    const bool extendsLast =
        !runs_.empty() && !runs_.back().sprite && runs_.back().font == font && runs_.back().color == color;
    if (!extendsLast) {
        Settle();
        runs_.push_back({font, color, {}, false, 0.0f, 0.0f, true});
    }
    LineRun& run = runs_.back();
    run.text.append(utf8);
    run.measured = false;
}

void LineBuilder::AppendSprite(const FontKey& font, const std::string& name) {
    Settle();
    TTF_Font* ttf = fonts_.Get(font);
    const float size = ttf ? static_cast<float>(TTF_FontHeight(ttf)) : 0.0f;
    // Marked as measured, so Measure() never sizes the sprite's name as text.
    runs_.push_back({font, Color::White, name, true, size, size, true});
}

float LineBuilder::Width() {
    if (runs_.empty()) return settledWidth_;
    Measure(runs_.back());
    return settledWidth_ + runs_.back().width;
}

std::vector<LineRun> LineBuilder::Take() {
    // Earlier runs were measured by Settle() when their successor was added.
    if (!runs_.empty()) Measure(runs_.back());
    settledWidth_ = 0.0f;
    return std::exchange(runs_, {});
}

// Callers must push a run straight afterwards. With 30 settled and a last run of 12, this gives
// 42, and Width() would count the 12 again until a new run follows.
void LineBuilder::Settle() {
    if (runs_.empty()) return;
    Measure(runs_.back());
    settledWidth_ += runs_.back().width;
}

void LineBuilder::Measure(LineRun& run) {
    if (run.measured) return;
    // Set before measuring, so a missing font or failed call leaves a zero-sized run and isn't
    // retried until text is appended.
    run.measured = true;
    TTF_Font* ttf = fonts_.Get(run.font);
    int width = 0;
    int height = 0;
    if (!ttf || TTF_SizeUTF8(ttf, run.text.c_str(), &width, &height) != 0) {
        width = 0;
        height = 0;
    }
    run.width = static_cast<float>(width);
    run.height = static_cast<float>(height);
}

}  // namespace Engine
