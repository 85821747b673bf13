// The one error type for authored content that cannot be used: a missing file, a JSON syntax error, or a
// value of the wrong type or range. The message always names the file, and then either the line and
// column of a syntax error or the JSON pointer of the faulty value, so a designer can go straight to it:
//   levels/level_3.json: /gates/2/value: expected a number, found "ten"
//   levels/level_3.json:4:17: syntax error while parsing object - unexpected '}'; expected string literal
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

class ContentError : public std::runtime_error {
public:
    // A fault with the file as a whole (missing, unreadable).
    static ContentError InFile(std::string file, std::string detail);
    // A fault at a value; jsonPath is a JSON pointer ("" is the document root, shown as "/").
    static ContentError AtPath(std::string file, std::string jsonPath, std::string detail);
    // A syntax fault at a 1-based line and column.
    static ContentError AtPosition(std::string file, int line, int column, std::string detail);

    const std::string& File() const { return file_; }
    const std::string& JsonPath() const { return jsonPath_; }
    const std::string& Detail() const { return detail_; }
    int Line() const { return line_; }      // 0 unless a syntax error
    int Column() const { return column_; }  // 0 unless a syntax error

private:
    ContentError(const std::string& message, std::string file, std::string jsonPath, std::string detail,
                 int line, int column);

    std::string file_;
    std::string jsonPath_;
    std::string detail_;
    int line_;
    int column_;
};

}  // namespace Engine
