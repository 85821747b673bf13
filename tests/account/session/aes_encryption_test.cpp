// The field cipher: its text form, fresh IVs, and that both OpenSSL's command line and the engine's own
// cipher decrypt what it writes with the shared key.
#include "account/session/aes_encryption.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/crypto/aes_cbc_cipher.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "support/test_world.h"

namespace AccountTest {
namespace {

using Virelo::AESEncryption;

// 32 bytes, the key length of AES-256. kKeyHex has to spell the same bytes, since the command-line
// test passes the key to openssl as hex.
constexpr std::array<std::uint8_t, 32> kKey = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f};
constexpr const char* kKeyHex = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

// Two digits for each byte, keeping the leading zero: 0x0a gives "0a". Without it an IV would come
// out shorter than 32 digits and openssl would read different bytes.
std::string Hex(Engine::ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

struct Field {
    Engine::Bytes iv;
    Engine::Bytes ciphertext;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. With no colon,
// find gives npos and npos + 1 wraps to 0, so both halves become the whole text and substr does
// not throw.
Field Split(const std::string& sealed) {
    const size_t colon = sealed.find(':');
    EXPECT_NE(colon, std::string::npos) << sealed;
    return {Engine::Base64::Decode(sealed.substr(0, colon)).value,
            Engine::Base64::Decode(sealed.substr(colon + 1)).value};
}

class AesEncryptionTest : public ::testing::Test {
protected:
    // The key is shared static state, so it is set again for every test. Members are built before
    // this body runs, so the test world already exists here.
    AesEncryptionTest() { AESEncryption::SetKey(kKey); }
    EngineTest::TestWorld tw;
};

TEST_F(AesEncryptionTest, AnEmptyTextIsTheIvAColonAndOneBlockOfPadding) {
    const auto sealed = AESEncryption::Encrypt("");
    ASSERT_TRUE(sealed) << sealed.error;
    // 16 bytes take 24 base64 characters, so the IV, the colon and one block make 24 + 1 + 24 =
    // 49, with the colon at index 24.
    EXPECT_EQ(sealed.value.size(), 49u);
    EXPECT_EQ(sealed.value[24], ':');
    const Field field = Split(sealed.value);
    EXPECT_EQ(field.iv.size(), 16u);
    EXPECT_EQ(field.ciphertext.size(), 16u);
}

TEST_F(AesEncryptionTest, TwoEncryptionsOfOneTextDifferAndBothDecrypt) {
    const std::string plain = "acc-42 \xc3\xa9\xe2\x82\xac";  // UTF-8 kept as bytes
    const auto first = AESEncryption::Encrypt(plain);
    const auto second = AESEncryption::Encrypt(plain);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.value, second.value);
    // With one key and one text, equal IVs would give equal ciphertext in CBC mode, so the
    // difference has to come from the IV.
    EXPECT_NE(Split(first.value).iv, Split(second.value).iv);
    for (const auto& sealed : {first, second}) {
        const Field field = Split(sealed.value);
        const auto opened = Engine::AesCbcCipher::Decrypt(field.ciphertext, kKey, field.iv);
        ASSERT_TRUE(opened) << opened.error;
        EXPECT_EQ(Engine::BytesToString(opened.value), plain);
    }
}

TEST_F(AesEncryptionTest, OpensslsCommandLineDecryptsAField) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl on PATH";
    const std::string plain = "level=12;money=3400";
    const auto sealed = AESEncryption::Encrypt(plain);
    ASSERT_TRUE(sealed);
    const Field field = Split(sealed.value);
    const std::string input = (tw.platform().dataFolder / "field.b64").string();
    {
        std::ofstream out(input);
        // Only the ciphertext goes into the file; the IV is passed on the command line.
        out << sealed.value.substr(sealed.value.find(':') + 1) << "\n";
    }
    const std::string command = "openssl enc -d -aes-256-cbc -base64 -A -K " + std::string(kKeyHex) +
                                " -iv " + Hex(field.iv) + " -in " + input;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    // fread returns 0 at the end of the output, which ends the loop; short reads are simply
    // appended.
    while (const size_t got = std::fread(buffer, 1, sizeof(buffer), pipe))
        output.append(buffer, got);
    // pclose returns the command's exit status, so a failed decryption is caught here even before
    // the text is compared.
    EXPECT_EQ(::pclose(pipe), 0) << command;
    EXPECT_EQ(output, plain);
}

TEST_F(AesEncryptionTest, WithoutAKeyEncryptionFails) {
    // 16 bytes would do for AES-128, but this cipher accepts only the longer key and refuses it.
    const std::array<std::uint8_t, 16> shortKey{};
    EXPECT_FALSE(AESEncryption::SetKey(shortKey));
    EXPECT_TRUE(AESEncryption::HasKey()) << "a refused key leaves the old one";
    // Has to come after the check above, which needs the fixture's key still in place.
    AESEncryption::ClearKey();
    EXPECT_FALSE(AESEncryption::HasKey());
    const auto sealed = AESEncryption::Encrypt("x");
    EXPECT_FALSE(sealed);
    EXPECT_EQ(sealed.value, "");
    EXPECT_NE(sealed.error.find("key"), std::string::npos);
}

}  // namespace
}  // namespace AccountTest
