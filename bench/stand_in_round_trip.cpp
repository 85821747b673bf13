// The stand-in backend's answer time as a client sees it: one key login (a new session written to SQLite)
// over loopback TLS on a kept connection, through libcurl's easy interface. Goal: at most 1 ms. A
// connection opened per request is measured beside it, to show what reuse saves. Then the server's share
// of a player's conversation: login, progress load, level start and a won level's save, its fields
// enciphered as the game sends them.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>

#include <nlohmann/json.hpp>

#include "backend/field_seal.h"
#include "backend/stand_in_server.h"

namespace {

const char* kLoginBody = R"({"userName":"player","androidKey":"1234","password":"1234","game":"Kestrun"})";

// Without a write callback libcurl prints the answer to standard output. The callback must return
// the number of bytes it was given, as any other count aborts the transfer.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

// May be called several times for one answer, so it appends. The data has no terminating zero,
// hence the explicit length.
size_t Keep(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

class Client {
public:
    // Appending to a null list creates it, and libcurl copies the strings. These headers are
    // common to both kinds of request.
    explicit Client(const Backend::StandInServer& server) : caFile(server.CaFile().string()) {
        headers = curl_slist_append(headers, "Content-Type: application/json");
        headers = curl_slist_append(headers, "X-Device-Id: 0123456789abcdef0123456789abcdef");
        headers = curl_slist_append(headers, "X-Client-Version: 0.1.0");
    }
    ~Client() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }

    // The status, or 0 for a transport error.
    long Post(const std::string& url, const char* body, bool freshConnection) {
        // Clears the options of the previous request but keeps the handle's open connections, so
        // reuse still works and each request must set what it needs again.
        curl_easy_reset(easy);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // Turns the request into a POST. libcurl keeps only the pointer, so the body must live
        // until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
        // The pair belongs together: the first option refuses a connection from the cache, the
        // second closes the new one after use instead of caching it.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, freshConnection ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, freshConnection ? 1L : 0L);
        long status = 0;
        if (curl_easy_perform(easy) == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    // A call with the bearer on the kept connection: GET without a body. The answer's body, empty on a
    // status other than 200.
    std::string Call(const std::string& url, const std::string* body, const std::string& accessToken,
                     const std::string& extraHeader = {}) {
        // Copies the common list, because appending the bearer to the member itself would make it
        // grow with each call.
        curl_slist* callHeaders = nullptr;
        for (const curl_slist* header = headers; header != nullptr; header = header->next)
            callHeaders = curl_slist_append(callHeaders, header->data);
        callHeaders = curl_slist_append(callHeaders, ("Authorization: Bearer " + accessToken).c_str());
        if (!extraHeader.empty()) callHeaders = curl_slist_append(callHeaders, extraHeader.c_str());
        std::string answer;
        curl_easy_reset(easy);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, callHeaders);
        // Without this option the freshly reset handle sends a GET.
        if (body != nullptr) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Keep);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
        long status = 0;
        if (curl_easy_perform(easy) == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // The handle holds just a pointer to the list, so it is detached before the list is freed.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
        curl_slist_free_all(callHeaders);
        // An empty string stands for a transport error, another status or an empty 200 answer
        // alike; the callers treat it as failure.
        return status == 200 ? answer : std::string();
    }

private:
    std::string caFile;
    curl_slist* headers = nullptr;
    CURL* easy = curl_easy_init();
};

void LoginRoundTrip(benchmark::State& state, bool freshConnection) {
    Backend::StandInServer server;
    server.SeedAccount("player", 1234, 500);
    // Declared after the server, so it is destroyed first and closes its connection while the
    // server still runs.
    Client client(server);
    const std::string url = server.BaseUrl() + "/api/v2/shooter/auth/login";
    client.Post(url, kLoginBody, freshConnection);  // the first handshake is not part of the steady state
    for (auto _ : state) {
        if (client.Post(url, kLoginBody, freshConnection) != 200) {
            // SkipWithError marks the run as failed but does not leave the loop; the break does.
            state.SkipWithError("the login failed");
            break;
        }
    }
}

void BM_KeyLoginOnAKeptConnection(benchmark::State& state) {
    LoginRoundTrip(state, false);
}
void BM_KeyLoginOnANewConnection(benchmark::State& state) {
    LoginRoundTrip(state, true);
}

// Field names stay readable and only the values are sealed, one by one. Values are strings,
// numbers included, and the ordered JSON keeps the fields in the order given.
std::string Sealed(const std::string& keyHex,
                   const std::vector<std::pair<std::string, std::string>>& fields) {
    nlohmann::ordered_json body;
    for (const auto& [key, plain] : fields)
        body[key] = Backend::FieldSeal::Seal(keyHex, plain);
    return body.dump();
}

void BM_LoginLoadStartSaveConversation(benchmark::State& state) {
    Backend::StandInOptions options;
    // A win is saved right after its level start, with no play between them, so the minimum is set
    // to zero.
    options.minWinSeconds = 0;
    Backend::StandInServer server(options);
    const std::string accountId = server.SeedAccount("player", 1234, 500);
    Backend::ProgressRecord record;
    record.accountId = accountId;
    record.recordId = "0123456789abcdef01234567";
    server.SeedProgress(record);
    Client client(server);
    const std::string base = server.BaseUrl() + "/api/v2/shooter/";
    // Taken from the running server, so that both sides use the same key for the fields.
    const std::string key = server.FieldKeyHex();
    const std::string gameId = "6f3a9c2e81b4d57a0c9e1f34";
    // Opens the connection that the calls in the loop then reuse, which keeps the first handshake
    // out of the timing.
    client.Post(base + "auth/login", kLoginBody, false);
    for (auto _ : state) {
        std::string login;
        {
            const std::string body = kLoginBody;
            // No token exists yet, so the Authorization header goes out with an empty bearer.
            login = client.Call(base + "auth/login", &body, "");
        }
        const std::string access = nlohmann::json::parse(login, nullptr, false).value("accessToken", "");
        const std::string loaded = client.Call(base + "me/progress", nullptr, access);
        const std::string start =
            Sealed(key, {{"accountId", accountId}, {"gameId", gameId}, {"levelNo", "1"}});
        const std::string started = client.Call(base + "startLevel", &start, access);
        // Parsing with exceptions off turns an empty or broken answer into a discarded value,
        // which is_object() rejects below.
        const auto run = nlohmann::json::parse(started, nullptr, false);
        if (loaded.empty() || !run.is_object()) {
            state.SkipWithError("the load or the level start failed");
            break;
        }
        // Sealing happens inside the timed loop, so the client's share of the work counts too. The
        // run id ties this save to the level start just above.
        const std::string save = Sealed(key, {{"accountId", accountId},
                                              {"gameId", gameId},
                                              {"levelNo", "1"},
                                              {"reward", "10"},
                                              {"cash", "0"},
                                              {"status", "COMPLETE"},
                                              {"levelResult", "WIN"},
                                              {"damage", R"({"value":1})"},
                                              {"fireAt", R"({"value":2})"},
                                              {"health", R"({"value":10})"},
                                              {"adWatched", "False"},
                                              {"cashCollected", "12"},
                                              {"resetGame", "True"},
                                              {"runId", run["data"].value("runId", "")}});
        if (client.Call(base + "progress", &save, access).empty()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

// In microseconds, the goal of 1 ms for a login reads as 1000.
BENCHMARK(BM_KeyLoginOnAKeptConnection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyLoginOnANewConnection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoginLoadStartSaveConversation)->Unit(benchmark::kMicrosecond);

}  // namespace
