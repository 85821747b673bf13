/*
 * Checks how SaveJson turns structs into JSON text and back, using the field list each struct
 * returns from SaveFields. Writing is compared with exact text, including the shortest form of
 * floats, and reading is checked for values, for defaults that stay in place and for the problem
 * it reports. Read returns nullopt on success and otherwise a text, although fields may have been
 * filled in even then.
 */
#include "framework/save/save_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/save/simple_float_save.h"

namespace VireloTest {
namespace {

using Virelo::Field;
namespace SaveJson = Virelo::SaveJson;

// Saved as its number, so Sound is written as 1; renumbering the values would change the meaning
// of existing text.
enum class Channel : int32_t { Music = 0, Sound = 1 };

struct Volume {
    Channel channel = Channel::Music;
    float level = 1.0f;
    // The strings are the JSON keys and need not match the member names: channel is stored as
    // "AudioType". The order of the tuple is the order of the text.
    static constexpr auto SaveFields() {
        return std::tuple{Field("AudioType", &Volume::channel), Field("Volume", &Volume::level)};
    }
    // Needed to compare whole vectors of Volume after a round trip.
    bool operator==(const Volume&) const = default;
};

// Holds one field of each kind the tests use, with an array of structs last. The defaults matter,
// as the reading tests expect them back for a field that could not be read.
struct Sample {
    static constexpr auto SaveFields() {
        return std::tuple{Field("count", &Sample::count),    Field("big", &Sample::big),
                          Field("ratio", &Sample::ratio),    Field("precise", &Sample::precise),
                          Field("name", &Sample::name),      Field("on", &Sample::on),
                          Field("volumes", &Sample::volumes)};
    }
    int32_t count = 0;
    int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string name;
    bool on = false;
    std::vector<Volume> volumes;
};

TEST(SaveJson, WritesCompactFieldsInDeclarationOrder) {
    Sample sample;
    sample.count = -3;
    sample.big = 9007199254740993;  // 2^53 + 1: not a double
    sample.ratio = 0.1f;
    sample.precise = 0.1;
    sample.name = "Zo\xC3\xAB \"q\"\n";
    sample.on = true;
    sample.volumes = {{Channel::Sound, 0.25f}, {Channel::Music, 3.0f}};
    EXPECT_EQ(SaveJson::Write(sample),
              "{\"count\":-3,\"big\":9007199254740993,\"ratio\":0.1,\"precise\":0.1,\"name\":\"Zo\xC3\xAB "
              "\\\"q\\\"\\n\",\"on\":true,\"volumes\":[{\"AudioType\":1,\"Volume\":0.25},{\"AudioType\":0,"
              "\"Volume\":3}]}");

    // The round trip starts from a default Sample, so a field that Read skipped would keep its
    // default and differ from the values set above.
    Sample read;
    EXPECT_EQ(SaveJson::Read(SaveJson::Write(sample), read), std::nullopt);
    EXPECT_EQ(read.count, sample.count);
    EXPECT_EQ(read.big, sample.big);
    EXPECT_EQ(read.ratio, sample.ratio);
    EXPECT_EQ(read.precise, sample.precise);
    EXPECT_EQ(read.name, sample.name);
    EXPECT_EQ(read.on, sample.on);
    EXPECT_EQ(read.volumes, sample.volumes);
}

std::string FloatJson(float value) {
    Virelo::SimpleFloatSave save;
    save.SetValue(value);
    return SaveJson::Write(save);
}

TEST(SaveJson, FloatsAreWrittenAsTheirShortestText) {
    // Whichever notation is shorter is used: 1e+08 takes five characters against nine for
    // 100000000, while 16777216 takes eight and stays plain. JSON has no infinity or NaN, so those
    // become null.
    const std::vector<std::pair<float, const char*>> cases = {
        {0.1f, "0.1"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {16777216.0f, "16777216"},
        {1e8f, "1e+08"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {7.5283e-41f, "7.5283e-41"},  // a subnormal whose double text is longer
        {std::numeric_limits<float>::infinity(), "null"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FloatJson(value), std::string("{\"value\":") + text + "}") << value;
}

TEST(SaveJson, FloatsAcrossTheRangeReadBackAsTheSameFloat) {
    // Bit patterns spread over the whole range, subnormals and both signs included.
    for (uint64_t bits = 1; bits < (uint64_t{1} << 32); bits += 1048573) {
        // The step is odd, so the low bits vary as well, and about 4,100 patterns are tried. The
        // counter has 64 bits because a 32-bit one would wrap before reaching 2^32.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        // Infinities and NaNs are written as null and could not read back as the same value.
        if (!std::isfinite(value)) continue;
        const std::string json = FloatJson(value);
        char shortest[32];
        // to_chars without a format gives the shortest text that reads back exactly. It adds no
        // terminator, so the string is built from the two pointers.
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
        ASSERT_EQ(json, "{\"value\":" + std::string(shortest, end) + "}");
        Virelo::SimpleFloatSave read;
        ASSERT_EQ(SaveJson::Read(json, read), std::nullopt);
        ASSERT_EQ(std::bit_cast<uint32_t>(read.Value()), std::bit_cast<uint32_t>(value)) << json;
    }
}

// The expected fields after reading into a default Sample, with volumes as a count. The remaining
// fields are not compared.
struct ReadCase {
    const char* json;
    int32_t count;
    int64_t big;
    float ratio;
    size_t volumes;
    const char* problem;  // nullptr: read without a problem
};

TEST(SaveJson, ReadsLenientlyAndKeepsDefaultsForWhatItCannotRead) {
    // 2.0 is accepted as a whole number, but 1.5 and 1e19 are not. A bad field does not stop the
    // others: in the row with "loud", the second volume empties the whole array, the problem names
    // volumes[1].Volume, and count is still read as 5.
    const std::vector<ReadCase> cases = {
        {R"({"ratio":1})", 0, 0, 1.0f, 0, nullptr},
        {R"({"ratio":1.0,"count":2.0})", 2, 0, 1.0f, 0, nullptr},
        {R"({"big":9223372036854775807,"unknown":[1,{"x":2}]})", 0, INT64_MAX, 0.0f, 0, nullptr},
        {R"({"big":-9223372036854775808})", 0, INT64_MIN, 0.0f, 0, nullptr},
        {R"({})", 0, 0, 0.0f, 0, nullptr},
        {R"({"count":1.5,"ratio":2})", 0, 0, 2.0f, 0, "count: expected a whole number"},
        {R"({"count":3000000000})", 0, 0, 0.0f, 0, "count: number out of range"},
        {R"({"big":9223372036854775808})", 0, 0, 0.0f, 0, "big: number out of range"},
        {R"({"big":1e19})", 0, 0, 0.0f, 0, "big: expected a whole number"},
        {R"({"count":"7","ratio":2})", 0, 0, 2.0f, 0, "count: expected a whole number"},
        {R"({"ratio":1e39})", 0, 0, 0.0f, 0, "ratio: number out of range"},
        {R"({"on":1})", 0, 0, 0.0f, 0, "on: expected true or false"},
        {R"({"volumes":[{"AudioType":1,"Volume":0.5}]})", 0, 0, 0.0f, 1, nullptr},
        {R"({"volumes":[{"AudioType":1},{"Volume":"loud"}],"count":5})", 5, 0, 0.0f, 0,
         "volumes[1].Volume: expected a number"},
        {R"({"volumes":{"AudioType":1}})", 0, 0, 0.0f, 0, "volumes: expected an array"},
        {R"([1,2])", 0, 0, 0.0f, 0, "expected an object"},
        {R"({"count":)", 0, 0, 0.0f, 0, "parse error"},
        {"{\"name\":\"\xFF\"}", 0, 0, 0.0f, 0, "parse error"},
    };
    for (const ReadCase& test : cases) {
        SCOPED_TRACE(test.json);
        // A new Sample for each row, so values from one row cannot pass for defaults in the next.
        Sample sample;
        const std::optional<std::string> problem = SaveJson::Read(test.json, sample);
        EXPECT_EQ(sample.count, test.count);
        EXPECT_EQ(sample.big, test.big);
        EXPECT_EQ(sample.ratio, test.ratio);
        EXPECT_EQ(sample.volumes.size(), test.volumes);
        if (test.problem == nullptr) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            // Fatal because the next line dereferences the optional.
            ASSERT_TRUE(problem.has_value());
            EXPECT_NE(problem->find(test.problem), std::string::npos) << *problem;
        }
    }
}

TEST(SaveJson, InvalidUtf8InAStringIsReplacedRatherThanThrown) {
    Sample sample;
    // The literal is split because a hex escape takes as many hex digits as follow, and b is one
    // of them. The byte FF never occurs in UTF-8, and the writer must put EF BF BD, the
    // replacement character, in its place.
    sample.name =
        "a\xFF"
        "b";
    EXPECT_NE(SaveJson::Write(sample).find("\"name\":\"a\xEF\xBF\xBD"
                                           "b\""),
              std::string::npos);
}

}  // namespace
}  // namespace VireloTest
