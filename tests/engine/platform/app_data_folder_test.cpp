/*
 * Checks how the app data folder is chosen and then created. Resolve is fed plain strings for the
 * override, the XDG data folder and the home folder, so the cases need no change to the
 * environment. Ensure works on real folders below a temporary root and answers with a
 * PlatformResult, whose reason names what stood in the way.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/platform/app_data_folder.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/test_files.h"

namespace Engine {
namespace {

TEST(AppDataFolder, OverrideThenXdgDataHomeThenHome) {
    struct Case {
        const char* overridePath;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Null stands for a variable that is not set and "" for one set to nothing; both fall through
    // to the next choice. With no home either, the result is an empty path, which Ensure refuses.
    const Case cases[] = {
        {"/games/save", "/xdg", "/home/ada", "/games/save"},
        {"", "/xdg", "/home/ada", "/xdg/kestrun"},
        {"", "relative/xdg", "/home/ada", "/home/ada/.local/share/kestrun"},  // XDG ignores relative paths
        {"", "", "/home/ada", "/home/ada/.local/share/kestrun"},
        {"", nullptr, "/home/ada", "/home/ada/.local/share/kestrun"},
        {"", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppDataFolder::Resolve(c.overridePath, c.xdg, c.home), std::filesystem::path(c.expected))
            << c.overridePath << " | " << (c.xdg ? c.xdg : "null") << " | " << (c.home ? c.home : "null");
    }
}

TEST(AppDataFolder, EnsureCreatesTheFolderAndItsParentsOwnerOnly) {
    TemporaryFolder root("kestrun-datafolder-test-");
    // A mode other than 0700, so the later check can tell an untouched root from one that Ensure
    // tightened.
    chmod(root.Path().c_str(), 0755);
    const std::filesystem::path folder = root.Path() / "a" / "b" / "kestrun";
    // With no umask bits nothing trims the mode, so 0700 has to come from Ensure itself. The mask
    // belongs to the process and is put back before the ASSERT, which may leave the test.
    const mode_t previous = umask(0);
    const PlatformResult made = AppDataFolder::Ensure(folder);
    umask(previous);
    ASSERT_TRUE(made.ok) << made.reason;

    EXPECT_EQ(TestFiles::ModeOf(root.Path() / "a"), 0700);
    EXPECT_EQ(TestFiles::ModeOf(root.Path() / "a" / "b"), 0700);
    EXPECT_EQ(TestFiles::ModeOf(folder), 0700);
    EXPECT_EQ(TestFiles::ModeOf(root.Path()), 0755) << "existing folders keep their mode";
    EXPECT_TRUE(AppDataFolder::Ensure(folder).ok) << "ensuring twice is fine";
    // A trailing slash gives the path an empty last component, which must not count as a missing
    // folder.
    EXPECT_TRUE(AppDataFolder::Ensure(folder.string() + "/").ok);
}

TEST(AppDataFolder, EnsureReportsAFileInTheWay) {
    TemporaryFolder root("kestrun-datafolder-test-");
    TestFiles::Write(root.Path() / "blocker", "x");

    const PlatformResult blocked = AppDataFolder::Ensure(root.Path() / "blocker" / "kestrun");
    EXPECT_FALSE(blocked.ok);
    EXPECT_NE(blocked.reason.find("blocker"), std::string::npos) << blocked.reason;
    EXPECT_FALSE(AppDataFolder::Ensure("").ok);
}

}  // namespace
}  // namespace Engine
