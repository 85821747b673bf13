/*
 * Checks how ContentReader converts JSON values to C++ types and how precisely it reports a value
 * it cannot convert. Most tests share one document that mixes good and faulty values, and the
 * range test parses a single bare number per case. Faults are compared as whole messages through
 * ErrorOf, so file name, JSON path and wording are all fixed by these tests.
 */
#include "engine/content/content_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
namespace {

// The message of the ContentError thrown by read, or a marker when nothing was thrown.
std::string ErrorOf(const std::function<void()>& read) {
    // Only ContentError is caught. An exception of another type leaves this function and fails the
    // test, so an error raised by the JSON library itself cannot pass for a content fault.
    try {
        read();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "<no error>";
}

class ContentReaderTest : public testing::Test {
protected:
    nlohmann::json doc = nlohmann::json::parse(R"({
        "name": "Canyon", "count": 3, "speed": 2.5, "whole": 4.0, "on": true, "nothing": null,
        "gates": [{"value": 1}, {"value": 2}, {"value": "ten"}],
        "pos": [1, 2, 3], "posObject": {"x": 4, "y": 5, "z": 6}, "short": [1, 2], "badAxis": {"x": 1, "y": "up", "z": 0},
        "flat": [7, 8], "tint": "#FF880080", "rgb": [0.5, 0.25, 1],
        "a/b~c": {"deep": "x"}
    })");
    // Members are initialised in order of declaration, so doc has to stay above the reader built
    // from it. The file name is the prefix expected in the messages.
    ContentReader reader{doc, "levels/level_3.json"};
};

TEST_F(ContentReaderTest, ReadsScalarsVectorsAndColours) {
    EXPECT_EQ(reader.Get<std::string>("name"), "Canyon");
    EXPECT_EQ(reader.Get<int>("count"), 3);
    EXPECT_EQ(reader.Get<uint8_t>("count"), 3);
    EXPECT_FLOAT_EQ(reader.Get<float>("speed"), 2.5f);
    EXPECT_FLOAT_EQ(reader.Get<float>("count"), 3.0f);  // an integer is a fine number
    EXPECT_EQ(reader.Get<int>("whole"), 4);             // and a whole float a fine integer
    EXPECT_TRUE(reader.Get<bool>("on"));
    EXPECT_EQ(reader.Get<glm::vec3>("pos"), glm::vec3(1, 2, 3));
    EXPECT_EQ(reader.Get<glm::vec3>("posObject"), glm::vec3(4, 5, 6));
    EXPECT_EQ(reader.Get<glm::vec2>("flat"), glm::vec2(7, 8));
    EXPECT_EQ(reader.Get<Color>("tint").ToHex(), "#FF880080");
    // Three components are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(reader.Get<Color>("rgb"), (Color{0.5f, 0.25f, 1.0f, 1.0f}));
}

TEST_F(ContentReaderTest, GetOrFallsBackOnlyForAbsentOrNullValues) {
    // A missing key and an explicit null both give the default, but a value of the wrong type
    // still throws, so a typing mistake in the content is not hidden by the fallback.
    EXPECT_EQ(reader.GetOr<int>("missing", 7), 7);
    EXPECT_EQ(reader.GetOr<int>("nothing", 7), 7);
    EXPECT_EQ(reader.GetOr<int>("count", 7), 3);
    // With a literal as default the result has to be a string object: two char pointers would be
    // compared here by address, not by text.
    EXPECT_EQ(reader.GetOr("name", "none"), "Canyon");
    EXPECT_EQ(reader.GetOr("title", "none"), "none");
    EXPECT_EQ(ErrorOf([&] { reader.GetOr<int>("name", 7); }),
              R"(levels/level_3.json: /name: expected an integer, found "Canyon")");
    // Has differs from GetOr on null: the key exists, so it counts as present.
    EXPECT_TRUE(reader.Has("nothing"));
    EXPECT_FALSE(reader.Has("missing"));
    // Asking a value that is not an object for a key answers false instead of throwing.
    EXPECT_FALSE(reader.Child("name").Has("anything"));
}

TEST_F(ContentReaderTest, IteratesArraysWithThePathOfEachElement) {
    std::vector<std::string> paths;
    for (ContentReader gate : reader.Child("gates"))
        paths.push_back(gate.JsonPath());
    EXPECT_EQ(paths, (std::vector<std::string>{"/gates/0", "/gates/1", "/gates/2"}));
    EXPECT_EQ(reader.Child("gates").Size(), 3u);
    EXPECT_EQ(reader.Child("posObject").Keys(), (std::vector<std::string>{"x", "y", "z"}));
    // The body reads nothing, so the error has to come from starting the loop over an object.
    EXPECT_EQ(ErrorOf([&] {
                  for (ContentReader item : reader.Child("posObject"))
                      (void)item;
              }),
              "levels/level_3.json: /posObject: expected an array, found an object");
}

struct FaultCase {
    const char* what;
    std::function<void(const ContentReader&)> read;
    const char* message;
};

TEST_F(ContentReaderTest, FaultsNameTheFileAndTheJsonPath) {
    // The path shows where each fault is pinned. A missing key is reported at the place it should
    // have had, /gates/0/weight, but an index past the end at the array itself, /gates. In "a/b~c"
    // the slash becomes ~1 and the tilde ~0, as JSON Pointer requires; otherwise the key would
    // read as two path steps.
    const FaultCase cases[] = {
        {"wrong type deep in the tree",
         [](const ContentReader& r) { r.Child("gates").At(2).Get<float>("value"); },
         R"(levels/level_3.json: /gates/2/value: expected a number, found "ten")"},
        {"missing key", [](const ContentReader& r) { r.Child("gates").At(0).Get<int>("weight"); },
         "levels/level_3.json: /gates/0/weight: missing required value"},
        {"index past the end", [](const ContentReader& r) { r.Child("gates").At(3); },
         "levels/level_3.json: /gates: index 3 is out of range (the array has 3 elements)"},
        {"object expected", [](const ContentReader& r) { r.Child("count").Child("x"); },
         "levels/level_3.json: /count: expected an object, found 3"},
        {"bool is not an integer", [](const ContentReader& r) { r.Get<int>("on"); },
         "levels/level_3.json: /on: expected an integer, found true"},
        {"vector too short", [](const ContentReader& r) { r.Get<glm::vec3>("short"); },
         "levels/level_3.json: /short: expected 3 numbers [x, y, z], found 2 elements"},
        {"vector component", [](const ContentReader& r) { r.Get<glm::vec3>("badAxis"); },
         R"(levels/level_3.json: /badAxis/y: expected a number, found "up")"},
        {"bad colour", [](const ContentReader& r) { r.Get<Color>("name"); },
         R"(levels/level_3.json: /name: expected a colour "#RRGGBB" or "#RRGGBBAA", found "Canyon")"},
        {"escaped pointer tokens", [](const ContentReader& r) { r.Child("a/b~c").Get<int>("deep"); },
         R"(levels/level_3.json: /a~1b~0c/deep: expected an integer, found "x")"},
        {"caller's own check", [](const ContentReader& r) { r.Child("speed").Fail("must be below 2"); },
         "levels/level_3.json: /speed: must be below 2"},
        {"root", [](const ContentReader& r) { r.Get<int>(); },
         "levels/level_3.json: /: expected an integer, found an object"},
    };
    for (const FaultCase& c : cases) {
        EXPECT_EQ(ErrorOf([&] { c.read(reader); }), c.message) << c.what;
    }
}

struct RangeCase {
    const char* json;
    std::function<void(const ContentReader&)> read;
    const char* detail;  // empty: the read succeeds
};

TEST(ContentReaderRange, IntegersOutsideTheTargetTypeAreErrorsNotWraps) {
    // Many rows sit just past a limit, where a plain cast would wrap: 256 would become 0 as
    // uint8_t, and 18446744073709551615 would become -1 as int64_t. Whole floats such as -2.0 are
    // range-checked like integers, while 3.5 is refused as the wrong type. Rows that succeed check
    // their value inside the lambda.
    const RangeCase cases[] = {
        {"255", [](const ContentReader& r) { EXPECT_EQ(r.Get<uint8_t>(), 255); }, ""},
        {"256", [](const ContentReader& r) { r.Get<uint8_t>(); }, "256 is out of range [0, 255]"},
        {"-1", [](const ContentReader& r) { r.Get<uint32_t>(); }, "-1 is out of range [0, 4294967295]"},
        {"-129", [](const ContentReader& r) { r.Get<int8_t>(); }, "-129 is out of range [-128, 127]"},
        {"2147483648", [](const ContentReader& r) { r.Get<int32_t>(); },
         "2147483648 is out of range [-2147483648, 2147483647]"},
        {"-9223372036854775808", [](const ContentReader& r) { EXPECT_EQ(r.Get<int64_t>(), INT64_MIN); }, ""},
        {"18446744073709551615", [](const ContentReader& r) { EXPECT_EQ(r.Get<uint64_t>(), UINT64_MAX); },
         ""},
        {"18446744073709551615", [](const ContentReader& r) { r.Get<int64_t>(); },
         "18446744073709551615 is out of range [-9223372036854775808, 9223372036854775807]"},
        {"1e30", [](const ContentReader& r) { r.Get<int64_t>(); },
         "1e+30 is out of range [-9223372036854775808, 9223372036854775807]"},
        {"-2.0", [](const ContentReader& r) { r.Get<unsigned>(); }, "-2.0 is out of range [0, 4294967295]"},
        {"3.5", [](const ContentReader& r) { r.Get<int>(); }, "expected an integer, found 3.5"},
        {"1e300", [](const ContentReader& r) { r.Get<float>(); }, "1e+300 is out of range for a float"},
    };
    for (const RangeCase& c : cases) {
        nlohmann::json doc = nlohmann::json::parse(c.json);
        ContentReader reader(doc, "f.json");
        // The document is the number itself, so the path is the root: 256 gives "f.json: /: 256 is
        // out of range [0, 255]". The marker must match the one ErrorOf returns.
        std::string expected = *c.detail ? std::string("f.json: /: ") + c.detail : "<no error>";
        EXPECT_EQ(ErrorOf([&] { c.read(reader); }), expected) << c.json;
    }
}

}  // namespace
}  // namespace Engine
