/*
 * Checks SHA-256 in hex against published digests, then checks that the raw digest has 32 bytes
 * and begins and ends like the hex for the same message.
 */
#include "engine/crypto/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Sha256Test, MatchesPublishedVectors) {
    struct Vector {
        std::string message;
        const char* hex;
    };
    // The third message has 56 bytes, so the end marker and 8-byte length no longer fit in its
    // 64-byte block and padding spills into a second one. The million bytes fill exactly 15625
    // blocks.
    const Vector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Vector& vector : vectors) {
        const auto hex = Engine::Sha256::Hex(Engine::AsBytes(vector.message));
        ASSERT_TRUE(hex.ok) << hex.error;
        EXPECT_EQ(hex.value, vector.hex) << "message of " << vector.message.size() << " bytes";
    }
}

TEST(Sha256Test, DigestIsTheRawFormOfTheHex) {
    const auto digest = Engine::Sha256::Digest(Engine::AsBytes("abc"));
    ASSERT_TRUE(digest.ok);
    ASSERT_EQ(digest.value.size(), 32u);
    EXPECT_EQ(digest.value.front(), 0xba);
    EXPECT_EQ(digest.value.back(), 0xad);
}

}  // namespace
