// The game's side of the field cipher, written here with OpenSSL alone (not the server's code), so the
// server's decipher is checked against an independent encipher: AES-256-CBC, PKCS7, a fresh random IV,
// "base64(IV):base64(ciphertext)".
#pragma once

#include <string>

namespace Backend {

class FieldSeal {
public:
    static std::string Seal(const std::string& keyHex, const std::string& plain);
};

}  // namespace Backend
