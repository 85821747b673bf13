#include "engine/content/content_error.h"

#include <fmt/format.h>

#include <utility>

namespace Engine {

ContentError::ContentError(const std::string& message, std::string file, std::string jsonPath,
                           std::string detail, int line, int column)
    : std::runtime_error(message),
      file_(std::move(file)),
      jsonPath_(std::move(jsonPath)),
      detail_(std::move(detail)),
      line_(line),
      column_(column) {}

ContentError ContentError::InFile(std::string file, std::string detail) {
    std::string message = fmt::format("{}: {}", file, detail);
    return ContentError(message, std::move(file), "", std::move(detail), 0, 0);
}

ContentError ContentError::AtPath(std::string file, std::string jsonPath, std::string detail) {
    std::string message = fmt::format("{}: {}: {}", file, jsonPath.empty() ? "/" : jsonPath, detail);
    return ContentError(message, std::move(file), std::move(jsonPath), std::move(detail), 0, 0);
}

ContentError ContentError::AtPosition(std::string file, int line, int column, std::string detail) {
    std::string message = fmt::format("{}:{}:{}: {}", file, line, column, detail);
    return ContentError(message, std::move(file), "", std::move(detail), line, column);
}

}  // namespace Engine
