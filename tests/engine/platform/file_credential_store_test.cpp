#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/log/debug.h"
#include "engine/platform/file_credential_store.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/test_files.h"
#include "support/fifo_in_the_way.h"

namespace Engine {
namespace {

class FileCredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override {
        Debug::SetConsoleEnabled(true);
        // Nothing a test stores may ever reach the log, whatever path it took.
        for (const LogRecord& record : capture_.Records()) {
            EXPECT_EQ(record.text.find(kSecret), std::string::npos) << record.text;
        }
    }

    std::filesystem::path Folder() const { return data_.Path() / "credentials"; }

    static constexpr const char* kSecret = "s3cr3t-token-value";
    TemporaryFolder data_{"kestrun-credentials-test-"};
    LogCapture capture_;
};

TEST_F(FileCredentialStoreTest, StoresLoadsReplacesAndDeletesSecrets) {
    FileCredentialStore store(Folder());
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(store.Store("session", kSecret).ok);
    ASSERT_TRUE(store.Store("blob", binary).ok);
    EXPECT_EQ(store.Load("session"), kSecret);
    EXPECT_EQ(FileCredentialStore(Folder()).Load("blob"), binary);

    ASSERT_TRUE(store.Store("session", "newer").ok);
    EXPECT_EQ(store.Load("session"), "newer");

    ASSERT_TRUE(store.Delete("session").ok);
    EXPECT_EQ(store.Load("session"), std::nullopt);
    EXPECT_TRUE(store.Delete("session").ok) << "deleting a missing key is not an error";
    EXPECT_EQ(store.Load("never-stored"), std::nullopt);
    EXPECT_FALSE(store.Store("", kSecret).ok);
    EXPECT_FALSE(store.Store(std::string(FileCredentialStore::kMaxKeyBytes + 1, 'k'), kSecret).ok);
}

TEST_F(FileCredentialStoreTest, TheFolderIsOwnerOnlyAndEachFileToo) {
    const mode_t previous = umask(0);  // a permissive umask must not widen anything
    FileCredentialStore store(Folder());
    const PlatformResult stored = store.Store("session", kSecret);
    umask(previous);
    ASSERT_TRUE(stored.ok) << stored.reason;

    EXPECT_EQ(TestFiles::ModeOf(Folder()), 0700);
    EXPECT_EQ(TestFiles::ModeOf(store.PathFor("session")), 0600);
}

TEST_F(FileCredentialStoreTest, AnExistingFolderThatOthersCouldEnterIsMadeOwnerOnly) {
    std::filesystem::create_directories(Folder());
    chmod(Folder().c_str(), 0755);
    ASSERT_TRUE(FileCredentialStore(Folder()).Store("session", kSecret).ok);
    EXPECT_EQ(TestFiles::ModeOf(Folder()), 0700);
}

TEST_F(FileCredentialStoreTest, KeysCannotNameAPathOutsideTheFolder) {
    FileCredentialStore store(Folder());
    for (const std::string key : {"../../escape", "/etc/passwd", "a/b", ".", ".."}) {
        ASSERT_TRUE(store.Store(key, kSecret).ok) << key;
        EXPECT_EQ(store.PathFor(key).parent_path(), Folder()) << key;
        EXPECT_EQ(store.Load(key), kSecret) << key;
    }
    EXPECT_EQ(TestFiles::Names(data_.Path()), std::vector<std::string>{"credentials"});
    EXPECT_EQ(TestFiles::Names(Folder()).size(), 5u);
}

TEST_F(FileCredentialStoreTest, ASymlinkPlantedAtTheFileIsRefusedAndNotFollowed) {
    FileCredentialStore store(Folder());
    ASSERT_TRUE(store.Store("other", "x").ok);  // creates the folder
    const std::filesystem::path victim = data_.Path() / "victim.txt";
    TestFiles::Write(victim, "victim contents");
    std::filesystem::create_symlink(victim, store.PathFor("session"));

    const PlatformResult stored = store.Store("session", kSecret);
    EXPECT_FALSE(stored.ok);
    EXPECT_NE(stored.reason.find("symbolic link"), std::string::npos) << stored.reason;
    EXPECT_EQ(TestFiles::Read(victim), "victim contents");
    EXPECT_TRUE(std::filesystem::is_symlink(store.PathFor("session")));

    EXPECT_EQ(store.Load("session"), std::nullopt) << "must not read through the link";
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "symbolic link"));

    ASSERT_TRUE(store.Delete("session").ok);
    EXPECT_FALSE(std::filesystem::is_symlink(store.PathFor("session")));
    EXPECT_EQ(TestFiles::Read(victim), "victim contents") << "deleting removes the link, not its target";
}

TEST_F(FileCredentialStoreTest, AFifoAtTheFileIsRefusedAtOnceAndKept) {
    FileCredentialStore store(Folder());
    ASSERT_TRUE(store.Store("other", "x").ok);  // creates the folder
    {
        const EngineTest::FifoInTheWay fifo(store.PathFor("session"));
        EXPECT_EQ(store.Load("session"), std::nullopt);
        EXPECT_FALSE(fifo.ReleasedABlockedReader()) << "the load waited on the FIFO";
        EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "not a regular file"));

        const PlatformResult stored = store.Store("session", kSecret);
        EXPECT_FALSE(stored.ok);
        EXPECT_NE(stored.reason.find("not a regular file"), std::string::npos) << stored.reason;
    }
    EXPECT_EQ(std::filesystem::symlink_status(store.PathFor("session")).type(),
              std::filesystem::file_type::fifo);
    EXPECT_EQ(store.Load("other"), "x");
}

TEST_F(FileCredentialStoreTest, ASymlinkedFolderIsRefused) {
    const std::filesystem::path elsewhere = data_.Path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_symlink(elsewhere, Folder());
    FileCredentialStore store(Folder());

    EXPECT_FALSE(store.Store("session", kSecret).ok);
    EXPECT_EQ(store.Load("session"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

}  // namespace
}  // namespace Engine
