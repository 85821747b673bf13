#include "backend/stand_in_server.h"

#include <httplib.h>
#include <stdlib.h>

#include <atomic>
#include <thread>

#include "backend/auth_routes.h"
#include "backend/backend_error.h"
#include "backend/field_key.h"
#include "backend/game_routes.h"
#include "backend/legacy_login_routes.h"
#include "backend/level_run_routes.h"
#include "backend/private_files.h"
#include "backend/progress_routes.h"
#include "backend/progress_store.h"
#include "backend/request_handler.h"
#include "backend/request_script.h"
#include "backend/server_settings.h"
#include "backend/settable_clock.h"
#include "backend/shop_routes.h"
#include "backend/store.h"
#include "backend/tls_material.h"
#include "backend/upgrade_routes.h"

namespace Backend {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr auto kStartTimeout = std::chrono::seconds(10);
constexpr time_t kKeepAliveSeconds = 2;
constexpr size_t kKeepAliveMaxRequests = 100000;
constexpr size_t kWorkerThreads = 16;
constexpr size_t kMaxBodyBytes = 1 << 20;

std::filesystem::path TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrun-stand-in-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw BackendSetupError("cannot make a temporary data folder");
    return pattern;
}

}  // namespace

struct StandInServer::Impl {
    explicit Impl(StandInOptions options)
        : ownsFolder(options.dataFolder.empty()),
          dataFolder(ownsFolder ? TemporaryFolder() : options.dataFolder),
          tls((PrivateFiles::MakeFolder(dataFolder), TlsMaterial::LoadOrCreate(dataFolder))),
          fieldKey(FieldKey::LoadOrCreate(dataFolder)),
          store(dataFolder),
          cipher(fieldKey.Hex()),
          progress(dataFolder),
          state{store, clock, settings, progress, cipher, catalog},
          handler(routes, script, settings, std::move(options.log), stopping),
          server(tls.CertificateFile().c_str(), tls.PrivateKeyFile().c_str()) {
        settings.SetExpiresIn(options.expiresIn);
        settings.SetMinClientVersion(options.minClientVersion);
        settings.SetServerVersion(options.serverVersion);
        settings.SetMinWinSeconds(options.minWinSeconds);
        AuthRoutes::Register(routes, state);
        GameRoutes::Register(routes, state);
        LegacyLoginRoutes::Register(routes, state);
        ProgressRoutes::Register(routes, state);
        LevelRunRoutes::Register(routes, state);
        UpgradeRoutes::Register(routes, state);
        ShopRoutes::Register(routes, state);
        Listen(options.port);
    }

    ~Impl() {
        Stop();
        if (ownsFolder) {
            std::error_code ignored;
            std::filesystem::remove_all(dataFolder, ignored);
        }
    }

    void Listen(int requestedPort) {
        if (!server.is_valid())
            throw BackendSetupError("cannot set up TLS with " + tls.CertificateFile().string());
        // Without it every request on a kept connection waits for a delayed ACK (tens of milliseconds).
        server.set_tcp_nodelay(true);
        // An idle kept connection holds its worker, and stop() waits for it, for this long.
        server.set_keep_alive_timeout(kKeepAliveSeconds);
        // httplib closes a connection after five requests by default: every fifth call would pay a new
        // TLS handshake.
        server.set_keep_alive_max_count(kKeepAliveMaxRequests);
        // Enough workers that a client with a few idle kept connections (or a test with several clients)
        // never waits for a free one.
        server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        // Every call's body is a small JSON object; a larger one is refused (413) before it is buffered.
        server.set_payload_max_length(kMaxBodyBytes);
        const httplib::Server::Handler handle = [this](const httplib::Request& request,
                                                       httplib::Response& response) {
            handler.Handle(request, response);
        };
        const std::string everything = ".*";
        server.Get(everything, handle).Post(everything, handle).Put(everything, handle);
        server.Patch(everything, handle).Delete(everything, handle);
        if (requestedPort == 0) {
            port = server.bind_to_any_port(kHost);
        } else {
            port = server.bind_to_port(kHost, requestedPort) ? requestedPort : -1;
        }
        if (port <= 0) {
            throw BackendSetupError("cannot listen on " + std::string(kHost) + ":" +
                                    std::to_string(requestedPort));
        }
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only works once the loop runs; wait for it so a quick Stop never hangs.
        const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!server.is_running()) {
            thread.detach();
            throw BackendSetupError("the server thread did not start");
        }
    }

    void Stop() {
        stopping = true;
        if (thread.joinable()) {
            server.stop();
            thread.join();
        }
    }

    bool ownsFolder;
    std::filesystem::path dataFolder;
    TlsMaterial tls;
    FieldKey fieldKey;
    Store store;
    FieldCipher cipher;
    ProgressStore progress;
    SettableClock clock;
    ServerSettings settings;
    ShopCatalog catalog;
    BackendState state;
    RouteTable routes;
    RequestScript script;
    std::atomic<bool> stopping{false};
    RequestHandler handler;
    httplib::SSLServer server;
    int port = 0;
    std::thread thread;
};

StandInServer::StandInServer(StandInOptions options) : impl(std::make_unique<Impl>(std::move(options))) {}

StandInServer::~StandInServer() = default;

void StandInServer::Stop() {
    impl->Stop();
}

int StandInServer::Port() const {
    return impl->port;
}

std::string StandInServer::BaseUrl() const {
    return "https://" + std::string(kHost) + ":" + std::to_string(impl->port);
}

std::filesystem::path StandInServer::DataFolder() const {
    return impl->dataFolder;
}

std::filesystem::path StandInServer::CaFile() const {
    return impl->tls.CertificateFile();
}

std::filesystem::path StandInServer::KeyFile() const {
    return impl->fieldKey.File();
}

std::string StandInServer::FieldKeyHex() const {
    return impl->fieldKey.Hex();
}

void StandInServer::SetNow(std::chrono::system_clock::time_point now) {
    impl->clock.SetNow(now);
}

void StandInServer::Advance(std::chrono::milliseconds step) {
    impl->clock.Advance(step);
}

std::string StandInServer::SeedAccount(const std::string& userName, std::int64_t secretKey,
                                       std::int64_t tokenAmount) {
    return impl->store.SeedAccount(userName, secretKey, tokenAmount);
}

bool StandInServer::SeedCode(const std::string& code, const std::string& userName) {
    return impl->store.SeedCode(code, userName);
}

bool StandInServer::SetAccountDisabled(const std::string& userName, bool disabled) {
    return impl->store.SetDisabled(userName, disabled);
}

bool StandInServer::SetTokenAmount(const std::string& accountId, std::int64_t tokenAmount) {
    return impl->store.SetTokenAmount(accountId, tokenAmount);
}

std::optional<std::int64_t> StandInServer::TokenAmount(const std::string& accountId) const {
    const auto account = impl->store.AccountById(accountId);
    if (!account) return std::nullopt;
    return account->tokenAmount;
}

void StandInServer::SetExpiresIn(int seconds) {
    impl->settings.SetExpiresIn(seconds);
}

void StandInServer::SetMinClientVersion(std::string version) {
    impl->settings.SetMinClientVersion(std::move(version));
}

void StandInServer::SetServerVersion(double version) {
    impl->settings.SetServerVersion(version);
}

void StandInServer::SetMinWinSeconds(int seconds) {
    impl->settings.SetMinWinSeconds(seconds);
}

std::optional<ProgressRecord> StandInServer::Progress(const std::string& accountId) const {
    return impl->progress.Transaction(
        [&accountId](ProgressTables& tables) { return tables.Read(accountId); });
}

void StandInServer::SeedProgress(const ProgressRecord& record) {
    impl->progress.Transaction([&record](ProgressTables& tables) {
        tables.Write(record);
        return true;
    });
}

bool StandInServer::SetShopPrice(const std::string& productKey, std::int64_t price) {
    return impl->catalog.SetPrice(productKey, price);
}

std::string StandInServer::CatalogVersion() const {
    return impl->catalog.Current().version;
}

std::vector<LedgerEntry> StandInServer::Ledger(const std::string& accountId) const {
    return impl->progress.Transaction(
        [&accountId](ProgressTables& tables) { return tables.Shop().Entries(accountId); });
}

void StandInServer::AddRule(ScriptRule rule) {
    impl->script.Add(std::move(rule));
}

void StandInServer::ClearRules() {
    impl->script.Clear();
}

std::vector<RecordedRequest> StandInServer::Requests() const {
    return impl->script.Requests();
}

std::vector<RecordedRequest> StandInServer::RequestsTo(const std::string& path) const {
    std::vector<RecordedRequest> matching;
    for (auto& request : impl->script.Requests()) {
        if (request.path == path) matching.push_back(std::move(request));
    }
    return matching;
}

void StandInServer::ClearRequests() {
    impl->script.ClearRequests();
}

}  // namespace Backend
