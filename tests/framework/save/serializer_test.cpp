#include "framework/save/serializer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "framework/save/save_file_codec.h"
#include "framework/save/save_test_files.h"
#include "support/test_world.h"

namespace VireloTest {
namespace {

using Virelo::Serializer;
namespace fs = std::filesystem;

class SerializerTest : public EngineTest::WorldTest {
protected:
    fs::path Folder() { return tw().platform().dataFolder; }

    static std::string OneContainerSave(int32_t hash) {
        Virelo::GlobalSave save;
        save.AddLoadedContainer(hash, R"({"value":1})");
        return Virelo::SaveFileCodec::Encode(save);
    }
};

TEST_F(SerializerTest, AMissingFileGivesANewRecord) {
    const auto quiet = Serializer::Load("save", false);
    ASSERT_NE(quiet, nullptr);
    EXPECT_TRUE(quiet->containers().empty());
    EXPECT_TRUE(log().Records().empty());

    ASSERT_NE(Serializer::Load("save", true), nullptr);
    EXPECT_EQ(
        log().Lines(Engine::LogLevel::Warning),
        std::vector<std::string>{"File at path : \"" + (Folder() / "save").string() + "\" does not exist."});
}

TEST_F(SerializerTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    WriteFile(Folder() / "save", "first damaged file");
    const auto fresh = Serializer::Load("save", false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->containers().empty());
    EXPECT_FALSE(fs::exists(Folder() / "save"));
    EXPECT_EQ(ReadFile(Folder() / "save.corrupt"), "first damaged file");
    ASSERT_EQ(log().Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "save.corrupt"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "header"));  // the reason

    WriteFile(Folder() / "save", "second damaged file");
    Serializer::Load("save", false);
    fs::create_directory(Folder() / "save");  // not even a file
    Serializer::Load("save", false);
    EXPECT_EQ(ReadFile(Folder() / "save.corrupt"), "first damaged file");
    EXPECT_EQ(ReadFile(Folder() / "save.corrupt.1"), "second damaged file");
    EXPECT_TRUE(fs::is_directory(Folder() / "save.corrupt.2"));
}

TEST_F(SerializerTest, TemporaryFilesOfInterruptedWritesAreIgnored) {
    WriteFile(Folder() / "save", OneContainerSave(41));
    WriteFile(Folder() / "save.tmp", "half a save");
    WriteFile(Folder() / ".save.tmp-123-0", "another half");
    const auto loaded = Serializer::Load("save", false);
    ASSERT_EQ(loaded->containers().size(), 1u);
    EXPECT_EQ(loaded->containers()[0].hash(), 41);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);

    fs::remove(Folder() / "save");
    EXPECT_TRUE(Serializer::Load("save", false)->containers().empty());
    EXPECT_TRUE(log().Records().empty());
}

TEST_F(SerializerTest, SavingReplacesTheFileWholeOrNotAtAll) {
    const std::string old = OneContainerSave(1);
    ASSERT_TRUE(Serializer::Save(Folder(), "save", old));
    EXPECT_EQ(ReadFile(Folder() / "save"), old);
    struct stat info {};
    ASSERT_EQ(stat((Folder() / "save").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    for (const auto stage :
         {Engine::AtomicFileWriter::Stage::Create, Engine::AtomicFileWriter::Stage::Write,
          Engine::AtomicFileWriter::Stage::Sync, Engine::AtomicFileWriter::Stage::Rename}) {
        Engine::AtomicFileWriter failing;
        failing.InjectFailure(stage);
        EXPECT_FALSE(Serializer::Save(Folder(), "save", OneContainerSave(2), failing));
        EXPECT_EQ(ReadFile(Folder() / "save"), old);
    }
    EXPECT_EQ(fs::directory_iterator(Folder())->path().filename(), "save");
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace VireloTest
