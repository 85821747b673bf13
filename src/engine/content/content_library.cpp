// Cache: relative path (lexically normalised, so "a/../b.json" and "b.json" share an entry) -> the parsed
// document on the heap, so references stay put while the map grows. Syntax errors are reported with a
// line and column computed from the parser's byte offset.
#include "engine/content/content_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "engine/content/content_error.h"
#include "engine/log/check.h"

namespace Engine {
namespace {

struct LibraryState {
    std::filesystem::path root = KESTRUN_ASSETS_DIR;
    std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> cache;
};

LibraryState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static LibraryState state;
    return state;
}

std::string CacheKey(std::string_view relativePath) {
    return std::filesystem::path(relativePath).lexically_normal().generic_string();
}

std::string ReadWholeFile(const std::filesystem::path& path, const std::string& name) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        throw ContentError::InFile(name, fmt::format("file not found (looked for {})", path.string()));
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        throw ContentError::InFile(name, fmt::format("not a regular file: {}", path.string()));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError::InFile(name, fmt::format("cannot open {}", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parser reports how many bytes it had read; the last of them is where the fault was seen.
ContentError SyntaxError(const std::string& name, const std::string& text,
                         const nlohmann::json::parse_error& e) {
    size_t offset = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    size_t lineStart = text.rfind('\n', offset == 0 ? std::string::npos : offset - 1);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    int line =
        1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(lineStart), '\n'));
    int column = 1 + static_cast<int>(offset - lineStart);

    // Keep the parser's explanation, without its own prefix and position.
    std::string detail = e.what();
    size_t explanation = detail.find(": ", detail.find("parse error"));
    if (explanation != std::string::npos) detail = detail.substr(explanation + 2);
    return ContentError::AtPosition(name, line, column, detail);
}

}  // namespace

void ContentLibrary::SetRoot(const std::filesystem::path& root) {
    State().root = root;
    ClearCache();
}

const std::filesystem::path& ContentLibrary::Root() {
    return State().root;
}

const nlohmann::json& ContentLibrary::Load(std::string_view relativePath) {
    LibraryState& state = State();
    std::string key = CacheKey(relativePath);
    if (auto it = state.cache.find(key); it != state.cache.end()) return *it->second;

    std::string name = DisplayName(relativePath);
    if (relativePath.empty() || std::filesystem::path(relativePath).is_absolute()) {
        throw ContentError::InFile(name, "content paths must be relative to the content root");
    }
    if (key == ".." || key.starts_with("../")) {
        throw ContentError::InFile(name, "content paths must stay inside the content root");
    }

    auto document =
        std::make_unique<nlohmann::json>(Parse(ReadWholeFile(state.root / key, name), relativePath));
    return *state.cache.emplace(key, std::move(document)).first->second;
}

nlohmann::json ContentLibrary::Parse(const std::string& text, std::string_view relativePath) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw SyntaxError(DisplayName(relativePath), text, e);
    } catch (const nlohmann::json::exception& e) {
        throw ContentError::InFile(DisplayName(relativePath), e.what());
    }
}

ContentReader ContentLibrary::Read(std::string_view relativePath) {
    return ContentReader(Load(relativePath), DisplayName(relativePath));
}

void ContentLibrary::ClearCache() {
    State().cache.clear();
}

std::string ContentLibrary::DisplayName(std::string_view relativePath) {
    std::filesystem::path root = State().root;
    if (!root.has_filename()) root = root.parent_path();  // "assets/" names the folder "assets"
    return (root.filename() / std::filesystem::path(relativePath).lexically_normal()).generic_string();
}

}  // namespace Engine
