// Files for the save tests: the committed .NET fixtures, and whole-file reads and writes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace VireloTest {

inline std::filesystem::path SaveFixture(const std::string& name) {
    return std::filesystem::path(KESTRUN_FIXTURES_DIR) / "save" / name;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadSaveFixture(const std::string& name) {
    return ReadFile(SaveFixture(name));
}

}  // namespace VireloTest
