// The stand-in fuzz target's input: a few HTTP requests as text, each block
//
//     METHOD TARGET              (or "WAIT MILLISECONDS", which moves the server's clock on)
//     Name: value                (headers, up to the first empty line)
//
//     body                       (the rest of the block, byte for byte)
//
// and blocks apart by a line holding "%%". Before a block is read, [[account]], [[access]] and
// [[refresh]] become the seeded player's id and a live session's tokens, [[run]] the run id of the last
// run an earlier block of the input opened, and [[seal:TEXT]] becomes TEXT enciphered with the server's
// field key, so an input can reach the calls behind the checks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fuzz {

struct RequestText {
    bool wait = false;
    std::int64_t waitMs = 0;
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct Placeholders {
    std::string account;
    std::string access;
    std::string refresh;
    std::string run;
    std::string fieldKeyHex;
};

class RequestTexts {
public:
    static constexpr std::string_view kSeparator = "\n%%\n";
    static constexpr size_t kMaxRequests = 8;

    // The input's blocks, at most kMaxRequests.
    static std::vector<std::string_view> Split(std::string_view input);
    // The block with its placeholders filled in; false when it has no request line.
    static bool Read(std::string_view block, const Placeholders& placeholders, RequestText& request);
    // The text of one block, as Parse reads it back.
    static std::string Write(const RequestText& request);

private:
    static std::string Substitute(std::string_view block, const Placeholders& placeholders);
};

}  // namespace Fuzz
