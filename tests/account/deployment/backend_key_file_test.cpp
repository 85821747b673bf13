// The key file's strict form, and the key it installs.
#include "account/deployment/backend_key_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include <algorithm>
#include <array>
#include "support/test_world.h"

namespace AccountTest {
namespace {

using Virelo::BackendKeyFile;

// Gives the tests one key file to rewrite: Write truncates the same field.key each time, so a path
// returned earlier shows the latest content.
class BackendKeyFileTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& content) {
        const std::filesystem::path file = tw.platform().dataFolder / "field.key";
        // Binary mode keeps line endings byte for byte, which the newline cases depend on.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        return file;
    }
    EngineTest::TestWorld tw;
};

// 32 bytes: the first 16 in lower-case digits, then the same bytes mirrored in upper case.
const std::string kHex = "00112233445566778899aabbccddeeffFFEEDDCCBBAA99887766554433221100";

TEST_F(BackendKeyFileTest, SixtyFourHexDigitsAndAnOptionalNewlineAreAKey) {
    const std::array<std::uint8_t, 4> head = {0x00, 0x11, 0x22, 0x33};
    const std::array<std::uint8_t, 4> tail = {0x33, 0x22, 0x11, 0x00};
    for (const std::string& content : {kHex, kHex + "\n"}) {
        // Counts the calls, so a key handed over twice or not at all fails.
        int lent = 0;
        const auto consume = [&](std::span<const std::uint8_t, BackendKeyFile::kKeySize> key) {
            ++lent;
            EXPECT_TRUE(std::equal(head.begin(), head.end(), key.begin()));
            EXPECT_TRUE(std::equal(tail.begin(), tail.end(), key.end() - 4));
            // Byte 16 is the first one of the upper-case half.
            EXPECT_EQ(key[16], 0xFF) << "upper-case digits read";
            return true;
        };
        EXPECT_EQ(BackendKeyFile::Read(Write(content), consume), std::nullopt);
        EXPECT_EQ(lent, 1);
    }
    EXPECT_NE(BackendKeyFile::Read(Write(kHex), [](auto) { return false; }), std::nullopt)
        << "a refused key is an error";
}

TEST_F(BackendKeyFileTest, AnythingElseIsRefusedWithoutShowingTheContent) {
    // One digit short, one too many, two newlines, a carriage return, a leading space, a non-hex
    // letter, nothing, and far too many valid digits.
    const std::string cases[] = {
        kHex.substr(1),           kHex + "0", kHex + "\n\n",         kHex + "\r\n", " " + kHex,
        kHex.substr(0, 63) + "g", "",         std::string(4096, 'a')};
    for (const std::string& content : cases) {
        const auto problem = BackendKeyFile::Check(Write(content));
        ASSERT_TRUE(problem) << content;
        EXPECT_NE(problem->find("64 hexadecimal digits"), std::string::npos) << *problem;
        // Five of the eight contents hold this run of digits, so a message that echoed them would
        // be caught.
        EXPECT_EQ(problem->find("00112233"), std::string::npos) << "the key is not quoted";
    }
    EXPECT_NE(BackendKeyFile::Check(tw.platform().dataFolder / "missing.key")->find("cannot read"),
              std::string::npos);
    EXPECT_NE(BackendKeyFile::Check(tw.platform().dataFolder)->find("not a regular file"), std::string::npos);
    // A plain open of a FIFO for reading blocks until a writer comes, so a check that did this
    // would hang here.
    const std::filesystem::path fifo = tw.platform().dataFolder / "fifo.key";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(BackendKeyFile::Check(fifo)) << "refused without waiting for a writer";
}

}  // namespace
}  // namespace AccountTest
