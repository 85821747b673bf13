// The real Secret Service path, run against a private keyring: the test re-runs this binary under
// `dbus-run-session` with a gnome-keyring-daemon unlocked by a password on standard input, HOME and the
// XDG folders pointed at a temporary folder, so the user's own keyring is never touched. Skipped where
// those programs are missing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/log/debug.h"
#include "engine/platform/secret_service_credential_store.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/test_files.h"

extern char** environ;

namespace Engine {
namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

// Runs inside the private session only (hence DISABLED_: the outer test asks for it by name).
TEST(SecretServiceSession, DISABLED_RoundTripInPrivateKeyring) {
    Debug::SetConsoleEnabled(false);
    const PlatformResult probe = SecretServiceCredentialStore::ProbeOnce();
    ASSERT_TRUE(probe.ok) << probe.reason;

    SecretServiceCredentialStore store;
    const std::string binary("\x01\xfe\0z", 4);
    ASSERT_TRUE(store.Store("session", "keyring-secret").ok);
    ASSERT_TRUE(store.Store("blob", binary).ok);
    EXPECT_EQ(store.Load("session"), "keyring-secret");
    EXPECT_EQ(store.Load("blob"), binary);
    ASSERT_TRUE(store.Store("session", "replaced").ok);
    EXPECT_EQ(store.Load("session"), "replaced");
    ASSERT_TRUE(store.Delete("session").ok);
    EXPECT_EQ(store.Load("session"), std::nullopt);
    EXPECT_TRUE(store.Delete("session").ok);
    EXPECT_NE(store.Describe().find("org.kestrun.Credentials"), std::string::npos);
}

TEST(SecretServiceCredentialStore, RoundTripAgainstARealKeyringDaemon) {
    if (!OnPath("dbus-run-session") || !OnPath("dbus-send") || !OnPath("gnome-keyring-daemon")) {
        GTEST_SKIP() << "needs dbus-run-session, dbus-send and gnome-keyring-daemon";
    }
    TemporaryFolder home("kestrun-keyring-test-");
    ASSERT_FALSE(home.Path().empty());
    const std::filesystem::path runtime = home.Path() / "run";
    std::filesystem::create_directories(runtime);
    const std::filesystem::path output = home.Path() / "child.log";
    const std::filesystem::path script = home.Path() / "session.sh";
    TestFiles::Write(
        script,
        "export HOME=\"$1\" XDG_DATA_HOME=\"$1/data\" XDG_CONFIG_HOME=\"$1/config\" "
        "XDG_RUNTIME_DIR=\"$1/run\"\n"
        "printf 'test-password' | gnome-keyring-daemon --unlock --components=secrets >/dev/null || exit 90\n"
        // The daemon forks before it owns its bus name; a client that asks sooner has the bus start
        // another daemon, with the bus's environment and no unlocked keyring.
        "i=0\n"
        "until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
        "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |\n"
        "    grep -q 'boolean true'; do\n"
        "  i=$((i + 1)); [ \"$i\" -ge 250 ] && exit 90; sleep 0.02\n"
        "done\n"
        "exec \"$2\" --gtest_also_run_disabled_tests "
        "--gtest_filter=SecretServiceSession.DISABLED_RoundTripInPrivateKeyring\n");

    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string program = "dbus-run-session", separator = "--", shell = "/bin/sh";
    std::string scriptArg = script.string(), homeArg = home.Path().string(), selfArg = self;
    char* argv[] = {program.data(), separator.data(), shell.data(), scriptArg.data(),
                    homeArg.data(), selfArg.data(),   nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ASSERT_EQ(spawned, 0) << std::strerror(spawned);

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid, SIGKILL);  // the group we started: the session bus, the daemon, the child run
            waitpid(pid, &status, 0);
            FAIL() << "the keyring session did not finish in time:\n" << TestFiles::Read(output);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(WIFEXITED(status)) << TestFiles::Read(output);
    if (WEXITSTATUS(status) == 90) GTEST_SKIP() << "gnome-keyring-daemon would not start here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << TestFiles::Read(output);
    EXPECT_NE(TestFiles::Read(output).find("[  PASSED  ] 1 test"), std::string::npos)
        << TestFiles::Read(output);
}

}  // namespace
}  // namespace Engine
