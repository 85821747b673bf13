// The save body: the server's number forms, the thirteen fields in order with their plain texts (read back
// with the engine's cipher, not the client's), and the run id spliced in last.
#include "account/progress/progress_save_body.h"

#include <gtest/gtest.h>

#include "account/session/aes_encryption.h"
#include "progress_sync_test.h"
#include "support/sealed_fields.h"
#include "support/test_world.h"

namespace AccountTest {
namespace {

using Virelo::ProgressSaveBody;

// Checks the save body in two stages: F1 and F2 turn upgrade values into text, and Build enciphers
// each field with the key held by AESEncryption. The sealed bodies are opened with the same key
// and compared as ordered pairs of name and text. The key is shared static state, so the fixture
// sets it before each of its tests, and the test that clears it does not affect the next.
struct NumberCase {
    float value;
    const char* f2;
    const char* f1;
};

TEST(ProgressSaveBodyTest, UpgradeValuesRoundHalvesAwayFromZeroAndDropTrailingZeros) {
    // 0.125 and 1.25 are exact in binary, so they are true halves: 0.125 gives 0.13 where rounding
    // to even would give 0.12. 10.05f is stored slightly above 10.05 and goes up to 10.1. -0.001
    // loses its minus sign together with its digits.
    const NumberCase cases[] = {
        {2.0f, "2", "2"},       {1.5f, "1.5", "1.5"},      {0.125f, "0.13", "0.1"},
        {1.25f, "1.25", "1.3"}, {-1.25f, "-1.25", "-1.3"}, {0.0f, "0", "0"},
        {-0.001f, "0", "0"},    {10.05f, "10.05", "10.1"}, {3.14159f, "3.14", "3.1"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ProgressSaveBody::F2(c.value), c.f2) << c.value;
        EXPECT_EQ(ProgressSaveBody::F1(c.value), c.f1) << c.value;
    }
}

class ProgressSaveBodyFieldsTest : public ::testing::Test {
protected:
    ProgressSaveBodyFieldsTest() { Virelo::AESEncryption::SetKey(kFieldKey); }
    EngineTest::TestWorld tw;
};

TEST_F(ProgressSaveBodyFieldsTest, TheThirteenFieldsGoInOrderEachEncipheredFromItsPlainText) {
    Virelo::ProgressSaveFields fields{"acct-7",
                                      "6f3a9c2e81b4d57a0c9e1f34",
                                      7,
                                      10,
                                      120,
                                      "COMPLETE",
                                      Virelo::LevelResult::WIN,
                                      1.5f,
                                      2.25f,
                                      14,
                                      true,
                                      33,
                                      false,
                                      ""};
    const auto body = ProgressSaveBody::Build(fields);
    ASSERT_TRUE(body) << body.error;
    // The fireAt value 2.25 becomes 2.3, so it takes one decimal; two would keep 2.25. Upgrades
    // are small JSON objects enciphered as text, and the empty run id adds no field.
    const std::vector<EngineTest::SealedField> expected = {
        {"accountId", "acct-7"},
        {"gameId", "6f3a9c2e81b4d57a0c9e1f34"},
        {"levelNo", "7"},
        {"reward", "10"},
        {"cash", "120"},
        {"status", "COMPLETE"},
        {"levelResult", "WIN"},
        {"damage", R"({"value":1.5})"},
        {"fireAt", R"({"value":2.3})"},
        {"health", R"({"value":14})"},
        {"adWatched", "True"},
        {"cashCollected", "33"},
        {"resetGame", "False"},
    };
    EXPECT_EQ(EngineTest::OpenSealedFields(body.value, kFieldKey), expected);
    EXPECT_EQ(body.value.find(' '), std::string::npos) << "compact";

    // A run id makes a fourteenth field; it goes behind the others, so levelResult stays at index
    // 6.
    fields.runId = "run-42";
    fields.levelResult = Virelo::LevelResult::LOSS;
    const auto withRun = ProgressSaveBody::Build(fields);
    ASSERT_TRUE(withRun) << withRun.error;
    const std::vector<EngineTest::SealedField> opened =
        EngineTest::OpenSealedFields(withRun.value, kFieldKey);
    ASSERT_EQ(opened.size(), 14u);
    EXPECT_EQ(opened[6], (EngineTest::SealedField{"levelResult", "LOSS"}));
    EXPECT_EQ(opened.back(), (EngineTest::SealedField{"runId", "run-42"}));
}

TEST_F(ProgressSaveBodyFieldsTest, AppendingAnEmptyValueLeavesTheBodyAndNoKeyMeansNoBody) {
    const auto same = ProgressSaveBody::AppendEncryptedField(R"({"a":"b"})", "runId", "");
    ASSERT_TRUE(same);
    EXPECT_EQ(same.value, R"({"a":"b"})");
    // With no field before it, the new one must go in without a leading comma, or the object would
    // not parse.
    const auto intoEmpty = ProgressSaveBody::AppendEncryptedField("{}", "runId", "r");
    ASSERT_TRUE(intoEmpty) << intoEmpty.error;
    EXPECT_EQ(EngineTest::OpenSealedFields(intoEmpty.value, kFieldKey),
              (std::vector<EngineTest::SealedField>{{"runId", "r"}}));

    // Comes last, since the append above needs the key. With the key gone, Build reports failure
    // instead of giving a body.
    Virelo::AESEncryption::ClearKey();
    EXPECT_FALSE(ProgressSaveBody::Build(Virelo::ProgressSaveFields{})) << "no key, no half-enciphered body";
}

}  // namespace
}  // namespace AccountTest
