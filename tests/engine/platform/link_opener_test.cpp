#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/log/debug.h"
#include "engine/platform/desktop_link_opener.h"
#include "engine/platform/fake_link_opener.h"
#include "engine/platform/link_policy.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/test_files.h"

namespace Engine {
namespace {

const char* const kRefused[] = {
    "",
    "javascript:alert(1)",
    "javascript://example.com/%0Aalert(1)",
    "file:///etc/passwd",
    "ftp://x",
    "http://",
    "https:///path-without-host",
    "https://user@/",
    "https://:443/",
    "http:example.com",
    "https://exa mple.com/",
    "https://x.test/a?b=1&c=$(rm -rf /)",
    "https://example.com/a\nb",
    "https://example.com/\t",
    "https://example.com/\x7f",
    "intent://scan/#Intent;scheme=zxing;package=com.example;end",
    "mailto:someone@example.com",
    "//example.com/path",
    "example.com",
};

const char* const kAccepted[] = {
    "https://example.com",
    "http://example.com/",
    "HTTPS://Example.COM/Path?q=1&r=2#frag",
    "hTtP://example.com:8080/x",
    "https://user:pass@example.com/",
    "http://[::1]:8080/",
    "https://x.test/a?b=1&c=$(rm${IFS}-rf${IFS}/)",
    "https://例え.jp/",
};

TEST(LinkPolicy, RefusesEverythingButHttpAndHttpsLinksWithAHost) {
    for (const char* url : kRefused) {
        const PlatformResult checked = LinkPolicy::Check(url);
        EXPECT_FALSE(checked.ok) << "accepted: " << url;
        EXPECT_FALSE(checked.reason.empty()) << url;
    }
    for (const char* url : kAccepted)
        EXPECT_TRUE(LinkPolicy::Check(url).ok) << "refused: " << url;
}

TEST(FakeLinkOpener, RecordsAcceptedLinksAndCanBeMadeToFail) {
    FakeLinkOpener opener;
    EXPECT_FALSE(opener.Open("file:///etc/passwd").ok);
    EXPECT_TRUE(opener.Open("https://example.com/store").ok);
    opener.FailOpens(true, "no browser");
    const PlatformResult failed = opener.Open("https://example.com/help");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.reason, "no browser");
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/store"});
}

class DesktopLinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    // An opener script that records its argument count and each argument (NUL-terminated), then exits
    // with `status` after `delay`.
    std::filesystem::path Script(int status, const char* delay = "0") {
        const std::filesystem::path script = folder_.Path() / ("opener-" + std::to_string(scripts_++));
        TestFiles::Write(
            script,
            "#!/bin/sh\n"
            "sleep " +
                std::string(delay) +
                "\n"
                "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > '" +
                Record().string() +
                "'\n"
                "exit " +
                std::to_string(status) + "\n");
        chmod(script.c_str(), 0700);
        return script;
    }
    std::filesystem::path Record() const { return folder_.Path() / "argv.record"; }

    // Reaps one child if there is any; true when this process has no children left at all.
    static bool NoChildrenLeft() {
        int status = 0;
        return waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
    }

    TemporaryFolder folder_{"kestrun-links-test-"};
    int scripts_ = 0;
};

TEST_F(DesktopLinkOpenerTest, TheUrlArrivesAsOneArgumentWhateverItContains) {
    DesktopLinkOpener opener(Script(0).string());
    // Spaces are refused outright, so the shell's word splitting is reached through ${IFS} instead.
    const std::string url = "https://x.test/a?b=1&c=$(rm${IFS}-rf${IFS}/)`id`;echo${IFS}hi|cat>'q'\"*\\";

    const PlatformResult opened = opener.Open(url);
    ASSERT_TRUE(opened.ok) << opened.reason;
    EXPECT_EQ(TestFiles::Read(Record()), "1\n" + url + std::string(1, '\0'));
    EXPECT_TRUE(NoChildrenLeft()) << "the opener must be reaped";
}

TEST_F(DesktopLinkOpenerTest, RefusedLinksStartNothing) {
    DesktopLinkOpener opener(Script(0).string());
    for (const char* url : kRefused)
        EXPECT_FALSE(opener.Open(url).ok) << url;
    EXPECT_FALSE(std::filesystem::exists(Record()));
}

TEST_F(DesktopLinkOpenerTest, AFailingOrMissingOpenerIsReportedAsFailure) {
    DesktopLinkOpener failing(Script(3).string());
    const PlatformResult failed = failing.Open("https://example.com/");
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.reason.find("exit status 3"), std::string::npos) << failed.reason;

    DesktopLinkOpener missing((folder_.Path() / "no-such-opener").string());
    const PlatformResult notStarted = missing.Open("https://example.com/");
    EXPECT_FALSE(notStarted.ok);
    EXPECT_NE(notStarted.reason.find("cannot start"), std::string::npos) << notStarted.reason;
    EXPECT_TRUE(NoChildrenLeft());
}

TEST_F(DesktopLinkOpenerTest, AnOpenerThatOutlivesTheBoundCountsAsOpenedAndIsStillReaped) {
    {
        DesktopLinkOpener opener(Script(0, "0.3").string(), std::chrono::milliseconds(20));
        ASSERT_TRUE(opener.Open("https://example.com/slow").ok);
        EXPECT_FALSE(std::filesystem::exists(Record())) << "Open should not have waited for the opener";
        for (int i = 0; i < 200 && !std::filesystem::exists(Record()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let it exit after writing
    }
    EXPECT_TRUE(NoChildrenLeft()) << "the finished opener was left as a zombie";
}

}  // namespace
}  // namespace Engine
