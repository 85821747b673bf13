/*
 * Checks the save codec in both directions, by bytes and by meaning. Records built in memory are
 * encoded and compared byte for byte with fixtures written by .NET or with streams spelled out by
 * hand, while fixtures, the encoder's own output and damaged streams go through the decoder. The
 * hand-made streams are joined from the NrbfStream helpers, so object ids and references have to
 * agree across the pieces of one string. The reuse test alone keeps a decoder, a record and a
 * buffer alive between files; the others start from fresh ones.
 */
#include "framework/save/save_file_codec.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <bit>
#include <string>

#include "framework/save/nrbf_stream_builder.h"
#include "framework/save/save_file_decoder.h"
#include "framework/save/save_test_files.h"
#include "framework/save/simple_bool_save.h"
#include "framework/save/simple_int_save.h"
#include "support/test_world.h"

namespace VireloTest {
namespace {

using Virelo::DotNetDateTime;
using Virelo::GlobalSave;
using Virelo::SaveFileCodec;
using namespace NrbfStream;

// The names of the classes of the program that wrote the fixtures (tests/fixtures/save/README.md).
const Virelo::SaveFileNames kFixtureNames{
    "SaveFixtureMaker, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "Fixtures.GlobalSave",
    "Fixtures.SavedDataContainer", "Fixtures.SavedDataContainer[]"};

// 2024-01-02 03:04:05 on the local clock.
constexpr uint64_t kExitTime = 0x88DC0B3F7ABFC080ull;

// Reports the first differing byte, with a little context, instead of two long escaped strings.
void ExpectSameBytes(const std::string& actual, const std::string& expected) {
    // Walks only as far as the shorter string. If one is a prefix of the other, first ends at the
    // shorter size, and the test of both sizes below tells that case from equality.
    size_t first = 0;
    while (first < actual.size() && first < expected.size() && actual[first] == expected[first])
        ++first;
    if (first == actual.size() && first == expected.size()) return;
    // Starts the context up to 8 bytes before the difference: a mismatch at byte 20 shows from
    // byte 12, one at byte 3 from byte 0. Without the clamp the unsigned subtraction would wrap.
    // As from never exceeds either size, substr cannot throw, and it shortens the 24 bytes by
    // itself near the end.
    const size_t from = first < 8 ? 0 : first - 8;
    ADD_FAILURE() << "the bytes differ from byte " << first << " (sizes " << actual.size() << " and "
                  << expected.size() << ")\n  actual:   " << Hex(actual.substr(from, 24))
                  << "\n  expected: " << Hex(expected.substr(from, 24));
}

// Adds no state of its own, so what a test shares between steps is found in its locals.
class SaveFileCodecTest : public EngineTest::WorldTest {};

TEST_F(SaveFileCodecTest, WritesTheBytesTheDotNetFormatterWritesForTheSameRecord) {
    // The containers go in as basic.save has them, since order is part of the bytes. The count
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a text that was parsed and
    // rewritten through doubles would no longer match.
    GlobalSave save;
    save.AddLoadedContainer(1001, R"({"levelNumber":7})");
    save.AddLoadedContainer(-2002, R"({"value":0.1,"count":9007199254740993})");
    save.AddLoadedContainer(3003, R"({"value":true})");
    save.Init(0.0f);
    // Fetching a container marks it restored; its text stays as loaded until a flush.
    ASSERT_NE(save.GetSaveObject<Virelo::SimpleIntSave>(1001), nullptr);
    // Container -2002 is left unfetched on purpose of coverage: the file then holds both values of
    // the restored flag.
    ASSERT_NE(save.GetSaveObject<Virelo::SimpleBoolSave>(3003), nullptr);
    // The times are set after Init and the fetches, so the encoded values are these whatever those
    // calls did to them. The raw exit time is a constant because a clock reading could never match
    // a stored file.
    save.gameTime = 12.5f;
    save.lastExitTime = DotNetDateTime::FromRaw(kExitTime);
    save.startTimeMark = 1.25f;
    save.currentTimeMark = 2.5f;
    ExpectSameBytes(SaveFileCodec::Encode(save, kFixtureNames), ReadSaveFixture("basic.save"));

    // Here the two time marks keep their defaults, so this comparison pins those as well as the
    // form of a record with no containers.
    GlobalSave empty;
    empty.gameTime = 3.0f;
    empty.lastExitTime = DotNetDateTime::FromRaw(kExitTime);
    ExpectSameBytes(SaveFileCodec::Encode(empty, kFixtureNames), ReadSaveFixture("no_containers.save"));
}

// Encode gets no names argument here, so the default library and class names are what is tested.
// Renaming either of them changes the file format and fails this test.
TEST_F(SaveFileCodecTest, WritesOurNamesAndIds) {
    GlobalSave save;
    save.AddLoadedContainer(-2, "{}");
    save.gameTime = 1.0f;
    save.lastExitTime = DotNetDateTime::FromRaw(kExitTime);

    // Numbers are little-endian: hash -2 is FEFFFFFF, gameTime 1.0 is 0000803F, and kExitTime
    // appears with its eight bytes reversed. The ids run root 1, library 2, array 3, container 4,
    // string 5; the root refers to array 3 and the array to container 4 before either is written,
    // so a change in numbering shows up in several places at once.
    const std::string expected =
        Bytes("00 01000000 FFFFFFFF 01000000 00000000") +  // header: root 1, header -1, version 1.0
        Bytes("0C 02000000") + Lps("Kestrun, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null") +
        Bytes("05 01000000") + Lps("Virelo.GlobalSave") + Bytes("05000000") + Lps("saveObjects") +
        Lps("gameTime") + Lps("lastExitTime") + Lps("startTimeMark") + Lps("currentTimeMark") +
        Bytes("04 00 00 00 00") + Lps("Virelo.SavedDataContainer[]") +
        Bytes("02000000 0B 0D 0B 0B 02000000") +
        Bytes("09 03000000  0000803F  80C0BF7A3F0BDC88  00000000  00000000") +  // the members' values
        Bytes("07 03000000 00 01000000 01000000 04") + Lps("Virelo.SavedDataContainer") + Bytes("02000000") +
        Bytes("09 04000000") +  // the array's one element
        Bytes("05 04000000") + Lps("Virelo.SavedDataContainer") + Bytes("03000000") + Lps("hash") +
        Lps("json") + Lps("restored") + Bytes("00 01 00 08 01 02000000") + Bytes("FEFFFFFF 06 05000000") +
        Lps("{}") + Bytes("00") +  // hash -2, the JSON as string 5, not restored
        Bytes("0B");
    ExpectSameBytes(SaveFileCodec::Encode(save), expected);
}

// What one fixture should decode to. The pairs are hash and JSON in file order, with nullopt for a
// null JSON, which is distinct from an empty text. The time marks are not part of the comparison.
struct FixtureCase {
    const char* file;
    float gameTime;
    uint64_t lastExitTime;
    std::vector<std::pair<int32_t, std::optional<std::string>>> containers;
};

// Decode receives only the bytes. The fixtures use other class names than the encoder's defaults,
// so the reader must accept a record without those names matching.
TEST_F(SaveFileCodecTest, ReadsFilesTheDotNetFormatterWrote) {
    const std::string shared = R"({"value":5})";
    const std::vector<FixtureCase> cases = {
        {"basic.save",
         12.5f,
         kExitTime,
         {{1001, R"({"levelNumber":7})"},
          {-2002, R"({"value":0.1,"count":9007199254740993})"},
          {3003, R"({"value":true})"}}},
        // The list working copy first (forward references, shared containers, its spare capacity a run of
        // nulls), nulls inside the array, a JSON string shared by two containers, a null JSON, UTF-8 text.
        {"list_nulls.save",
         99.75f,
         kExitTime,
         {{11, "{\"name\":\"Zo\xC3\xAB \xE2\x80\x94 \xE6\x97\xA5\xE6\x9C\xAC \xE2\x9C\x93\"}"},
          {22, shared},
          {33, shared},
          {44, std::nullopt}}},
        // Auto-properties (backing-field names) and a run of 301 nulls.
        {"properties_long_null_run.save", 0.5f, kExitTime, {{7, R"({"value":1})"}, {8, R"({"value":2})"}}},
        {"empty.save", 0.0f, 0, {}},
    };
    for (const FixtureCase& fixture : cases) {
        SCOPED_TRACE(fixture.file);
        const Virelo::SaveFileDecodeResult decoded = SaveFileCodec::Decode(ReadSaveFixture(fixture.file));
        // Guards the dereferences below and prints the decoder's reason. A failure here leaves the
        // whole test, so the fixtures after it are not tried.
        ASSERT_NE(decoded.save, nullptr) << decoded.error;
        // Plain equality is enough because 12.5, 99.75, 0.5 and 0 are exact in binary.
        EXPECT_EQ(decoded.save->gameTime, fixture.gameTime);
        EXPECT_EQ(decoded.save->lastExitTime.Raw(), fixture.lastExitTime);
        // Reducing the containers to pairs lets one comparison cover their number, order, hashes
        // and texts, with no elements left over for the nulls in the file.
        std::vector<std::pair<int32_t, std::optional<std::string>>> containers;
        for (const auto& container : decoded.save->containers()) {
            containers.emplace_back(container.hash(), container.json());
            // basic.save equals a record in which two containers had been fetched, yet a decoded
            // container has to start as not restored.
            EXPECT_FALSE(container.restored());
        }
        EXPECT_EQ(containers, fixture.containers);
    }
}

TEST_F(SaveFileCodecTest, ReadsBackWhatItWrites) {
    GlobalSave save;
    // The null JSON here and the empty text on the next line must come back as different values.
    // The hashes cover both ends of int32_t and zero.
    save.AddLoadedContainer(1, std::nullopt);
    save.AddLoadedContainer(INT32_MIN, "");
    // Lengths are stored seven bits to a byte, lowest first, with the high bit set while more
    // follow. 200 becomes C8 01 and 20000 becomes A0 9C 01; one byte reaches 127 and two reach
    // 16383.
    save.AddLoadedContainer(INT32_MAX, std::string(200, 'a'));                   // two-byte length prefix
    save.AddLoadedContainer(0, std::string(20000, 'b'));                         // three-byte length prefix
    save.AddLoadedContainer(5, "{\"text\":\"\xE2\x9C\x93 \xF0\x9F\x98\x80\"}");  // three- and four-byte UTF-8
    save.gameTime = -0.0f;
    // The top two bits of the raw value hold the kind of time: 01 here, against 10 in the local
    // kExitTime.
    save.lastExitTime = DotNetDateTime::FromRaw(0x48D0000000000000ull);  // a UTC time

    const Virelo::SaveFileDecodeResult decoded = SaveFileCodec::Decode(SaveFileCodec::Encode(save));
    ASSERT_NE(decoded.save, nullptr) << decoded.error;
    // Has to be fatal, because the loop indexes both lists with one counter.
    ASSERT_EQ(decoded.save->containers().size(), save.containers().size());
    for (size_t i = 0; i < save.containers().size(); ++i) {
        EXPECT_EQ(decoded.save->containers()[i].hash(), save.containers()[i].hash());
        EXPECT_EQ(decoded.save->containers()[i].json(), save.containers()[i].json());
    }
    // Compared as bits because -0.0f == 0.0f is true, so a lost sign would pass a float
    // comparison. The bits are 80000000 and 00000000.
    EXPECT_EQ(std::bit_cast<uint32_t>(decoded.save->gameTime), std::bit_cast<uint32_t>(-0.0f));
    EXPECT_EQ(decoded.save->lastExitTime, save.lastExitTime);
}

// What a caller sees of a record, to compare two decodes of the same bytes.
void ExpectSameRecord(const GlobalSave& actual, const GlobalSave& expected) {
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.gameTime), std::bit_cast<uint32_t>(expected.gameTime));
    EXPECT_EQ(actual.lastExitTime, expected.lastExitTime);
    EXPECT_EQ(actual.startTimeMark, expected.startTimeMark);
    EXPECT_EQ(actual.currentTimeMark, expected.currentTimeMark);
    // A fatal assertion in a helper returns from the helper only; the calling test goes on with
    // its next file.
    ASSERT_EQ(actual.containers().size(), expected.containers().size());
    for (size_t i = 0; i < actual.containers().size(); ++i) {
        const Virelo::SavedDataContainer& container = actual.containers()[i];
        EXPECT_EQ(container.hash(), expected.containers()[i].hash()) << "container " << i;
        EXPECT_EQ(container.json(), expected.containers()[i].json()) << "container " << i;
        // From here on only actual is examined. Hash and text can be right while a reused
        // container still holds the live object, type or key of the previous file, which a freshly
        // decoded container would not have.
        EXPECT_FALSE(container.restored()) << "container " << i;
        EXPECT_EQ(container.saveObject(), nullptr) << "container " << i;
        EXPECT_EQ(container.type(), nullptr) << "container " << i;
        EXPECT_TRUE(container.key().empty()) << "container " << i;
    }
}

TEST_F(SaveFileCodecTest, KeptStorageReadsAndWritesEachFileAsFreshStorageDoes) {
    GlobalSave large;
    large.AddLoadedContainer(1, std::string(300, 'a'));
    large.AddLoadedContainer(2, R"({"value":3})");
    large.AddLoadedContainer(3, "{}");
    large.gameTime = 40.0f;
    large.lastExitTime = DotNetDateTime::FromRaw(kExitTime);
    GlobalSave small;
    small.AddLoadedContainer(1, std::nullopt);  // a null over a kept text
    small.AddLoadedContainer(9, "{}");
    GlobalSave none;

    // Larger, smaller, then larger files, damaged ones between them, through one buffer and one record.
    std::string buffer;
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, record] : {std::pair{"large", &large}, {"small", &small}, {"none", &none}}) {
        // One buffer takes the large, the small and the empty record in turn, so bytes left from a
        // longer file would show as a difference. The list of files stores a copy, since the next
        // pass overwrites the buffer.
        SaveFileCodec::EncodeInto(*record, buffer);
        ExpectSameBytes(buffer, SaveFileCodec::Encode(*record));
        files.emplace_back(name, buffer);
    }
    const std::string listNulls = ReadSaveFixture("list_nulls.save");
    // The order matters: a shrinking file tests for leftovers, a growing one for storage that is
    // too short, and a good file after a refused one for state left by the failure. "not a record"
    // is complete up to its end record but has a string as root, so it is refused for its content
    // and not for being cut.
    const std::vector<std::pair<std::string, std::string>> sequence = {
        files[0],
        files[1],
        {"list_nulls.save", listNulls},
        {"cut", listNulls.substr(0, 200)},
        files[0],
        {"not a record", Header() + Bytes("06 01000000") + Lps("G") + End()},
        files[1],
        files[2],
        files[0]};

    // Both are declared outside the loop, because their reuse is what is tested.
    Virelo::SaveFileDecoder decoder;
    GlobalSave kept;
    for (const auto& [name, bytes] : sequence) {
        SCOPED_TRACE(name);
        // What the game leaves in a record it plays with: live objects under keys, moved time marks.
        if (!kept.containers().empty()) {
            // Puts a live object under the key "played" in the first container, so that
            // ExpectSameRecord can notice if the next decode leaves it there. After a refused file
            // the record is empty and this step is skipped.
            ASSERT_NE(kept.GetSaveObject<Virelo::SimpleIntSave>(kept.containers()[0].hash(), "played"),
                      nullptr);
        }
        // The marks default to 0, so a decode that does not touch them would leave 5 and 6 behind
        // and fail the comparison.
        kept.startTimeMark = 5.0f;
        kept.currentTimeMark = 6.0f;

        const std::optional<std::string> error = decoder.Decode(bytes, kept);
        const Virelo::SaveFileDecodeResult fresh = SaveFileCodec::Decode(bytes);
        // For a refused file the kept decoder must give the same reason as a fresh one, and the
        // record must equal a default one, holding neither the previous file nor part of this one.
        if (fresh.save == nullptr) {
            EXPECT_EQ(error, fresh.error);
            ExpectSameRecord(kept, GlobalSave());
            continue;
        }
        ASSERT_EQ(error, std::nullopt);
        ExpectSameRecord(kept, *fresh.save);
    }
}

TEST_F(SaveFileCodecTest, ALongRunOfNullsReservesNoContainers) {
    // 4,000 nulls in five bytes (as many as a file this small may hold), then one container: the record
    // holds one, and room for few more.
    const std::string bytes =
        Header() + Library() + Bytes("05 01000000") + Lps("G") + Bytes("01000000") + Lps("saveObjects") +
        Bytes("02 02000000") + Bytes("10 03000000 A10F0000 0E A00F0000 05 04000000") + Lps("C") +
        Bytes("01000000") + Lps("json") + Bytes("02 02000000 06 05000000") + Lps("{}") + End();
    const Virelo::SaveFileDecodeResult decoded = SaveFileCodec::Decode(bytes);
    ASSERT_NE(decoded.save, nullptr) << decoded.error;
    ASSERT_EQ(decoded.save->containers().size(), 1u);
    // The array declares 4001 elements (A10F0000), 4000 of them in the null run (A00F0000).
    // Reserving by the declared length would give a capacity of at least 4001, so the bound of 16
    // shows that room follows the containers found.
    EXPECT_LT(decoded.save->containers().capacity(), 16u);
}

TEST_F(SaveFileCodecTest, RefusesEveryTruncationOfAFile) {
    const std::string whole = ReadSaveFixture("list_nulls.save");
    // Runs from the empty file to one byte short of the whole, which is left out because the full
    // file is readable. The expectations are not fatal, so one run reports each length that was
    // wrongly accepted.
    for (size_t size = 0; size < whole.size(); ++size) {
        const Virelo::SaveFileDecodeResult decoded = SaveFileCodec::Decode(whole.substr(0, size));
        EXPECT_EQ(decoded.save, nullptr) << "a file cut to " << size << " bytes was read";
        EXPECT_FALSE(decoded.error.empty());
    }
}

// A chain of `depth` objects, each the only member of the one before.
std::string NestedChain(int depth) {
    // The first node has id 10 (0A) and defines the class; each later node has record type 01, its
    // own id and a pointer back to the metadata of object 10. A depth of 100 gives ids 10 to 109,
    // closed by a null. The class names library 2, so the stream needs Library() before the chain.
    std::string chain =
        Bytes("05 0A000000") + Lps("Node") + Bytes("01000000") + Lps("next") + Bytes("02 02000000");
    for (int i = 1; i < depth; ++i)
        chain += Bytes("01") + I32(10 + i) + Bytes("0A000000");
    return chain + Bytes("0A");
}

// The name labels the row in a failure message. The reason is searched for as a substring, so the
// rest of the message may change without breaking the row.
struct DamagedCase {
    const char* name;
    std::string bytes;
    const char* reason;  // part of the refusal's text
};

TEST_F(SaveFileCodecTest, RefusesDamagedFilesWithAReason) {
    // A root of class "G" whose one member (Object-typed) holds `value`.
    auto root = [](std::string_view member, const std::string& value) {
        // Ids 1 and 2 are taken by the root and the library, so a value normally starts at 3. The
        // end record is left to the caller, which lets one row omit it and another add bytes after
        // it.
        return Header() + Library() + Bytes("05 01000000") + Lps("G") + Bytes("01000000") + Lps(member) +
               Bytes("02 02000000") + value;
    };
    // The json argument is a whole record and not a text, so a row can pass a reference where a
    // string belongs.
    auto container = [](int32_t id, const std::string& json) {
        return Bytes("05") + I32(id) + Lps("C") + Bytes("01000000") + Lps("json") + Bytes("02 02000000") +
               json;
    };
    // Array 3 with one element, container 4, whose JSON is string 5.
    const std::string oneContainer =
        Bytes("10 03000000 01000000") + container(4, Bytes("06 05000000") + Lps("{}"));
    {
        // The scaffold itself is a good file.
        const auto decoded = SaveFileCodec::Decode(root("saveObjects", oneContainer) + End());
        // If the scaffold were itself refused, the rows built on it would fail for its fault and
        // not for the damage they describe.
        ASSERT_NE(decoded.save, nullptr) << decoded.error;
        ASSERT_EQ(decoded.save->containers().size(), 1u);
        EXPECT_EQ(decoded.save->containers()[0].json(), "{}");
    }

    // Sizes are little-endian: 00000040 is 2^30 and 00000F00 is 983040. The string length
    // FFFFFFFF07 is 2147483647 in seven-bit groups, far past the end of the file. The null-run
    // rows use an array of 2: a run of 3 overshoots it, while a run of 0 followed by 2 would fill
    // it exactly, so there it is the empty run that must be refused. The rows that refer to the
    // root or to themselves check that a cycle ends in a type error.
    const std::vector<DamagedCase> cases = {
        {"empty file", "", "ends early"},
        {"not a header first", Bytes("01") + Header().substr(1) + End(), "does not start with a header"},
        {"format version 2.0", Bytes("00 01000000 FFFFFFFF 02000000 00000000") + End(), "version 2.0"},
        {"a method call record", Header() + Bytes("15") + End(), "record 0x15"},
        {"a class without member types",
         Header() + Library() + Bytes("02 01000000") + Lps("G") + Bytes("00000000") + End(), "record 0x02"},
        {"a string longer than the file", Header() + Bytes("06 01000000 FFFFFFFF07") + End(),
         "string does not fit"},
        {"a length prefix of six bytes", Header() + Bytes("06 01000000 FFFFFFFFFF01") + End(),
         "string does not fit"},
        {"two billion members",
         Header() + Library() + Bytes("05 01000000") + Lps("G") + Bytes("FFFFFF7F") + End(),
         "members do not fit"},
        {"a negative member count",
         Header() + Library() + Bytes("05 01000000") + Lps("G") + Bytes("FFFFFFFF") + End(),
         "negative count"},
        {"a billion nulls", root("saveObjects", Bytes("10 03000000 00000040 0E 00000040")) + End(),
         "more members and elements"},
        // Within the limits, but far beyond what a file of a hundred bytes holds: its memory would be
        // thousands of times its size.
        {"a million nulls in a small file",
         root("saveObjects", Bytes("10 03000000 00000F00 0E 00000F00")) + End(), "more members and elements"},
        {"object id 983040 in a small file", root("saveObjects", Bytes("06 00000F00") + Lps("x")) + End(),
         "object id 983040 is out of range"},
        {"a rectangular array of 2^40 elements",
         root("saveObjects", Bytes("07 03000000 02 02000000 00000100 00000100 02")) + End(),
         "larger than a save"},
        {"a primitive array longer than the file",
         root("saveObjects", Bytes("0F 03000000 00000010 08")) + End(), "ends early"},
        {"a null run longer than its array", root("saveObjects", Bytes("10 03000000 02000000 0D 03")) + End(),
         "does not fit its array"},
        {"an empty null run", root("saveObjects", Bytes("10 03000000 02000000 0D 00 0D 02")) + End(),
         "does not fit its array"},
        {"a null run as a member", root("saveObjects", Bytes("0D 02")) + End(), "outside an array"},
        {"an id used twice", root("saveObjects", Bytes("06 01000000") + Lps("x")) + End(), "defined twice"},
        {"object id 0", root("saveObjects", Bytes("06 00000000") + Lps("x")) + End(), "object id 0"},
        {"a reference to a missing object", root("saveObjects", Bytes("09 07000000")) + End(),
         "does not hold"},
        {"a reference to id -1", root("saveObjects", Bytes("09 FFFFFFFF")) + End(),
         "reference to object id -1"},
        {"a library used before it is defined",
         Header() + Bytes("05 01000000") + Lps("G") + Bytes("00000000 09000000") + End(), "library 9"},
        {"a library id defined twice", Header() + Library() + Library() + End(), "defined twice"},
        {"class metadata that was never defined", root("saveObjects", Bytes("01 03000000 63000000")) + End(),
         "metadata 99"},
        {"an unknown member kind",
         Header() + Library() + Bytes("05 01000000") + Lps("G") + Bytes("01000000") + Lps("m") + Bytes("09") +
             End(),
         "member kind 9"},
        {"primitive type 4",
         Header() + Library() + Bytes("05 01000000") + Lps("G") + Bytes("01000000") + Lps("m") +
             Bytes("00 04 02000000 00000000") + End(),
         "primitive type 4"},
        {"nesting deeper than 64", root("x", NestedChain(100)) + End(), "nested too deeply"},
        {"no end record", root("saveObjects", Bytes("0A")), "ends early"},
        {"bytes after the end record", root("saveObjects", Bytes("0A")) + End() + Bytes("00"),
         "follow the end"},
        {"a root that is not there", Header(5) + Library() + End(), "root object 5"},
        {"a root that is a string", Header() + Bytes("06 01000000") + Lps("G") + End(),
         "not a class instance"},
        {"saveObjects that refers to the root", root("saveObjects", Bytes("09 01000000")) + End(),
         "saveObjects is not an array"},
        {"an array that holds itself", root("saveObjects", Bytes("10 03000000 01000000 09 03000000")) + End(),
         "not a container"},
        {"a json that is its own container",
         root("saveObjects", Bytes("10 03000000 01000000") + container(4, Bytes("09 04000000"))) + End(),
         "json is not a string"},
        {"gameTime stored as an Int32",
         Header() + Library() + Bytes("05 01000000") + Lps("G") + Bytes("01000000") + Lps("gameTime") +
             Bytes("00 08 02000000 05000000") + End(),
         "gameTime is not a Single"},
        {"a hash stored as a string",
         root("saveObjects", Bytes("10 03000000 01000000 05 04000000") + Lps("C") + Bytes("01000000") +
                                 Lps("hash") + Bytes("01 02000000 06 05000000") + Lps("7")) +
             End(),
         "hash is not an Int32"},
    };
    for (const DamagedCase& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const Virelo::SaveFileDecodeResult decoded = SaveFileCodec::Decode(damaged.bytes);
        EXPECT_EQ(decoded.save, nullptr);
        // Checking the reason keeps a row honest: a stream refused for some other fault would
        // otherwise hide that the intended check is gone. The full message is printed on a
        // mismatch.
        EXPECT_NE(decoded.error.find(damaged.reason), std::string::npos) << decoded.error;
    }
}

}  // namespace
}  // namespace VireloTest
