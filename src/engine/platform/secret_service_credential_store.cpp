// libsecret's varargs API takes the attribute list as ("key", value, NULL). GErrors are turned into
// reasons and freed; libsecret keeps secret bytes in its own non-swappable memory until released.
#include "engine/platform/secret_service_credential_store.h"

#include <libsecret/secret.h>

#include <fmt/format.h>

#include "engine/log/debug.h"

namespace Engine {
namespace {

// The static gives libsecret one schema at a stable address for the whole process. The attribute
// list ends at the entry with a null name, and the trailing zero and nulls fill the structure's
// reserved fields.
const SecretSchema* Schema() {
    static const SecretSchema schema = {
        SecretServiceCredentialStore::kSchemaName,
        SECRET_SCHEMA_NONE,
        {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// Takes ownership of the error.
std::string Reason(const char* what, GError* error) {
    // The message belongs to the error, so it has to be copied into the string before the error is
    // freed.
    std::string reason = fmt::format("Secret Service {} failed: {}", what,
                                     error != nullptr ? error->message : "no reason given");
    if (error != nullptr) g_error_free(error);
    return reason;
}

// Checks in turn that the service answers, that a default collection exists and that it is
// unlocked, and returns the first obstacle as the reason.
PlatformResult Probe() {
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &error);
    if (service == nullptr) return PlatformResult::Failure(Reason("connection", error));
    SecretCollection* collection = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                    SECRET_COLLECTION_NONE, nullptr, &error);
    // Released before the result is examined, so no return below has to do it.
    g_object_unref(service);
    // A null collection has two meanings: with an error the lookup failed, without one no default
    // keyring is set up.
    if (collection == nullptr) {
        if (error != nullptr) return PlatformResult::Failure(Reason("lookup of the default keyring", error));
        return PlatformResult::Failure("the Secret Service has no default keyring");
    }
    // The flag is read into a local because the collection is released before the answer is used.
    const bool locked = secret_collection_get_locked(collection) != FALSE;
    g_object_unref(collection);
    if (locked) return PlatformResult::Failure("the default keyring is locked");
    return PlatformResult::Success();
}

PlatformResult CheckKey(const std::string& key) {
    if (key.empty()) return PlatformResult::Failure("credential key is empty");
    return PlatformResult::Success();
}

}  // namespace

// Initialising a function-local static is thread-safe, so simultaneous first callers share one
// probe. A keyring unlocked later is not noticed until the process restarts.
PlatformResult SecretServiceCredentialStore::ProbeOnce() {
    static const PlatformResult answer = Probe();
    return answer;
}

PlatformResult SecretServiceCredentialStore::Store(const std::string& key, const std::string& secret) {
    PlatformResult valid = CheckKey(key);
    if (!valid) return valid;
    // With an explicit length, a zero byte also fails this check, so a secret containing one is
    // labelled as binary even if the rest is plain text.
    const bool text = g_utf8_validate(secret.data(), static_cast<gssize>(secret.size()), nullptr) != FALSE;
    SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()),
                                          text ? "text/plain" : "application/octet-stream");
    const std::string label = fmt::format("Kestrun: {}", key);
    GError* error = nullptr;
    // Storing under a key that already exists in the collection updates that item instead of
    // adding a second one.
    const gboolean stored =
        secret_password_store_binary_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr,
                                          &error, "key", key.c_str(), nullptr);
    secret_value_unref(value);
    if (stored == FALSE) return PlatformResult::Failure(Reason("store", error));
    return PlatformResult::Success();
}

// An empty key, a missing entry and a failed lookup all give nullopt; only the failed lookup logs
// a warning.
std::optional<std::string> SecretServiceCredentialStore::Load(const std::string& key) {
    if (!CheckKey(key)) return std::nullopt;
    GError* error = nullptr;
    SecretValue* value =
        secret_password_lookup_binary_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
    if (value == nullptr) {
        if (error != nullptr) Debug::LogWarningf("[Credentials] {}", Reason("lookup", error));
        return std::nullopt;
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // The bytes belong to the SecretValue, so they are copied before the unref. Passing the length
    // keeps embedded zero bytes.
    std::string secret(bytes, length);
    secret_value_unref(value);
    return secret;
}

PlatformResult SecretServiceCredentialStore::Delete(const std::string& key) {
    PlatformResult valid = CheckKey(key);
    if (!valid) return valid;
    GError* error = nullptr;
    // FALSE without an error just means nothing matched, which is what the caller wants.
    secret_password_clear_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
    // Success is judged by the error alone, so deleting an absent key succeeds.
    if (error != nullptr) return PlatformResult::Failure(Reason("delete", error));
    return PlatformResult::Success();
}

std::string SecretServiceCredentialStore::Describe() {
    return fmt::format("Secret Service keyring (schema {})", kSchemaName);
}

}  // namespace Engine
