/*
 * Checks that one claimant at a time may write to a data folder and that preferences respect this.
 * A DataFolderLock claims through a lock file in the folder, and FilePreferences is given such a
 * lock and reports a refusal when it saves. Two lock objects in one process stand in for two
 * games, so the exclusion has to work between objects and not just between processes.
 */
#include "engine/platform/data_folder_lock.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/platform/file_preferences.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/test_files.h"

namespace Engine {
namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    TemporaryFolder folder_{"kestrun-lock-test-"};
};

TEST_F(DataFolderLockTest, TheSecondClaimantIsToldTheFolderIsInUseForTheRestOfItsRun) {
    auto first = std::make_unique<DataFolderLock>(folder_.Path());
    ASSERT_TRUE(first->Claim().ok);
    EXPECT_TRUE(first->Claim().ok) << "claiming again keeps the lock";

    DataFolderLock second(folder_.Path());
    const PlatformResult refused = second.Claim();
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.reason, folder_.Path().string() + " is in use by another game");

    first.reset();  // the first game quits
    // A refusal sticks to the object even though the lock is now free, because its owner read the
    // folder while another could still write to it.
    EXPECT_FALSE(second.Claim().ok) << "what the second loaded may be stale";
    // This lock is a temporary and lets go at the end of the statement. The lock file itself stays
    // behind, so its mere presence does not mean that the folder is in use.
    EXPECT_TRUE(DataFolderLock(folder_.Path()).Claim().ok) << "a game started now holds it";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_.Path() / DataFolderLock::kFileName));
}

TEST_F(DataFolderLockTest, WithoutAPlaceForTheLockWritesGoOnAndTheClaimIsTriedAgain) {
    const std::filesystem::path blocker = folder_.Path() / "file";
    TestFiles::Write(blocker, "in the way");
    // The folder would lie below a regular file, so it cannot be created. That is no refusal: the
    // claim succeeds with a warning, and the state stays Unclaimed so that a later claim can still
    // take the lock.
    DataFolderLock lock(blocker / "kestrun");
    const PlatformResult unlocked = lock.Claim();
    EXPECT_TRUE(unlocked.ok);
    EXPECT_NE(unlocked.warning.find("exists and is not a folder"), std::string::npos) << unlocked.warning;
    EXPECT_EQ(lock.state(), DataFolderLock::State::Unclaimed);

    std::filesystem::remove(blocker);
    EXPECT_TRUE(lock.Claim().ok);
    EXPECT_EQ(lock.state(), DataFolderLock::State::Held);
}

TEST_F(DataFolderLockTest, PreferencesOfAFolderInUseAreReadButNeverWritten) {
    const std::filesystem::path file = folder_.Path() / FilePreferences::kFileName;
    const std::string theirs = R"({"format": 1, "values": {"coins": {"int": 42}}})";
    TestFiles::Write(file, theirs);
    // Stands for the other game and has to stay alive to the end, since it holds the lock while
    // both preference objects are tried.
    DataFolderLock other(folder_.Path());
    ASSERT_TRUE(other.Claim().ok);

    FilePreferences preferences(folder_.Path(), {}, std::make_shared<DataFolderLock>(folder_.Path()));
    EXPECT_EQ(preferences.GetInt("coins"), 42);
    preferences.SetInt("coins", 1);
    const PlatformResult saved = preferences.Save();
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.reason.find("in use by another game"), std::string::npos) << saved.reason;
    EXPECT_EQ(TestFiles::Read(file), theirs);

    TestFiles::Write(file, "damaged");
    FilePreferences damaged(folder_.Path(), {}, std::make_shared<DataFolderLock>(folder_.Path()));
    EXPECT_FALSE(damaged.HasKey("coins"));
    EXPECT_EQ(TestFiles::Read(file), "damaged") << "not moved aside under the other game";
    // No renamed copy of the damaged file and no temporary file may appear beside the two that
    // belong there.
    EXPECT_EQ(TestFiles::Names(folder_.Path()), (std::vector<std::string>{".lock", "preferences.json"}));
}

}  // namespace
}  // namespace Engine
