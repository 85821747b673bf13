/*
 * Turns a request body into a list of names and readable texts. The body is parsed as JSON, and
 * each text value goes through Open, which splits, decodes and deciphers it. Failures become
 * marker texts in the list instead of exceptions, so a comparison in a test shows which field went
 * wrong.
 */
#include "support/sealed_fields.h"

#include <nlohmann/json.hpp>

#include "engine/crypto/aes_cbc_cipher.h"
#include "engine/crypto/base64.h"

namespace EngineTest {
namespace {

// The Base64 alphabet has no colon, so the first one is the separator between IV and ciphertext.
std::string Open(const std::string& sealed, const std::array<std::uint8_t, 32>& key) {
    const std::size_t colon = sealed.find(':');
    if (colon == std::string::npos) return "<not deciphered>";
    const auto iv = Engine::Base64::Decode(sealed.substr(0, colon));
    const auto ciphertext = Engine::Base64::Decode(sealed.substr(colon + 1));
    if (!iv || !ciphertext) return "<not deciphered>";
    const auto plain = Engine::AesCbcCipher::Decrypt(ciphertext.value, key, iv.value);
    if (!plain) return "<not deciphered>";
    return std::string(plain.value.begin(), plain.value.end());
}

}  // namespace

std::vector<SealedField> OpenSealedFields(const std::string& body, const std::array<std::uint8_t, 32>& key) {
    std::vector<SealedField> fields;
    // The ordered type keeps the keys as sent, where the plain one would sort them. With
    // exceptions off, malformed text yields a discarded value, which is no object and so gives an
    // empty list.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(body, nullptr, false);
    if (!json.is_object()) return fields;
    for (const auto& [name, value] : json.items())
        fields.emplace_back(name, value.is_string() ? Open(value.get<std::string>(), key) : "<not a text>");
    return fields;
}

}  // namespace EngineTest
