// The stand-in backend's answer time as a client sees it: one key login (a new session written to SQLite)
// over loopback TLS on a kept connection, through libcurl's easy interface. Goal: at most 1 ms. A
// connection opened per request is measured beside it, to show what reuse saves.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>

#include "backend/stand_in_server.h"

namespace {

const char* kLoginBody = R"({"userName":"player","androidKey":"1234","password":"1234","game":"Kestrun"})";

size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

class Client {
public:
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
        curl_easy_reset(easy);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, freshConnection ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, freshConnection ? 1L : 0L);
        long status = 0;
        if (curl_easy_perform(easy) == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

private:
    std::string caFile;
    curl_slist* headers = nullptr;
    CURL* easy = curl_easy_init();
};

void LoginRoundTrip(benchmark::State& state, bool freshConnection) {
    Backend::StandInServer server;
    server.SeedAccount("player", 1234, 500);
    Client client(server);
    const std::string url = server.BaseUrl() + "/api/v2/shooter/auth/login";
    client.Post(url, kLoginBody, freshConnection);  // the first handshake is not part of the steady state
    for (auto _ : state) {
        if (client.Post(url, kLoginBody, freshConnection) != 200) {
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

BENCHMARK(BM_KeyLoginOnAKeptConnection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyLoginOnANewConnection)->Unit(benchmark::kMicrosecond);

}  // namespace
