// The stand-in backend as a program: `make play` starts it when no real backend host is configured, and
// it runs alone for trying the calls by hand. It serves HTTPS on 127.0.0.1, writes the chosen port to
// --port-file once it listens, logs one line per request and stops on SIGTERM or SIGINT.
#include <signal.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "backend/backend_error.h"
#include "backend/private_files.h"
#include "backend/seed_spec.h"
#include "backend/stand_in_server.h"

namespace {

constexpr int kUsageError = 2;

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0') return std::filesystem::path(dataHome) / "kestrun-stand-in";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/kestrun-stand-in";
}

int Fail(const std::string& message) {
    std::cerr << "kestrun-backend: " << message << "\n";
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kestrun's stand-in backend: HTTPS on 127.0.0.1 for the game's account calls"};
    Backend::StandInOptions options;
    std::string portFile;
    std::vector<std::string> accountSeeds;
    std::vector<std::string> codeSeeds;
    options.dataFolder = DefaultDataFolder();
    app.add_option("--data-dir", options.dataFolder, "folder of the database, the certificate and the keys");
    app.add_option("--port", options.port, "port to listen on (0: an ephemeral port)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--port-file", portFile, "file to write the chosen port to, once listening");
    app.add_option("--expires-in", options.expiresIn, "access-token lifetime in seconds");
    app.add_option("--min-client-version", options.minClientVersion,
                   "older X-Client-Version values get 426 UPDATE_REQUIRED");
    app.add_option("--server-version", options.serverVersion, "the version the check-version call answers");
    app.add_option("--min-win-seconds", options.minWinSeconds,
                   "a WIN reported sooner after its run started gets 409 RUN_IN_PROGRESS")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed-account", accountSeeds, "NAME:KEY[:TOKENS], an account to create (repeatable)");
    app.add_option("--seed-code", codeSeeds, "CODE:NAME, a reusable login code (repeatable)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : kUsageError;
    }

    std::vector<Backend::AccountSeed> accounts;
    for (const auto& text : accountSeeds) {
        const auto seed = Backend::AccountSeed::Parse(text);
        if (!seed) return Fail("--seed-account must be NAME:KEY[:TOKENS] with an integer key: " + text);
        accounts.push_back(*seed);
    }
    std::vector<Backend::CodeSeed> codes;
    for (const auto& text : codeSeeds) {
        const auto seed = Backend::CodeSeed::Parse(text);
        if (!seed) return Fail("--seed-code must be CODE:NAME: " + text);
        codes.push_back(*seed);
    }

    // The signals go to sigwait below, not to whichever thread happens to run.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that hangs up while its answer is written must not end the server.
    signal(SIGPIPE, SIG_IGN);

    std::mutex logMutex;
    options.log = [&logMutex](const std::string& line) {
        const std::lock_guard lock(logMutex);
        std::cout << "[stand-in] " << line << std::endl;
    };
    try {
        Backend::StandInServer server(options);
        for (const auto& seed : accounts)
            server.SeedAccount(seed.userName, seed.secretKey, seed.tokenAmount);
        for (const auto& seed : codes) {
            if (!server.SeedCode(seed.code, seed.userName)) {
                return Fail("--seed-code names no account: " + seed.userName);
            }
        }
        if (!portFile.empty()) Backend::PrivateFiles::Write(portFile, std::to_string(server.Port()) + "\n");
        std::cout << "[stand-in] listening on " << server.BaseUrl() << " (data in "
                  << server.DataFolder().string() << ")" << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        std::cout << "[stand-in] stopping" << std::endl;
        server.Stop();
    } catch (const Backend::BackendSetupError& error) {
        return Fail(error.what());
    } catch (const std::exception& error) {
        std::cerr << "kestrun-backend: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
