// The program's TLS settings, run as a player or a script runs it, against the in-process stand-in
// backend: only the certificates named by --backend-ca-file (or KESTRUN_BACKEND_CA_FILE) are trusted, the
// system bundle otherwise, and no flag or variable turns the check off. A program that does not trust the
// stand-in's certificate reaches none of its routes: its version check fails as a connection error.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/stand_in_server.h"
#include "kestrun_process.h"
#include "screens/login/version_check.h"

namespace {

using AppTest::RunKestrun;
using AppTest::RunResult;

std::string OtherCa() {
    return std::string(KESTRUN_FIXTURES_DIR) + "/tls/other-cert.pem";
}

class TlsFlagsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<Backend::StandInServer>(); }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override { server->ClearRequests(); }

    // Long enough past the loading screen for the version check to be answered.
    static RunResult Run(const std::string& flags, const std::string& environment = "") {
        return RunKestrun("--headless --frames 900 --frame-step 0.02 --data-dir " +
                              std::string(KESTRUN_BINARY_DIR) + "/test-data-tls --stand-in-backend " +
                              server->BaseUrl() + " " + flags,
                          "", environment);
    }
    static bool Reached() { return !server->RequestsTo(Virelo::VersionCheck::kPath).empty(); }

    static inline std::unique_ptr<Backend::StandInServer> server;
};

TEST_F(TlsFlagsTest, TheStandInsOwnCertificateIsTrustedThroughTheFlagAndTheVariable) {
    const RunResult flag = Run("--backend-ca-file " + server->CaFile().string());
    ASSERT_EQ(flag.exitCode, 0) << flag.output;
    EXPECT_TRUE(Reached()) << flag.output;

    server->ClearRequests();
    const RunResult variable = Run("", "KESTRUN_BACKEND_CA_FILE=" + server->CaFile().string());
    ASSERT_EQ(variable.exitCode, 0) << variable.output;
    EXPECT_TRUE(Reached()) << variable.output;
}

TEST_F(TlsFlagsTest, AnyOtherTrustIsRefusedBeforeARequestIsSent) {
    struct Case {
        const char* name;
        std::string flags;
        std::string environment;
    };
    const Case cases[] = {
        {"another CA by flag", "--backend-ca-file " + OtherCa(), ""},
        {"another CA by variable", "", "KESTRUN_BACKEND_CA_FILE=" + OtherCa()},
        {"the flag over the variable", "--backend-ca-file " + OtherCa(),
         "KESTRUN_BACKEND_CA_FILE=" + server->CaFile().string()},
        {"the system bundle", "", ""},
        {"an empty variable", "", "KESTRUN_BACKEND_CA_FILE="},
        // Only the game's own flag and variable choose what is trusted.
        {"the TLS libraries' own variables", "",
         "SSL_CERT_FILE=" + server->CaFile().string() + " CURL_CA_BUNDLE=" + server->CaFile().string() +
             " SSL_CERT_DIR=" + server->CaFile().parent_path().string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->ClearRequests();
        const RunResult run = Run(c.flags, c.environment);
        EXPECT_FALSE(Reached()) << run.output;
        EXPECT_TRUE(server->Requests().empty());
        if (run.exitCode == 0)
            EXPECT_NE(run.output.find("[VersionCheck] Request failed: "), std::string::npos) << run.output;
    }
}

TEST_F(TlsFlagsTest, NoFlagTurnsTheCheckOff) {
    for (const char* flag : {"--insecure", "-k", "--no-verify", "--backend-insecure"}) {
        SCOPED_TRACE(flag);
        const RunResult run = Run(flag);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_FALSE(Reached());
    }
}

}  // namespace
