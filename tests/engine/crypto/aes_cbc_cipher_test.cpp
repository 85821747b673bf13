/*
 * Checks AES-256-CBC encryption and decryption against ciphertexts made with the openssl tool,
 * then over a run of lengths, with damaged or wrongly sized input, and with random IVs. The fixed
 * key and IV are built by a counting helper to match the ones given to openssl, so the expected
 * bytes hold only while both stay as they are. Calls report failure through the ok and error
 * members of their result, and the tests read those rather than expect an exception.
 */
#include "engine/crypto/aes_cbc_cipher.h"

#include <gtest/gtest.h>

#include "engine/crypto/secure_random.h"

namespace {

using Engine::AesCbcCipher;
using Engine::AsBytes;
using Engine::Bytes;

// The cast keeps the low eight bits, so long runs wrap instead of overflowing the byte: with first
// 0x41 and step 7, index 28 gives 65 + 196 = 261, stored as 5. A negative step counts down.
Bytes CountingBytes(std::size_t count, std::uint8_t first, int step) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + step * static_cast<int>(i));
    return bytes;
}

const Bytes kKey = CountingBytes(32, 0x00, 1);  // 00 01 .. 1f
const Bytes kIv = CountingBytes(16, 0x0f, -1);  // 0f 0e .. 00

// The plaintext is a C string, so a vector cannot hold text with a zero byte inside it.
struct KnownVector {
    const char* plaintext;
    Bytes ciphertext;
};

// Expected bytes from `openssl enc -aes-256-cbc -K 000102..1f -iv 0f0e..00` on the same plaintext.
const KnownVector kVectors[] = {
    {"", {0xda, 0xf0, 0x15, 0xb1, 0x5d, 0x25, 0x54, 0x4a, 0x95, 0x10, 0xb8, 0x4f, 0xb6, 0xd9, 0x4e, 0xfd}},
    {"0123456789abcdef",
     {0x78, 0x62, 0xa0, 0x71, 0xda, 0x19, 0xf3, 0x28, 0x6d, 0xcd, 0x4c, 0xa7, 0xca, 0x9c, 0x6e, 0x3e,
      0xef, 0xc1, 0x0d, 0x3f, 0xa3, 0xd6, 0x46, 0xe6, 0x87, 0x2b, 0x69, 0xbd, 0xa7, 0x35, 0x0a, 0x19}},
    {"field-cipher-check",
     {0xa9, 0x17, 0x8e, 0x8c, 0x3e, 0x2b, 0x0c, 0x30, 0x66, 0x81, 0x1a, 0x61, 0x38, 0x12, 0xb3, 0x98,
      0x59, 0x40, 0x58, 0xaa, 0xf1, 0x00, 0x89, 0x8a, 0x04, 0x5a, 0x08, 0xee, 0x62, 0x00, 0x58, 0x44}},
};

TEST(AesCbcCipherTest, MatchesOpensslCommandLineAndDecryptsBack) {
    for (const KnownVector& vector : kVectors) {
        SCOPED_TRACE(vector.plaintext);
        const auto encrypted = AesCbcCipher::Encrypt(AsBytes(vector.plaintext), kKey, kIv);
        ASSERT_TRUE(encrypted.ok) << encrypted.error;
        EXPECT_EQ(encrypted.value, vector.ciphertext);

        // Decrypts the stored bytes rather than encrypted.value, so a mistake shared by both
        // directions cannot cancel itself out.
        const auto decrypted = AesCbcCipher::Decrypt(vector.ciphertext, kKey, kIv);
        ASSERT_TRUE(decrypted.ok) << decrypted.error;
        EXPECT_EQ(Engine::BytesToString(decrypted.value), vector.plaintext);
    }
}

TEST(AesCbcCipherTest, PadsEveryLengthToTheNextWholeBlockAndRoundTrips) {
    // Lengths 0 to 48 cross the 16-byte block boundary three times, with each possible amount of
    // padding seen on the way.
    for (std::size_t length = 0; length <= 48; ++length) {
        const Bytes plaintext = CountingBytes(length, 0x41, 7);
        const auto encrypted = AesCbcCipher::Encrypt(plaintext, kKey, kIv);
        ASSERT_TRUE(encrypted.ok) << encrypted.error;
        // Padding adds 1 to 16 bytes and never none: 15 bytes give (0 + 1) * 16 = 16, while 16
        // bytes give 32, because a full last block is followed by a whole block of padding.
        EXPECT_EQ(encrypted.value.size(), (length / 16 + 1) * 16) << "length " << length;
        const auto decrypted = AesCbcCipher::Decrypt(encrypted.value, kKey, kIv);
        ASSERT_TRUE(decrypted.ok) << decrypted.error;
        EXPECT_EQ(decrypted.value, plaintext) << "length " << length;
    }
}

TEST(AesCbcCipherTest, WrongKeyOrTamperedPaddingFailsWithAnError) {
    const Bytes& ciphertext = kVectors[2].ciphertext;  // 18 bytes of text, 14 of padding

    Bytes wrongKey = kKey;
    // One changed key bit garbles the last block, and the failure shows in its padding. Some other
    // key could end in valid padding by chance, but the key and ciphertext are fixed here, so the
    // result is the same on each run.
    wrongKey[0] ^= 0x01;
    const auto withWrongKey = AesCbcCipher::Decrypt(ciphertext, wrongKey, kIv);
    EXPECT_FALSE(withWrongKey.ok);
    EXPECT_TRUE(withWrongKey.value.empty());
    EXPECT_FALSE(withWrongKey.error.empty());

    // Flipping a bit of the first block flips the same bit of the second block's last (padding) byte.
    Bytes tampered = ciphertext;
    // The padding byte 14 (0x0e) becomes 0x8e, or 142, which is more than a block can hold.
    tampered[15] ^= 0x80;
    const auto withTamperedPadding = AesCbcCipher::Decrypt(tampered, kKey, kIv);
    EXPECT_FALSE(withTamperedPadding.ok);
    EXPECT_TRUE(withTamperedPadding.value.empty());
}

TEST(AesCbcCipherTest, RefusesBadSizesOfKeyIvAndCiphertext) {
    const Bytes block(16, 0);
    // Each pair has one wrong size and one right one, so a refusal can be traced to that size. A
    // 16-byte key would suit AES-128 but is refused here too.
    const std::pair<Bytes, Bytes> badKeyAndIv[] = {
        {Bytes(16, 0), kIv}, {Bytes(31, 0), kIv},  {Bytes(33, 0), kIv},
        {kKey, Bytes(8, 0)}, {kKey, Bytes(17, 0)},
    };
    for (const auto& [key, iv] : badKeyAndIv) {
        const auto encrypted = AesCbcCipher::Encrypt(block, key, iv);
        EXPECT_FALSE(encrypted.ok) << "key " << key.size() << ", iv " << iv.size();
        EXPECT_FALSE(encrypted.error.empty());
        EXPECT_FALSE(AesCbcCipher::Decrypt(block, key, iv).ok)
            << "key " << key.size() << ", iv " << iv.size();
    }
    // Zero bytes are refused as well as the uneven sizes, since even an empty plaintext encrypts
    // to one block.
    for (std::size_t size : {0, 15, 17}) {
        const auto decrypted = AesCbcCipher::Decrypt(Bytes(size, 0), kKey, kIv);
        EXPECT_FALSE(decrypted.ok) << "ciphertext of " << size << " bytes";
        EXPECT_FALSE(decrypted.error.empty());
    }
}

TEST(AesCbcCipherTest, FreshIvsMakeTheSameFieldEncryptDifferently) {
    const auto firstIv = Engine::SecureRandom::Generate(AesCbcCipher::kIvSize);
    const auto secondIv = Engine::SecureRandom::Generate(AesCbcCipher::kIvSize);
    ASSERT_TRUE(firstIv.ok && secondIv.ok);
    // Two random 128-bit values agree by chance too rarely to make this check flaky.
    EXPECT_NE(firstIv.value, secondIv.value);

    const auto first = AesCbcCipher::Encrypt(AsBytes("player@example.org"), kKey, firstIv.value);
    const auto second = AesCbcCipher::Encrypt(AsBytes("player@example.org"), kKey, secondIv.value);
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_NE(first.value, second.value);
    // Decryption needs the IV that the text was encrypted with, so a caller has to keep it beside
    // the ciphertext.
    EXPECT_EQ(Engine::BytesToString(AesCbcCipher::Decrypt(second.value, kKey, secondIv.value).value),
              "player@example.org");
}

}  // namespace
