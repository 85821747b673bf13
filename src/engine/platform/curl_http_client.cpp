/*
 * Runs HTTP requests through libcurl's multi interface without blocking the caller. Send prepares
 * a transfer and hands it to the multi handle; Poll moves the transfers along and finishes the
 * completed ones, so nothing progresses unless it is called repeatedly. A request that cannot
 * start goes on a refused list and is finished by the next Poll, so Send never finishes a request
 * itself. libcurl holds raw pointers into each transfer, which must therefore keep its address and
 * leave the multi handle before it is destroyed.
 */
#include "engine/platform/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/log/debug.h"

namespace Engine {
namespace {

// A method goes into the request line as it is: anything but a plain word could inject headers.
constexpr const char* kMethodCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// libcurl's global setup has to come before its other calls; call_once makes clients constructed
// at the same time wait for it.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The status counts only when the transfer itself worked: 404 is then a protocol error and 204 a
// success. Failures to reach, secure or keep the connection are connection errors; the rest, such
// as too many redirects, fall to the default.
HttpOutcome Classify(CURLcode result, long status) {
    switch (result) {
        case CURLE_OK:
            return status >= 400 ? HttpOutcome::ProtocolError : HttpOutcome::Success;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return HttpOutcome::ConnectionError;
        default:
            return HttpOutcome::DataProcessingError;
    }
}

// A bare path (or nothing): what callers send when no host is configured.
bool LacksHost(std::string_view url) {
    return url.empty() || url.front() == '/';
}

// Trims the spaces and the line end around a header line's parts.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, as there is no first character to cut from. Otherwise "
    // text/html\r\n" becomes "text/html".
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// One request in flight, with the buffers libcurl writes to and the header list it reads. It is
// held by unique_ptr so that growing or erasing from transfers_ does not move it under libcurl.
struct CurlHttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string responseBody;
    HttpHeaders responseHeaders;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    // The easy handle must be out of the multi handle by now: Poll and the client's destructor
    // remove it first, and the early returns in Send leave it unadded.
    ~Transfer() {
        curl_slist_free_all(headerList);
        if (easy != nullptr) curl_easy_cleanup(easy);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        // Subtracting cannot wrap, since the body never grows past the limit. With a limit of 100
        // and 90 bytes held, a chunk of 10 fits and one of 11 ends the transfer.
        if (size * count > kMaxResponseBytes - transfer->responseBody.size()) {
            // Returning less than was given ends the transfer with a write error.
            transfer->tooLarge = true;
            return 0;
        }
        transfer->responseBody.append(data, size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        // libcurl does not end the line with a null character, so its length has to come from the
        // arguments.
        const std::string_view line(data, size * count);
        // A status line starts each response; after a redirect only the last response's headers count.
        if (line.starts_with("HTTP/")) {
            transfer->responseHeaders.clear();
            return size * count;
        }
        // Splits at the first colon only, so a value such as a URL keeps its own. Lines without
        // one, like the blank line that ends the headers, are skipped but still reported as
        // consumed, or libcurl would abort.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return size * count;
        // Repeated names stay separate entries in the order received, as Set-Cookie needs.
        transfer->responseHeaders.emplace_back(Trimmed(line.substr(0, colon)),
                                               Trimmed(line.substr(colon + 1)));
        return size * count;
    }
};

CurlHttpClient::CurlHttpClient() {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) Debug::LogError("[Http] curl_multi_init failed; every request will fail");
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& transfer : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
        // The callback is dropped before Finish so that it cannot run while the client is being
        // destroyed; the request still gets its outcome.
        transfer->request->onComplete = nullptr;
        transfer->request->Finish(HttpOutcome::ConnectionError, 0, "the HTTP client shut down", {}, {});
    }
    // Frees the easy handles before the multi handle is cleaned up below, the order libcurl asks
    // for.
    transfers_.clear();
    for (Refusal& refusal : refused_) {
        refusal.request->onComplete = nullptr;
        refusal.request->Finish(HttpOutcome::ConnectionError, 0, "the HTTP client shut down", {}, {});
    }
    if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Ends with the request either in transfers_ or in refused_ for the next Poll. Only a null request
// or one already done is logged and dropped.
void CurlHttpClient::Send(std::shared_ptr<HttpRequest> request) {
    if (request == nullptr) {
        Debug::LogError("[Http] Send was given no request");
        return;
    }
    if (request->IsDone()) {
        Debug::LogErrorf("[Http] {} {} was sent again after it was done", request->method, request->url);
        return;
    }
    if (LacksHost(request->url)) {
        // No host configured: libcurl would call the bare path a malformed URL, but nothing can answer
        // it, so it fails as a connection error.
        refused_.push_back({std::move(request), "no host to connect to (the URL is a bare path)",
                            HttpOutcome::ConnectionError});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    HttpRequest& r = *transfer->request;
    transfer->easy = curl_easy_init();
    if (multi_ == nullptr || transfer->easy == nullptr) {
        refused_.push_back({transfer->request, "libcurl could not start a transfer"});
        return;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that went out over TLS never follows a redirect to plain HTTP, where its body and headers
    // would travel in clear text.
    const bool secure = r.url.starts_with("https://");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for time-outs, which do not mix with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The peer check covers the certificate chain and this one the host name; with only one of
    // them, a certificate that does not belong to the server could pass.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    // NaN, infinity, zero and negative values become 30 seconds. The client's own limit can then
    // only shorten the time.
    double timeout = std::isfinite(r.timeoutSeconds) && r.timeoutSeconds > 0.0 ? r.timeoutSeconds : 30.0;
    if (longestTimeoutSeconds_ > 0.0) timeout = std::min(timeout, longestTimeoutSeconds_);
    // Rounds up because libcurl reads 0 as no time limit: 0.0004 seconds becomes 1 ms, not 0.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000.0)));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    // Returning from here on destroys the transfer and its easy handle, while the refusal keeps
    // its own reference to the request.
    if (r.method.empty() || r.method.find_first_not_of(kMethodCharacters) != std::string::npos) {
        refused_.push_back({transfer->request, "the method '" + r.method + "' is not a plain word"});
        return;
    }
    if (r.method == "HEAD") {
        // Besides sending HEAD, this tells libcurl not to wait for a body that the response's
        // Content-Length may announce.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (!r.body.empty() || r.method == "POST") {
        // The request owns the body and outlives the transfer, so libcurl can read it in place. Setting a
        // body makes libcurl say POST, so any other method is named explicitly.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        // libcurl keeps this pointer without copying. The size set above lets the body hold null
        // bytes, which would otherwise end it early.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
        if (r.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    } else if (r.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Changes only the word in the request line; a DELETE without a body otherwise runs like a
        // GET.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }
    for (const auto& [name, value] : r.headers) {
        // A line break would start a header of its own, and a colon in the name would move the
        // split between name and value. Colons in the value are fine.
        if (name.find_first_of(":\r\n") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos) {
            refused_.push_back(
                {transfer->request, "a request header holds a line break or a colon in its name"});
            return;
        }
        // "Name;" is libcurl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // The append copies the line, so the local string may go.
        transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    }
    // Only the pointer is kept, so the list has to live as long as the transfer, which frees it.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    const CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    if (added != CURLM_OK) {
        refused_.push_back({transfer->request, curl_multi_strerror(added)});
        return;
    }
    // Reached only after a successful add, so transfers_ holds just the handles that the multi
    // handle knows; the destructor's removal relies on that.
    transfers_.push_back(std::move(transfer));
}

// Works in two phases: collect what is done, then finish it. Callbacks thus find transfers_ and
// refused_ ready to take new requests, which wait for the next Poll.
void CurlHttpClient::Poll(const PollTick& /*tick*/) {
    // Completed after the walk: a callback may send more requests.
    std::vector<std::unique_ptr<Transfer>> finished;
    std::vector<CURLcode> results;
    if (multi_ != nullptr && !transfers_.empty()) {
        auto* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        // Does what can be done without waiting, then returns; transfers still under way carry on
        // in the next Poll.
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Copied out first because removing the handle makes the message invalid.
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, easy);
            const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                         [easy](const auto& transfer) { return transfer->easy == easy; });
            if (it == transfers_.end()) continue;
            // finished and results grow together, so the same index names a transfer and its
            // result.
            finished.push_back(std::move(*it));
            transfers_.erase(it);
            results.push_back(result);
        }
    }
    auto refused = std::move(refused_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before callbacks
    // can add to it.
    refused_.clear();
    for (size_t i = 0; i < finished.size(); ++i)
        Complete(*finished[i], results[i]);
    for (Refusal& refusal : refused) {
        Debug::LogErrorf("[Http] {} {} refused: {}", refusal.request->method, refusal.request->url,
                         refusal.reason);
        refusal.request->Finish(refusal.outcome, 0, refusal.reason, {}, {});
    }
}

// The easy handle has left the multi handle but still exists, so its details can be read. The
// status stays 0 if no response arrived.
void CurlHttpClient::Complete(Transfer& transfer, int code) {
    const auto result = static_cast<CURLcode>(code);
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    long connects = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_NUM_CONNECTS, &connects);
    // Counts new connections only: a transfer that reused an open one adds 0.
    connectionsOpened_ += connects;
    // Comes before Classify, since libcurl reports only a write error here. The partial body is
    // dropped; the status and headers are passed on.
    if (transfer.tooLarge) {
        transfer.request->Finish(HttpOutcome::DataProcessingError, status,
                                 "the answer is larger than " + std::to_string(kMaxResponseBytes) + " bytes",
                                 {}, std::move(transfer.responseHeaders));
        return;
    }
    const HttpOutcome outcome = Classify(result, status);
    std::string error;
    if (result != CURLE_OK) {
        // libcurl does not fill the buffer for each error; its general text for the code stands in
        // when the buffer is empty.
        error = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
    } else if (outcome == HttpOutcome::ProtocolError) {
        error = "HTTP status " + std::to_string(status);
    }
    // A protocol error keeps its body and headers too, so the caller can read what the server said
    // about a 404.
    transfer.request->Finish(outcome, status, std::move(error), std::move(transfer.responseBody),
                             std::move(transfer.responseHeaders));
}

}  // namespace Engine
