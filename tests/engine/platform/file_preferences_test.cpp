#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/debug.h"
#include "engine/platform/file_preferences.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/test_files.h"
#include "support/fifo_in_the_way.h"

namespace Engine {
namespace {

class FilePreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    std::filesystem::path File() const { return folder_.Path() / "preferences.json"; }

    TemporaryFolder folder_{"kestrun-prefs-test-"};
};

TEST_F(FilePreferencesTest, ValuesSurviveARoundTripThroughTheFile) {
    {
        FilePreferences preferences(folder_.Path());
        preferences.SetInt("coins", -2147483647 - 1);
        preferences.SetInt("best", 2147483647);
        preferences.SetFloat("volume", 0.1f);
        preferences.SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
        preferences.SetFloat("far", -std::numeric_limits<float>::infinity());
        preferences.SetString("name", "Zoë \"the\" runner\n");
        preferences.SetString("empty", "");
        ASSERT_TRUE(preferences.Save().ok);
    }
    EXPECT_EQ(TestFiles::ModeOf(File()), 0600);

    FilePreferences reloaded(folder_.Path());
    EXPECT_EQ(reloaded.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetInt("best"), 2147483647);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("broken")));
    EXPECT_EQ(reloaded.GetFloat("far"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(reloaded.GetString("name"), "Zoë \"the\" runner\n");
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_FALSE(reloaded.HasKey("missing"));
}

TEST_F(FilePreferencesTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheFallback) {
    FilePreferences preferences(folder_.Path());
    preferences.SetInt("level", 7);
    EXPECT_EQ(preferences.GetFloat("level", 2.5f), 2.5f);
    EXPECT_EQ(preferences.GetString("level", "none"), "none");
    EXPECT_EQ(preferences.GetInt("level", 0), 7);

    preferences.SetString("level", "seven");
    EXPECT_EQ(preferences.GetInt("level", -1), -1);
    EXPECT_EQ(preferences.GetString("level"), "seven");

    preferences.SetFloat("speed", 1.0f);
    EXPECT_EQ(preferences.GetInt("speed", 3), 3);

    // The types must also survive the file, where 1.0 and 1 could be confused.
    ASSERT_TRUE(preferences.Save().ok);
    FilePreferences reloaded(folder_.Path());
    EXPECT_EQ(reloaded.GetInt("speed", 3), 3);
    EXPECT_EQ(reloaded.GetFloat("speed"), 1.0f);
}

TEST_F(FilePreferencesTest, DeleteKeyAndDeleteAllReachTheFile) {
    FilePreferences preferences(folder_.Path());
    preferences.SetInt("a", 1);
    preferences.SetInt("b", 2);
    preferences.DeleteKey("a");
    ASSERT_TRUE(preferences.Save().ok);
    EXPECT_FALSE(FilePreferences(folder_.Path()).HasKey("a"));
    EXPECT_TRUE(FilePreferences(folder_.Path()).HasKey("b"));

    preferences.DeleteAll();
    ASSERT_TRUE(preferences.Flush().ok);
    EXPECT_FALSE(FilePreferences(folder_.Path()).HasKey("b"));
}

TEST_F(FilePreferencesTest, TheFileIsReadOnFirstUseNotAtConstruction) {
    FilePreferences preferences(folder_.Path());
    TestFiles::Write(File(), R"({"format": 1, "values": {"coins": {"int": 42}}})");
    EXPECT_EQ(preferences.GetInt("coins"), 42);
}

TEST_F(FilePreferencesTest, FlushWritesOnlyWhenSomethingChanged) {
    const std::filesystem::path nested = folder_.Path() / "not" / "yet";
    FilePreferences preferences(nested);
    ASSERT_TRUE(preferences.Flush().ok);
    EXPECT_FALSE(std::filesystem::exists(nested)) << "an unchanged store must not touch the disk";

    preferences.SetInt("coins", 5);
    ASSERT_TRUE(preferences.Flush().ok);
    EXPECT_EQ(FilePreferences(nested).GetInt("coins"), 5);
    EXPECT_EQ(TestFiles::ModeOf(nested), 0700);
}

TEST_F(FilePreferencesTest, AFailedSaveLeavesTheOldFileIntactAndSaysWhy) {
    {
        FilePreferences first(folder_.Path());
        first.SetInt("coins", 100);
        ASSERT_TRUE(first.Save().ok);
    }
    const std::string before = TestFiles::Read(File());

    for (const auto stage : {AtomicFileWriter::Stage::Create, AtomicFileWriter::Stage::Write,
                             AtomicFileWriter::Stage::Sync, AtomicFileWriter::Stage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        AtomicFileWriter failing;
        failing.InjectFailure(stage);
        FilePreferences preferences(folder_.Path(), failing);
        preferences.SetInt("coins", 999);
        preferences.SetString("padding", std::string(100000, 'x'));

        const PlatformResult saved = preferences.Save();
        EXPECT_FALSE(saved.ok);
        EXPECT_NE(saved.reason.find(File().string()), std::string::npos) << saved.reason;
        EXPECT_EQ(TestFiles::Read(File()), before);
        EXPECT_EQ(TestFiles::Names(folder_.Path()), std::vector<std::string>{"preferences.json"})
            << "the temporary file must be cleaned up";
        EXPECT_FALSE(preferences.Flush().ok) << "the change is still unsaved";
    }
    EXPECT_EQ(FilePreferences(folder_.Path()).GetInt("coins"), 100);
}

struct DamagedCase {
    const char* name;
    const char* contents;
};

class DamagedPreferencesTest : public FilePreferencesTest,
                               public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPreferencesTest, IsKeptAsideWithOneWarningAndTheStoreStartsEmpty) {
    const std::string damaged = GetParam().contents;
    TestFiles::Write(File(), damaged);
    LogCapture capture;

    FilePreferences preferences(folder_.Path());
    EXPECT_EQ(preferences.GetInt("coins", -1), -1);
    EXPECT_FALSE(preferences.HasKey("coins"));

    ASSERT_EQ(capture.Count(LogLevel::Warning), 1u);
    const std::string warning = capture.Lines(LogLevel::Warning).front();
    EXPECT_NE(warning.find(File().string()), std::string::npos) << warning;
    EXPECT_NE(warning.find("preferences.json.damaged"), std::string::npos) << warning;
    EXPECT_EQ(TestFiles::Read(folder_.Path() / "preferences.json.damaged"), damaged);

    preferences.SetInt("coins", 3);
    ASSERT_TRUE(preferences.Save().ok);
    EXPECT_EQ(TestFiles::Read(folder_.Path() / "preferences.json.damaged"), damaged) << "not overwritten";
    EXPECT_EQ(FilePreferences(folder_.Path()).GetInt("coins"), 3);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedPreferencesTest,
    ::testing::Values(
        DamagedCase{"Empty", ""}, DamagedCase{"Truncated", R"({"format": 1, "values": {"coins": {"in)"},
        DamagedCase{"Binary", "\x89PNG\r\n\x1a\n\x01"}, DamagedCase{"NotAnObject", "[1, 2, 3]"},
        DamagedCase{"UnknownFormat", R"({"format": 7, "values": {}})"},
        DamagedCase{"WrongPayloadType", R"({"format": 1, "values": {"coins": {"int": "ten"}}})"},
        DamagedCase{"IntOutOfRange", R"({"format": 1, "values": {"coins": {"int": 2147483648}}})"},
        DamagedCase{"FloatOutOfRange", R"({"format": 1, "values": {"speed": {"float": 1e300}}})"},
        DamagedCase{"TwoTypes", R"({"format": 1, "values": {"coins": {"int": 1, "float": 1}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that cannot be the preferences, whatever they hold: they are kept aside unread, without waiting on
// them, and the game starts with the defaults.
TEST_F(FilePreferencesTest, AFifoOrAFileOverTheCapIsKeptAsideAndTheDefaultsAreUsed) {
    const std::string valid = R"({"format": 1, "values": {"coins": {"int": 42}}})";
    const std::string overCap = valid + std::string(FilePreferences::kMaxFileSize + 1 - valid.size(), ' ');
    const std::filesystem::path aside = folder_.Path() / "preferences.json.damaged";
    {
        SCOPED_TRACE("a FIFO");
        const EngineTest::FifoInTheWay fifo(File());
        LogCapture capture;
        FilePreferences preferences(folder_.Path());
        EXPECT_FALSE(preferences.HasKey("coins"));
        EXPECT_FALSE(fifo.ReleasedABlockedReader()) << "the read waited on the FIFO";
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not a regular file"));
        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), std::filesystem::file_type::fifo);
        preferences.SetInt("coins", 1);
        EXPECT_TRUE(preferences.Save().ok);
        EXPECT_EQ(FilePreferences(folder_.Path()).GetInt("coins"), 1);
    }
    {
        SCOPED_TRACE("valid, but one byte over the cap");
        TestFiles::Write(File(), overCap);
        LogCapture capture;
        FilePreferences preferences(folder_.Path());
        EXPECT_EQ(preferences.GetInt("coins", -1), -1);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "larger than"));
        EXPECT_EQ(TestFiles::Read(folder_.Path() / "preferences.json.damaged.1"), overCap);
    }
}

TEST_F(FilePreferencesTest, ASaveOverTheCapIsRefusedAndTheOldFileStays) {
    {
        FilePreferences first(folder_.Path());
        first.SetInt("coins", 100);
        ASSERT_TRUE(first.Save().ok);
    }
    const std::string before = TestFiles::Read(File());
    FilePreferences preferences(folder_.Path());
    preferences.SetString("padding", std::string(FilePreferences::kMaxFileSize, 'x'));
    const PlatformResult saved = preferences.Save();
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.reason.find(File().string()), std::string::npos) << saved.reason;
    EXPECT_EQ(TestFiles::Read(File()), before);

    preferences.DeleteKey("padding");
    EXPECT_TRUE(preferences.Save().ok) << "a smaller record saves again";
}

TEST_F(FilePreferencesTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptCopy) {
    TestFiles::Write(File(), "first damage");
    FilePreferences(folder_.Path()).HasKey("x");
    TestFiles::Write(File(), "second damage");
    FilePreferences(folder_.Path()).HasKey("x");

    EXPECT_EQ(TestFiles::Read(folder_.Path() / "preferences.json.damaged"), "first damage");
    EXPECT_EQ(TestFiles::Read(folder_.Path() / "preferences.json.damaged.1"), "second damage");
}

TEST_F(FilePreferencesTest, AFileThatCannotBeReadIsNeverOverwritten) {
    const std::filesystem::path elsewhere = folder_.Path() / "elsewhere.json";
    const std::string original = R"({"format": 1, "values": {"coins": {"int": 42}}})";
    TestFiles::Write(elsewhere, original);
    std::filesystem::create_symlink(elsewhere, File());
    LogCapture capture;

    FilePreferences preferences(folder_.Path());
    EXPECT_FALSE(preferences.HasKey("coins")) << "the link is not followed";
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, File().string()));
    preferences.SetInt("coins", 1);
    const PlatformResult saved = preferences.Save();
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.reason.find("not overwritten"), std::string::npos) << saved.reason;
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(TestFiles::Read(elsewhere), original);
}

TEST_F(FilePreferencesTest, TextThatIsNotUtf8IsRefusedWithoutBlockingOtherSaves) {
    LogCapture capture;
    FilePreferences preferences(folder_.Path());
    preferences.SetString("name", "bad \xff byte");
    preferences.SetInt("\xc0\xaf", 1);  // overlong '/'
    preferences.SetInt("coins", 9);

    EXPECT_FALSE(preferences.HasKey("name"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    ASSERT_TRUE(preferences.Save().ok);
    EXPECT_EQ(FilePreferences(folder_.Path()).GetInt("coins"), 9);
}

}  // namespace
}  // namespace Engine
