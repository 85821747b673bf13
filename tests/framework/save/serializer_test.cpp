/*
 * Exercises Serializer against real files in the test world's data folder, the place where Load
 * looks up a bare file name and to which Save is pointed explicitly. Saves are built with the real
 * codec, and each test then compares raw bytes, directory entries and log records rather than
 * internal state. Between them the tests cover missing, damaged, linked and non-regular files,
 * leftovers of interrupted writes, and writes made to fail at a chosen stage.
 */
#include "framework/save/serializer.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "framework/save/save_file_codec.h"
#include "framework/save/save_test_files.h"
#include "support/fifo_in_the_way.h"
#include "support/test_world.h"

namespace VireloTest {
namespace {

using Virelo::Serializer;
namespace fs = std::filesystem;

class SerializerTest : public EngineTest::WorldTest {
protected:
    fs::path Folder() { return tw().platform().dataFolder; }

    // The temporary name the next write by this process takes: names carry the process id and a counter
    // shared by every write, so one write is watched to learn the counter.
    std::string NextTemporaryName() {
        // The watch has to exist before the probe is saved, because inotify reports only what
        // happens afterwards. Non-blocking mode makes the read below return at once if no event is
        // queued, so a failure cannot hang the test.
        const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        EXPECT_GE(watch, 0);
        EXPECT_GE(inotify_add_watch(watch, Folder().c_str(), IN_CREATE), 0);
        EXPECT_TRUE(Serializer::Save(Folder(), "probe", "x"));
        // The bytes are read back as inotify_event structures, so the buffer needs that type's
        // alignment.
        alignas(inotify_event) char buffer[4096];
        const ssize_t got = read(watch, buffer, sizeof buffer);
        close(watch);
        std::string created;
        // Events have variable length: a fixed header followed by len bytes of padded name, so the
        // step adds both. If the read fails, got is -1, the loop is skipped and created stays
        // empty, which the dash check reports.
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::string(event->name).starts_with(".probe.tmp-")) created = event->name;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        // Removing the probe leaves the folder as the caller had it.
        fs::remove(Folder() / "probe");
        const size_t dash = created.rfind('-');
        EXPECT_NE(dash, std::string::npos) << created;
        // With ".probe.tmp-123-4" the prefix is 11 characters and the last dash is at 14, so 4
        // characters are taken, "123-". The counter 4 becomes 5 and the result is
        // ".save.tmp-123-5". It holds only until the next write, so callers must use it at once.
        const std::string pidAndDash =
            created.substr(std::string(".probe.tmp-").size(), dash + 1 - std::string(".probe.tmp-").size());
        return ".save.tmp-" + pidAndDash + std::to_string(std::stoul(created.substr(dash + 1)) + 1);
    }

    // Different hashes give different bytes, so comparing file contents tells which of several
    // saves is on disk.
    static std::string OneContainerSave(int32_t hash) {
        Virelo::GlobalSave save;
        save.AddLoadedContainer(hash, R"({"value":1})");
        return Virelo::SaveFileCodec::Encode(save);
    }
};

TEST_F(SerializerTest, AMissingFileGivesANewRecord) {
    // The second argument decides whether a missing file is logged. The silent call comes first,
    // while the log is still empty.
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

    // The name save.corrupt is taken by now, so later bad entries get a numbered suffix: .1 for
    // the second file and .2 for the directory. The first one set aside is never replaced.
    WriteFile(Folder() / "save", "second damaged file");
    Serializer::Load("save", false);
    // The load above has moved the second file away, which frees the name for a directory.
    fs::create_directory(Folder() / "save");  // not even a file
    Serializer::Load("save", false);
    EXPECT_EQ(ReadFile(Folder() / "save.corrupt"), "first damaged file");
    EXPECT_EQ(ReadFile(Folder() / "save.corrupt.1"), "second damaged file");
    EXPECT_TRUE(fs::is_directory(Folder() / "save.corrupt.2"));
}

TEST_F(SerializerTest, AFifoNamedSaveIsRefusedAtOnceAndKeptAside) {
    struct stat info {};
    {
        // Opening a FIFO for reading normally blocks until a writer appears. The helper tells
        // whether a reader had to be released, which separates a prompt refusal from a load that
        // hung.
        const EngineTest::FifoInTheWay fifo(Folder() / "save");
        const auto fresh = Serializer::Load("save", false);
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->containers().empty());
        EXPECT_FALSE(fifo.ReleasedABlockedReader()) << "the load waited on the FIFO";
    }
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "not a regular file"));
    // lstat describes the entry itself, so this shows that the FIFO was moved and not replaced by
    // a regular file.
    ASSERT_EQ(lstat((Folder() / "save.corrupt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "kept as it was";

    // With the FIFO out of the way the name is free again, and an ordinary save succeeds.
    const std::string saved = OneContainerSave(7);
    ASSERT_TRUE(Serializer::Save(Folder(), "save", saved));
    EXPECT_EQ(ReadFile(Folder() / "save"), saved);
}

// A link planted in the data folder, at the save or at the temporary name its next write takes, is never
// written through: the file it points to stays as it was.
TEST_F(SerializerTest, SymbolicLinksAreNeverFollowedForWriting) {
    const fs::path outside = Folder() / "outside";
    // The target is a valid save with one container, so a load that followed the link would return
    // that container. The empty record below therefore proves that it was not followed.
    const std::string outsideBytes = OneContainerSave(41);
    WriteFile(outside, outsideBytes);
    {
        SCOPED_TRACE("the save is a link");
        fs::create_symlink(outside, Folder() / "save");
        EXPECT_TRUE(Serializer::Load("save", false)->containers().empty()) << "not read through the link";
        // The load set the link aside under this name. Removing it deletes the link and not its
        // target, and a new link is then planted for the write.
        fs::remove(Folder() / "save.corrupt");
        fs::create_symlink(outside, Folder() / "save");
        // Here the save is refused with a reason, and the link is neither replaced nor written
        // through.
        const Engine::PlatformResult saved = Serializer::Save(Folder(), "save", OneContainerSave(2));
        EXPECT_FALSE(saved);
        EXPECT_NE(saved.reason.find("symbolic link"), std::string::npos) << saved.reason;
        EXPECT_TRUE(fs::is_symlink(Folder() / "save"));
        EXPECT_EQ(ReadFile(outside), outsideBytes);
        fs::remove(Folder() / "save");
    }
    {
        SCOPED_TRACE("the temporary file is a link");
        // No other write may come between learning the name and the save below, or the counter
        // moves on and the planted link is never met.
        const fs::path planted = Folder() / NextTemporaryName();
        fs::create_symlink(outside, planted);
        const std::string saved = OneContainerSave(3);
        EXPECT_TRUE(Serializer::Save(Folder(), "save", saved)) << "another temporary name is taken";
        EXPECT_EQ(ReadFile(Folder() / "save"), saved);
        EXPECT_TRUE(fs::is_symlink(planted));
        EXPECT_EQ(ReadFile(outside), outsideBytes);
    }
}

TEST_F(SerializerTest, TemporaryFilesOfInterruptedWritesAreIgnored) {
    // The complete save has hash 41, so the loaded record can only have come from it and not from
    // either leftover.
    WriteFile(Folder() / "save", OneContainerSave(41));
    WriteFile(Folder() / "save.tmp", "half a save");
    WriteFile(Folder() / ".save.tmp-123-0", "another half");
    const auto loaded = Serializer::Load("save", false);
    ASSERT_EQ(loaded->containers().size(), 1u);
    EXPECT_EQ(loaded->containers()[0].hash(), 41);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);

    // Without the real file the leftovers are not promoted in its place: the load counts as a
    // missing file and, with the flag off, stays silent.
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
    // Only the owner may read or write the finished file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    for (const auto stage :
         {Engine::AtomicFileWriter::Stage::Create, Engine::AtomicFileWriter::Stage::Write,
          Engine::AtomicFileWriter::Stage::Sync, Engine::AtomicFileWriter::Stage::Rename}) {
        // Each pass uses a new writer with one injected failure. The attempted save has hash 2 and
        // the old one hash 1, so unchanged bytes show that nothing of the new save got through.
        Engine::AtomicFileWriter failing;
        failing.InjectFailure(stage);
        EXPECT_FALSE(Serializer::Save(Folder(), "save", OneContainerSave(2), failing));
        EXPECT_EQ(ReadFile(Folder() / "save"), old);
    }
    // The first entry is the save and the entry count is one, so no failed stage left a temporary
    // file behind.
    EXPECT_EQ(fs::directory_iterator(Folder())->path().filename(), "save");
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace VireloTest
