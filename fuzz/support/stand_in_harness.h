// The stand-in backend without its network: the same state, routes and request handler the server runs,
// in a temporary folder, with one seeded player (player / 1234, 500 tokens, login code PLAY-1234) and a
// live session for the placeholders of RequestTexts. Requests go straight to the handler, built as
// cpp-httplib builds them from the wire (the path percent-decoded, the query split into parameters).
//
// The clock stands at one moment at the start of every input, so an input answers alike each time; the
// session is issued again when an earlier input used or revoked it, and the whole state starts afresh
// every kInputsPerState inputs, so the database cannot grow without bound over a long run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/request_text.h"

namespace Fuzz {

struct ServedAnswer {
    int status = 0;
    std::string body;
};

class StandInHarness {
public:
    static constexpr int kInputsPerState = 20000;

    StandInHarness();
    ~StandInHarness();
    StandInHarness(const StandInHarness&) = delete;
    StandInHarness& operator=(const StandInHarness&) = delete;

    // Parses and serves a whole input, one answer per block (an empty one for a block that is no
    // request). A route that threw (the handler's 500 "INTERNAL_ERROR") is a fault of the server's
    // reading: the detail is printed and the process aborts, for libFuzzer to keep the input.
    std::vector<ServedAnswer> ServeInput(std::string_view input);

private:
    struct State;

    // Readies the clock and the session for the next input.
    void BeginInput();
    // The handler's answer; `failed` when a route threw, with the detail.
    ServedAnswer Serve(const RequestText& request, bool& failed, std::string& detail);

    void Reset();
    void RefreshSession();
    // Keeps the run id of an answer that opened a run, for [[run]].
    void NoteRun(const ServedAnswer& answer);

    std::filesystem::path folder_;
    std::unique_ptr<State> state_;
    Placeholders placeholders_;
    int inputs_ = 0;
};

}  // namespace Fuzz
