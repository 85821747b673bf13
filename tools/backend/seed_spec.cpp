#include "backend/seed_spec.h"

#include <charconv>

#include "backend/secret_key.h"

namespace Backend {

std::optional<AccountSeed> AccountSeed::Parse(const std::string& text) {
    const auto firstColon = text.find(':');
    if (firstColon == std::string::npos || firstColon == 0) return std::nullopt;
    const auto secondColon = text.find(':', firstColon + 1);
    const std::string keyText = text.substr(
        firstColon + 1, secondColon == std::string::npos ? std::string::npos : secondColon - firstColon - 1);
    const auto key = SecretKey::Parse(keyText);
    if (!key) return std::nullopt;
    AccountSeed seed{text.substr(0, firstColon), *key, 0};
    if (secondColon == std::string::npos) return seed;
    const std::string tokens = text.substr(secondColon + 1);
    const char* end = tokens.data() + tokens.size();
    const auto [stop, error] = std::from_chars(tokens.data(), end, seed.tokenAmount);
    if (tokens.empty() || error != std::errc() || stop != end || seed.tokenAmount < 0) return std::nullopt;
    return seed;
}

std::optional<CodeSeed> CodeSeed::Parse(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    return CodeSeed{text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace Backend
