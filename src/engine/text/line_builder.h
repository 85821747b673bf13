// One line under construction while words are laid out: a list of runs, each one string in one font and
// colour (or one sprite), with the width SDL2_ttf measures for it. Appending text in the font and colour of
// the last run extends that run, so kerning inside a run is measured exactly as it will be drawn. Save() and
// Restore() let the line breaker try a word and take it back when it does not fit. Measuring waits until a
// width is asked for, so a line that is never tested against a wrap width is measured once per run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/font_cache.h"
#include "engine/text/font_key.h"

namespace Engine {

struct LineRun {
    FontKey font;  // for a sprite: the primary font at the size where the sprite stands
    Color color;
    std::string text;  // UTF-8 glyphs, or the sprite's name
    bool sprite = false;
    float width = 0.0f;
    float height = 0.0f;
    bool measured = true;  // false while text was appended since the last measurement
};

class LineBuilder {
public:
    struct Mark {
        size_t runCount = 0;
        size_t lastTextSize = 0;
        float lastWidth = 0.0f;
        float lastHeight = 0.0f;
        bool lastMeasured = true;
        float settledWidth = 0.0f;
    };

    explicit LineBuilder(FontCache& fonts) : fonts_(fonts) {}

    Mark Save() const;
    void Restore(const Mark& mark);

    void AppendText(const FontKey& font, const Color& color, std::string_view utf8);
    void AppendSprite(const FontKey& font, const std::string& name);

    float Width();
    bool Empty() const { return runs_.empty(); }
    // Hands over the runs and starts an empty line.
    std::vector<LineRun> Take();

private:
    void Measure(LineRun& run);
    // Starting another run settles the last one's width.
    void Settle();

    FontCache& fonts_;
    std::vector<LineRun> runs_;
    float settledWidth_ = 0.0f;  // every run but the last
};

}  // namespace Engine
