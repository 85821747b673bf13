/*
 * Opens a JSON body whose fields are enciphered one by one and keeps their plain texts by name.
 * Open checks the shape, then the names and their order, then deciphers each value; the first
 * failure fills the refusal and returns nullopt, so a partly opened body is never handed out.
 */
#include "backend/sealed_body.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& key : keys)
        text += (text.empty() ? "" : ", ") + key;
    return text;
}

// With keys a, b and trailing c, d, the list a, b, d passes because c is skipped. The list a, b,
// d, c fails, since the search for c starts after d. Unknown and repeated names fail the same way.
bool InOrder(const std::vector<std::string>& sent, const std::vector<std::string>& keys,
             const std::vector<std::string>& trailing) {
    // The size is compared first because std::equal reads as many names from sent as there are
    // keys.
    if (sent.size() < keys.size() || !std::equal(keys.begin(), keys.end(), sent.begin())) return false;
    std::size_t next = 0;  // trailing keys may be left out, but keep their order
    for (std::size_t i = keys.size(); i < sent.size(); ++i) {
        while (next < trailing.size() && trailing[next] != sent[i])
            ++next;
        if (next == trailing.size()) return false;
        ++next;
    }
    return true;
}

}  // namespace

std::optional<SealedBody> SealedBody::Open(const std::string& body, const std::vector<std::string>& keys,
                                           const std::vector<std::string>& optionalTrailingKeys,
                                           const FieldCipher& cipher, Answer& refusal) {
    // The names are read from the body text because nlohmann::json sorts its members and loses the
    // order sent.
    const auto sent = JsonBody::KeysAsSent(body);
    if (!sent) {
        refusal = Answer::Error(400, "BAD_REQUEST", "The body must be a JSON object");
        return std::nullopt;
    }
    const std::string expected =
        "the fields must be " + Joined(keys) +
        (optionalTrailingKeys.empty() ? "" : ", then optionally " + Joined(optionalTrailingKeys)) +
        ", in this order";
    if (!InOrder(*sent, keys, optionalTrailingKeys)) {
        refusal = Answer::Error(400, "BAD_FIELDS", "Fields sent: " + Joined(*sent) + "; " + expected);
        return std::nullopt;
    }
    const nlohmann::json object = nlohmann::json::parse(body);
    SealedBody opened;
    for (const auto& key : *sent) {
        // Indexing a const object needs the key to exist; these names come from the same body.
        const auto& value = object[key];
        if (!value.is_string()) {
            refusal = Answer::Error(400, "BAD_FIELDS", key + " must be an enciphered text");
            return std::nullopt;
        }
        auto plain = cipher.Decrypt(value.get<std::string>());
        if (!plain) {
            refusal =
                Answer::Error(400, "FIELD_NOT_DECRYPTED", key + " does not decipher with the field key");
            return std::nullopt;
        }
        opened.fields.emplace_back(key, std::move(*plain));
    }
    return opened;
}

// An unknown key gives a reference to a static empty text, so the result is valid either way. Has
// tells a field left out from one that is empty.
const std::string& SealedBody::Plain(const std::string& key) const {
    static const std::string none;
    for (const auto& [name, plain] : fields) {
        if (name == key) return plain;
    }
    return none;
}

bool SealedBody::Has(const std::string& key) const {
    for (const auto& field : fields) {
        if (field.first == key) return true;
    }
    return false;
}

}  // namespace Backend
