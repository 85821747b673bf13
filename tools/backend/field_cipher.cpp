#include "backend/field_cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

#include "backend/base64_text.h"

namespace Backend {
namespace {

constexpr std::size_t kIvBytes = 16;
constexpr std::size_t kBlockBytes = 16;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

}  // namespace

FieldCipher::FieldCipher(std::string_view keyHex) {
    for (std::size_t i = 0; i < key.size() && 2 * i + 1 < keyHex.size(); ++i) {
        key[i] = static_cast<unsigned char>(HexDigit(keyHex[2 * i]) * 16 + HexDigit(keyHex[2 * i + 1]));
    }
}

FieldCipher::~FieldCipher() {
    OPENSSL_cleanse(key.data(), key.size());
}

std::optional<std::string> FieldCipher::Decrypt(std::string_view sealed) const {
    const std::size_t colon = sealed.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto iv = Base64Text::Decode(sealed.substr(0, colon));
    const auto ciphertext = Base64Text::Decode(sealed.substr(colon + 1));
    if (!iv || iv->size() != kIvBytes) return std::nullopt;
    if (!ciphertext || ciphertext->empty() || ciphertext->size() % kBlockBytes != 0) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv->data());
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), ivBytes) != 1) {
        return std::nullopt;
    }
    std::string plain(ciphertext->size() + kBlockBytes, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_DecryptUpdate(context.get(), out, &written,
                          reinterpret_cast<const unsigned char*>(ciphertext->data()),
                          static_cast<int>(ciphertext->size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        return std::nullopt;  // a wrong key or damaged text shows as bad padding
    }
    plain.resize(static_cast<std::size_t>(written + finalWritten));
    return plain;
}

}  // namespace Backend
