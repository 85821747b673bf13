#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/answer.h"
#include "backend/field_cipher.h"

namespace Backend {

// A request body whose values are enciphered fields: a JSON object with exactly the expected keys in the
// expected order (then, optionally, the trailing ones in theirs), every value a text that deciphers.
// Open returns the plain texts, or the refusal: 400 "BAD_REQUEST" (not a JSON object), "BAD_FIELDS" (a key
// missing, extra, repeated or out of order, or a value that is not a text) or "FIELD_NOT_DECRYPTED".
class SealedBody {
public:
    static std::optional<SealedBody> Open(const std::string& body, const std::vector<std::string>& keys,
                                          const std::vector<std::string>& optionalTrailingKeys,
                                          const FieldCipher& cipher, Answer& refusal);

    // The plain text of a key; empty for an optional key that was not sent.
    const std::string& Plain(const std::string& key) const;
    bool Has(const std::string& key) const;

private:
    std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace Backend
