#include "backend/client_version.h"

#include <cstdint>
#include <vector>

namespace Backend {
namespace {

std::vector<std::uint64_t> Numbers(std::string_view version) {
    std::vector<std::uint64_t> numbers;
    std::size_t start = 0;
    while (start <= version.size()) {
        const std::size_t dot = version.find('.', start);
        const std::string_view part =
            version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        std::uint64_t value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') break;
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
            if (value > 1'000'000'000) break;  // no real version part is this long
        }
        numbers.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return numbers;
}

}  // namespace

bool ClientVersion::IsOlder(std::string_view version, std::string_view minimum) {
    const auto have = Numbers(version);
    const auto need = Numbers(minimum);
    const std::size_t count = std::max(have.size(), need.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t a = i < have.size() ? have[i] : 0;
        const std::uint64_t b = i < need.size() ? need[i] : 0;
        if (a != b) return a < b;
    }
    return false;
}

}  // namespace Backend
