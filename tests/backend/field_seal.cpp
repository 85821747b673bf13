/*
 * Turns 64 hex digits into a key, encrypts the text and joins IV and ciphertext as Base64, so
 * sealing one text twice gives different strings.
 */
#include "backend/field_seal.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Backend {
namespace {

std::string Base64(const unsigned char* bytes, int count) {
    // Four characters per started group of three bytes, plus one for the NUL that EVP_EncodeBlock
    // writes: 16 bytes need 4 * 6 + 1 = 25, cut to 24 below.
    std::string text(static_cast<std::size_t>(4 * ((count + 2) / 3)) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, count);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

std::string FieldSeal::Seal(const std::string& keyHex, const std::string& plain) {
    unsigned char key[32];
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<unsigned char>(
            std::stoi(keyHex.substr(2 * static_cast<std::size_t>(i), 2), nullptr, 16));
    unsigned char iv[16];
    if (RAND_bytes(iv, sizeof(iv)) != 1) throw std::runtime_error("RAND_bytes failed");
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // Padding adds 1 to 16 bytes, which the 32 spare bytes cover.
    std::vector<unsigned char> out(plain.size() + 32);
    int written = 0;
    int finalWritten = 0;
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key, iv);
    EVP_EncryptUpdate(context, out.data(), &written, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    // The last block goes right behind what Update wrote; for an empty text that is offset 0.
    EVP_EncryptFinal_ex(context, out.data() + written, &finalWritten);
    EVP_CIPHER_CTX_free(context);
    return Base64(iv, sizeof(iv)) + ":" + Base64(out.data(), written + finalWritten);
}

}  // namespace Backend
