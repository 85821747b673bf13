/*
 * Checks how ContentLibrary turns relative paths into parsed JSON, how it words its errors and
 * when it reuses a cached document. The root folder is state shared by the whole process, so both
 * fixtures set it before a test and put the assets folder back afterwards. The first fixture reads
 * ready-made files, and the second writes its own so that a file can change between two loads.
 */
#include "engine/content/content_library.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace Engine {
namespace {

class ContentLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        ContentLibrary::SetRoot(std::filesystem::path(KESTRUN_FIXTURES_DIR) / "content");
    }
    void TearDown() override { ContentLibrary::SetRoot(KESTRUN_ASSETS_DIR); }

    // Hands back a copy of the error so that a test can examine its parts. If nothing is thrown,
    // the failure is recorded without leaving the function, because the fatal gtest macros need a
    // void return type, and a placeholder error is returned.
    static ContentError ErrorLoading(const std::string& relativePath) {
        try {
            ContentLibrary::Load(relativePath);
        } catch (const ContentError& e) {
            return e;
        }
        ADD_FAILURE() << relativePath << " loaded without error";
        return ContentError::InFile("", "");
    }
};

TEST_F(ContentLibraryTest, LoadsAGoodFileAndReadsItThroughAReader) {
    ContentReader level = ContentLibrary::Read("level_good.json");
    EXPECT_EQ(level.Get<std::string>("name"), "Canyon Run");
    EXPECT_EQ(level.Get<int>("number"), 3);
    EXPECT_FLOAT_EQ(level.Get<float>("length"), 120.5f);
    EXPECT_TRUE(level.Get<bool>("boss"));
    EXPECT_EQ(level.Get<glm::vec3>("start"), glm::vec3(0.0f, 1.5f, -2.0f));
    EXPECT_EQ(level.Get<glm::vec3>("camera"), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(level.Get<Color>("tint").ToHex(), "#FF8800");
    float total = 0.0f;
    for (ContentReader gate : level.Child("gates"))
        total += gate.Get<float>("value");
    EXPECT_FLOAT_EQ(total, 12.5f);
}

TEST_F(ContentLibraryTest, SyntaxErrorNamesTheFileLineAndColumn) {
    ContentError error = ErrorLoading("level_syntax_error.json");
    EXPECT_EQ(error.File(), "content/level_syntax_error.json");
    EXPECT_EQ(error.Line(), 4);
    EXPECT_EQ(error.Column(), 26);  // the parser complains at the end of the unexpected "value" token
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(std::string(error.what()).rfind("content/level_syntax_error.json:4:26: syntax error", 0), 0u)
        << error.what();
}

TEST_F(ContentLibraryTest, WrongTypeDeepInAFileNamesTheJsonPath) {
    ContentReader level = ContentLibrary::Read("level_wrong_type.json");
    try {
        // Elements 0 and 1 read without error; the third one throws, and its zero-based index
        // appears in the path.
        for (ContentReader gate : level.Child("gates"))
            gate.Get<float>("value");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(),
                     R"(content/level_wrong_type.json: /gates/2/value: expected a number, found "ten")");
        EXPECT_EQ(e.JsonPath(), "/gates/2/value");
    }
}

TEST_F(ContentLibraryTest, MissingFileAndAbsolutePathAreErrors) {
    ContentError missing = ErrorLoading("levels/nope.json");
    EXPECT_EQ(missing.File(), "content/levels/nope.json");
    EXPECT_NE(missing.Detail().find("file not found"), std::string::npos) << missing.what();
    // File() holds the short display name, while the detail also gives the real folder that was
    // searched.
    EXPECT_NE(missing.Detail().find(KESTRUN_FIXTURES_DIR), std::string::npos) << missing.what();

    EXPECT_NE(ErrorLoading("/etc/hostname").Detail().find("relative"), std::string::npos);
    EXPECT_NE(ErrorLoading("").Detail().find("relative"), std::string::npos);
    // A path that climbs out of the root names a file the content does not own, even one that exists.
    EXPECT_NE(ErrorLoading("../content/level_good.json").Detail().find("inside"), std::string::npos);
    // The first ".." cancels "content" and the second climbs above the root, so looking only at
    // the start of the path would not catch this.
    EXPECT_NE(ErrorLoading("content/../../x.json").Detail().find("inside"), std::string::npos);
}

TEST_F(ContentLibraryTest, DefaultRootIsTheAssetsFolder) {
    ContentLibrary::SetRoot(KESTRUN_ASSETS_DIR);
    EXPECT_EQ(ContentLibrary::DisplayName("levels/level_3.json"), "assets/levels/level_3.json");
}

// Writes into a private temporary root so the source tree is never touched.
class ContentLibraryCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // share this path, so a document cached by one must not survive the change of root, or the
        // next test would be served the old value.
        root = std::filesystem::temp_directory_path() / ("kestrun_content_" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "data");
        ContentLibrary::SetRoot(root);
    }
    void TearDown() override {
        ContentLibrary::SetRoot(KESTRUN_ASSETS_DIR);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& text) { std::ofstream(root / "data" / "value.json") << text; }

    std::filesystem::path root;
};

TEST_F(ContentLibraryCacheTest, SecondLoadServesTheCachedDocumentUntilTheCacheIsCleared) {
    Write(R"({"value": 1})");
    const nlohmann::json& first = ContentLibrary::Load("data/value.json");
    EXPECT_EQ(first["value"], 1);

    Write(R"({"value": 2})");
    // The extra "./" must lead to the same cache entry. Comparing addresses proves that no second
    // document was parsed, and neither reference is used after ClearCache below.
    const nlohmann::json& second = ContentLibrary::Load("data/./value.json");
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second["value"], 1);

    ContentLibrary::ClearCache();
    EXPECT_EQ(ContentLibrary::Load("data/value.json")["value"], 2);
}

TEST_F(ContentLibraryCacheTest, FailedLoadIsNotCached) {
    Write(R"({"value": )");
    EXPECT_THROW(ContentLibrary::Load("data/value.json"), ContentError);
    // No ClearCache comes between the two loads, so the new text is seen only if the failure left
    // nothing behind.
    Write(R"({"value": 3})");
    EXPECT_EQ(ContentLibrary::Load("data/value.json")["value"], 3);
}

}  // namespace
}  // namespace Engine
