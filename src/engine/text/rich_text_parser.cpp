// A single left-to-right scan. At '<' the parser looks for the closing '>' within a bounded distance and
// tries to read the tag body; if that fails the '<' becomes literal text and scanning resumes right after
// it, so "a < b <b>c</b>" still finds the <b>. Style state is a bold depth plus one stack each for colours
// and sizes; text accumulates in the current style and is flushed whenever the style changes.
#include "engine/text/rich_text_parser.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/text/text_request.h"

namespace Engine {
namespace {

// Longer bodies are never tags; the bound keeps a lone '<' in a long text from costing a scan to the end.
constexpr size_t MaxTagBody = 128;

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 13> NamedColors{{
    {"black", Color::Black},
    {"white", Color::White},
    {"red", Color::Red},
    {"green", Color::Green},
    {"blue", Color::Blue},
    {"yellow", Color::Yellow},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
    {"purple", {0.63f, 0.125f, 0.94f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"clear", Color::Clear},
}};

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') return Color::FromHex(value);
    for (const NamedColor& named : NamedColors) {
        if (named.name == value) return named.color;
    }
    return std::nullopt;
}

std::optional<int> ParseSize(std::string_view value) {
    value = Unquote(value);
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (size < 1 || size > TextRequest::MaxFontSize) return std::nullopt;
    return size;
}

// "sprite name=NAME" or "sprite name=\"NAME\""; names have no spaces, quotes or angle brackets.
std::optional<std::string_view> ParseSpriteName(std::string_view body) {
    constexpr std::string_view prefix = "sprite name=";
    if (!body.starts_with(prefix)) return std::nullopt;
    const std::string_view name = Unquote(body.substr(prefix.size()));
    if (name.empty() || name.find_first_of(" \t\"<>") != std::string_view::npos) return std::nullopt;
    return name;
}

class Parser {
public:
    Parser(const TextStyle& base, bool richText) : base_(base), richText_(richText) {}

    std::vector<RichSpan> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                Emit(RichSpanKind::LineBreak, {});
                ++i;
                continue;
            }
            if (c == '<' && richText_) {
                const size_t consumed = TryTag(text.substr(i));
                if (consumed > 0) {
                    i += consumed;
                    continue;
                }
            }
            pending_.push_back(c);
            ++i;
        }
        Flush();
        return std::move(spans_);
    }

private:
    TextStyle Current() const {
        TextStyle style = base_;
        style.bold = base_.bold || boldDepth_ > 0;
        if (!colors_.empty()) style.color = colors_.back();
        if (!sizes_.empty()) style.size = sizes_.back();
        return style;
    }

    void Flush() {
        if (pending_.empty()) return;
        const TextStyle style = Current();
        if (!spans_.empty() && spans_.back().kind == RichSpanKind::Text && spans_.back().style == style) {
            spans_.back().text += pending_;
        } else {
            spans_.push_back({RichSpanKind::Text, pending_, style});
        }
        pending_.clear();
    }

    void Emit(RichSpanKind kind, std::string_view text) {
        Flush();
        spans_.push_back({kind, std::string(text), Current()});
    }

    // Returns the bytes the tag takes, "<" and ">" included, or 0 when this '<' is literal.
    size_t TryTag(std::string_view rest) {
        const size_t close = rest.substr(0, MaxTagBody + 2).find('>');
        if (close == std::string_view::npos) return 0;
        const std::string_view body = rest.substr(1, close - 1);
        // Text before a style change keeps the old style.
        Flush();
        return Apply(body) ? close + 1 : 0;
    }

    bool Apply(std::string_view body) {
        if (body == "b") {
            ++boldDepth_;
            return true;
        }
        if (body == "/b") return Pop(boldDepth_);
        if (body == "br" || body == "br/") {
            Emit(RichSpanKind::LineBreak, {});
            return true;
        }
        if (body == "/color") return PopStack(colors_);
        if (body == "/size") return PopStack(sizes_);
        if (body.starts_with("color=")) return Push(colors_, ParseColor(body.substr(6)));
        if (body.starts_with("size=")) return Push(sizes_, ParseSize(body.substr(5)));
        if (const auto name = ParseSpriteName(body)) {
            Emit(RichSpanKind::Sprite, *name);
            return true;
        }
        return false;
    }

    static bool Pop(int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    }

    template <typename T>
    static bool PopStack(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    template <typename T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (!value) return false;
        stack.push_back(*value);
        return true;
    }

    TextStyle base_;
    bool richText_;
    int boldDepth_ = 0;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
    std::string pending_;
    std::vector<RichSpan> spans_;
};

}  // namespace

std::vector<RichSpan> RichTextParser::Parse(std::string_view text, const TextStyle& base, bool richText) {
    return Parser(base, richText).Run(text);
}

}  // namespace Engine
