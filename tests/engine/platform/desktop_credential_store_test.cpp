/*
 * Checks how the desktop store picks its backend. A probe handed to the constructor tells whether
 * a keyring answers; if so, the store uses what the factory makes, and otherwise it falls back to
 * files in the given folder. Replacing both keeps the tests independent of the machine's real
 * keyring.
 */
#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/platform/desktop_credential_store.h"
#include "engine/platform/fake_credential_store.h"
#include "engine/platform/temporary_folder.h"

namespace Engine {
namespace {

class DesktopCredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    static PlatformResult NoKeyring() { return PlatformResult::Failure("no D-Bus session"); }

    TemporaryFolder data_{"kestrun-desktop-credentials-test-"};
};

TEST_F(DesktopCredentialStoreTest, WithoutAKeyringSecretsGoToOwnerOnlyFilesAndTheLogSaysSo) {
    const std::filesystem::path folder = data_.Path() / "credentials";
    LogCapture capture;
    DesktopCredentialStore store(folder, &NoKeyring);

    ASSERT_TRUE(store.Store("session", "hunter2-secret").ok);
    EXPECT_EQ(store.Load("session"), "hunter2-secret");
    EXPECT_NE(store.Describe().find(folder.string()), std::string::npos) << store.Describe();
    EXPECT_TRUE(std::filesystem::exists(folder));
    EXPECT_TRUE(capture.Contains(LogLevel::Log, "using owner-only files in " + folder.string()));
    // At most one and not exactly one: the warning is given once per process, so an earlier store
    // may already have used it up.
    EXPECT_LE(capture.Count(LogLevel::Warning), 1u);
    // Goes through the records of every level, since a secret must not show up in the log at all.
    for (const LogRecord& record : capture.Records())
        EXPECT_EQ(record.text.find("hunter2"), std::string::npos);

    // The keyring warning is for the process, not for each store.
    capture.Clear();
    // A second folder and store in the same process: the fallback is taken again, this time
    // without a warning.
    DesktopCredentialStore second(data_.Path() / "other", &NoKeyring);
    ASSERT_TRUE(second.Store("session", "x").ok);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

TEST_F(DesktopCredentialStoreTest, AnAnsweringKeyringIsUsedAndNoFileIsWritten) {
    const std::filesystem::path folder = data_.Path() / "credentials";
    int probes = 0;
    // The probe counts its calls, and the factory supplies a fake in place of the keyring, whose
    // own description then shows through Describe().
    DesktopCredentialStore store(
        folder,
        [&] {
            ++probes;
            return PlatformResult::Success();
        },
        [] { return std::make_unique<FakeCredentialStore>(); });

    ASSERT_TRUE(store.Store("session", "value").ok);
    EXPECT_EQ(store.Load("session"), "value");
    EXPECT_EQ(store.Describe(), "in-memory credential store");
    EXPECT_EQ(probes, 1) << "the keyring is probed once and the answer kept";
    // The folder is not even created while a keyring is in use, so no empty credentials folder is
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace Engine
