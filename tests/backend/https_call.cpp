/*
 * Sends requests over one curl handle that lives as long as the object, so a later call can use a
 * connection left open by an earlier one. Post and Get both go through Perform, which sets the
 * options anew and gathers the outcome in an HttpsAnswer.
 */
#include "backend/https_call.h"

namespace Backend {
namespace {

// libcurl may hand over a body in several pieces, so they are appended. Returning a smaller number
// than was given would make it abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

}  // namespace

HttpsCall::HttpsCall(std::filesystem::path caFile) : caFile(std::move(caFile)), easy(curl_easy_init()) {}

HttpsCall::~HttpsCall() {
    curl_easy_cleanup(easy);
}

std::vector<std::string> HttpsCall::ApiHeaders() {
    return {"Content-Type: application/json", "X-Device-Id: 0123456789abcdef0123456789ABCDEF",
            "X-Client-Version: 0.1.0"};
}

std::vector<std::string> HttpsCall::ApiHeadersWithBearer(const std::string& accessToken) {
    auto headers = ApiHeaders();
    headers.push_back("Authorization: Bearer " + accessToken);
    return headers;
}

HttpsAnswer HttpsCall::Post(const std::string& url, const std::string& body,
                            std::vector<std::string> headers) {
    return Perform(url, &body, headers);
}

HttpsAnswer HttpsCall::Get(const std::string& url, std::vector<std::string> headers) {
    return Perform(url, nullptr, headers);
}

long HttpsCall::LastConnectCount() const {
    long count = -1;
    curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &count);
    return count;
}

HttpsAnswer HttpsCall::Perform(const std::string& url, const std::string* body,
                               const std::vector<std::string>& headers) {
    HttpsAnswer answer;
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* headerList = nullptr;
    for (const auto& header : headers)
        headerList = curl_slist_append(headerList, header.c_str());
    curl_slist* resolveList = nullptr;
    for (const auto& entry : Resolve)
        resolveList = curl_slist_append(resolveList, entry.c_str());
    // Drops the options of the previous call, such as its POST body, but keeps open connections,
    // which is what lets LastConnectCount give 0.
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    curl_easy_setopt(easy, CURLOPT_RESOLVE, resolveList);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer.body);
    // Null leaves curl's default, a GET; an empty body is still a POST, of length 0.
    if (body != nullptr) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    answer.curlCode = curl_easy_perform(easy);
    // Stays 0 when no response arrived, as after a refused certificate.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
    answer.error = error;
    // curl holds pointers to the lists, not copies, so the handle lets go of them before they are
    // freed.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(easy, CURLOPT_RESOLVE, nullptr);
    curl_slist_free_all(headerList);
    curl_slist_free_all(resolveList);
    return answer;
}

}  // namespace Backend
