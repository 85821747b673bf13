#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Backend {

// A route's normal answer: the status and the JSON body, whose keys keep the order they were added in.
struct Answer {
    int status = 200;
    nlohmann::ordered_json body = nlohmann::ordered_json::object();

    // `{code, message}`, the error body of the /api calls.
    static Answer Error(int status, const std::string& code, const std::string& message);
    // `{success: false, code, message}`, a refusal of a call whose answers carry `success`.
    static Answer Refusal(int status, const std::string& code, const std::string& message);

    // The body as sent, compact. Refusals quote what the client sent (a path, a product key), and bytes
    // of it that are not UTF-8 are replaced: a strict dump would throw and turn the refusal into a 500.
    std::string BodyText() const;
};

// Reading a JSON request body: an object, or none for anything else (empty, not JSON, an array).
class JsonBody {
public:
    static std::optional<nlohmann::json> Object(const std::string& body);
    // The member as text; none when it is missing or not a string.
    static std::optional<std::string> Text(const nlohmann::json& object, const char* key);
    // The top-level keys of an object body in the order sent, repeats included (a parsed object keeps
    // one of them); none for anything but an object.
    static std::optional<std::vector<std::string>> KeysAsSent(const std::string& body);
};

}  // namespace Backend
