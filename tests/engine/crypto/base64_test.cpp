#include "engine/crypto/base64.h"

#include <gtest/gtest.h>

namespace {

using Engine::Base64;

TEST(Base64Test, EncodesAndDecodesTheRfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Engine::AsBytes(plain)), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.ok) << encoded << ": " << decoded.error;
        EXPECT_EQ(Engine::BytesToString(decoded.value), plain);
    }
}

TEST(Base64Test, RoundTripsEveryByteValueWithTheStandardAlphabet) {
    Engine::Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const std::string encoded = Base64::Encode(all);
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    const auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.value, all);
}

TEST(Base64Test, RefusesTextNoStandardEncoderWrites) {
    const char* const bad[] = {
        "Zg=",       // length not a multiple of 4
        "Zg",        // padding left off
        "Zm9v\n",    // trailing newline
        "Zm 9",      // whitespace inside
        "Zm9-",      // URL-safe alphabet
        "Z===",      // three padding characters
        "A===",      // three padding characters, zero bits
        "=Zm9",      // padding first
        "Zm=v",      // padding in the middle
        "Zg==Zm8=",  // padding before more text
        "Zh==",      // leftover bits not zero
        "Zm9\xff",   // byte outside ASCII
    };
    for (const char* text : bad) {
        const auto decoded = Base64::Decode(text);
        EXPECT_FALSE(decoded.ok) << '"' << text << '"';
        EXPECT_FALSE(decoded.error.empty()) << '"' << text << '"';
        EXPECT_TRUE(decoded.value.empty()) << '"' << text << '"';
    }
}

}  // namespace
