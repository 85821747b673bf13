#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/ledger_entry.h"
#include "backend/progress_record.h"
#include "backend/progress_rules.h"
#include "backend/script_rule.h"

namespace Backend {

struct StandInOptions {
    // Empty: a fresh temporary folder, removed when the server is destroyed.
    std::filesystem::path dataFolder;
    int port = 0;  // 0: an ephemeral port
    int expiresIn = 1800;
    std::string minClientVersion;  // empty: every version is accepted
    double serverVersion = 2.1;
    // A WIN reported sooner after its run started is answered 409 "RUN_IN_PROGRESS".
    int minWinSeconds = ProgressRules::kDefaultMinWinSeconds;
    // One line per request (method, path, status); none by default.
    std::function<void(const std::string&)> log;
};

// Our stand-in for the game's backend: HTTPS (cpp-httplib with OpenSSL) on 127.0.0.1 only, on its own
// thread, with its state in SQLite in the data folder and a certificate, a private key and the field key
// made there at first start. The constructor returns once the server listens; a data folder it cannot use
// throws BackendSetupError. Tests drive it from their own thread: every method is thread-safe.
class StandInServer {
public:
    explicit StandInServer(StandInOptions options = {});
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Stops listening and joins the server thread; the destructor does it too.
    void Stop();

    int Port() const;
    std::string BaseUrl() const;  // "https://127.0.0.1:PORT"
    std::filesystem::path DataFolder() const;
    std::filesystem::path CaFile() const;   // the self-signed certificate, the CA file clients trust
    std::filesystem::path KeyFile() const;  // field.key
    std::string FieldKeyHex() const;        // its 64 hexadecimal digits

    // The clock token expiries are measured on: real time until set.
    void SetNow(std::chrono::system_clock::time_point now);
    void Advance(std::chrono::milliseconds step);

    // Creates the account (or for an existing name sets its key, keeping id and balance); returns its id.
    std::string SeedAccount(const std::string& userName, std::int64_t secretKey,
                            std::int64_t tokenAmount = 0);
    // A reusable login code for the named account; false when no account has that name.
    bool SeedCode(const std::string& code, const std::string& userName);
    bool SetAccountDisabled(const std::string& userName, bool disabled);
    bool SetTokenAmount(const std::string& accountId, std::int64_t tokenAmount);
    std::optional<std::int64_t> TokenAmount(const std::string& accountId) const;

    void SetExpiresIn(int seconds);
    void SetMinClientVersion(std::string version);
    void SetServerVersion(double version);
    void SetMinWinSeconds(int seconds);

    // The account's stored progress; none for a player who has saved nothing.
    std::optional<ProgressRecord> Progress(const std::string& accountId) const;
    // Stores the record as given (its accountId names the player): balances, levels, upgrade stages.
    void SeedProgress(const ProgressRecord& record);

    // The token shop: a new price (1 or more) for a product moves the catalog's version on; false for a
    // key that is no product or a price below 1. The ledger lists what the account's purchases, redeems
    // and transfers moved, oldest first.
    bool SetShopPrice(const std::string& productKey, std::int64_t price);
    std::string CatalogVersion() const;
    std::vector<LedgerEntry> Ledger(const std::string& accountId) const;

    void AddRule(ScriptRule rule);
    void ClearRules();
    std::vector<RecordedRequest> Requests() const;
    // The recorded requests to one path.
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Backend
