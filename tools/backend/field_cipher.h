#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Backend {

// Reads the enciphered field values of the game's requests: "base64(IV):base64(ciphertext)", AES-256-CBC
// with PKCS7 padding under the shared field key, a 16-byte IV of its own per value. A value in any other
// form, or one that does not decipher under the key, is none.
class FieldCipher {
public:
    // The key as 64 hexadecimal digits (FieldKey::Hex).
    explicit FieldCipher(std::string_view keyHex);
    ~FieldCipher();
    FieldCipher(const FieldCipher&) = delete;
    FieldCipher& operator=(const FieldCipher&) = delete;

    std::optional<std::string> Decrypt(std::string_view sealed) const;

private:
    std::array<unsigned char, 32> key{};
};

}  // namespace Backend
