// Outcome of a crypto call that can fail on its input (a wrong key, tampered or malformed text) or in the
// library. Callers branch on `ok` and log or show `error`; nothing in the crypto module throws.
#pragma once

#include <string>
#include <utility>

namespace Engine {

template <typename T>
struct CryptoResult {
    bool ok = false;
    T value{};
    std::string error;

    static CryptoResult Success(T result) { return {true, std::move(result), {}}; }
    static CryptoResult Failure(std::string why) { return {false, T{}, std::move(why)}; }

    explicit operator bool() const { return ok; }
};

}  // namespace Engine
