/*
 * Serves fuzz inputs against an in-process backend and keeps its state usable from one input to
 * the next. ServeInput first readies the clock, script and session, then takes the blocks in
 * order, and each answer may change the placeholders that the next block is filled with. All
 * blocks of an input share one State, so a later request sees what earlier ones stored. Failures
 * in a route are recognised through the handler's log callback, because the handler turns the
 * exception into an ordinary answer.
 */
#include "support/stand_in_harness.h"

#include <httplib.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backend/auth_routes.h"
#include "backend/field_key.h"
#include "backend/game_routes.h"
#include "backend/legacy_login_routes.h"
#include "backend/level_run_routes.h"
#include "backend/private_files.h"
#include "backend/progress_routes.h"
#include "backend/progress_store.h"
#include "backend/request_handler.h"
#include "backend/request_script.h"
#include "backend/server_settings.h"
#include "backend/settable_clock.h"
#include "backend/shop_routes.h"
#include "backend/store.h"
#include "backend/upgrade_routes.h"

namespace Fuzz {
namespace {

// 2026-01-01 00:00 UTC: a fixed moment, so expiries and run times answer alike on every run.
constexpr std::chrono::system_clock::time_point kInputStart{std::chrono::seconds(1767225600)};
// The 64-bit operand matters: the product, 31,536,000,000, does not fit a 32-bit int.
constexpr std::int64_t kSessionMs = std::int64_t{365} * 24 * 3600 * 1000;
// Caps one wait at a day. With at most eight blocks an input moves the clock eight days at most,
// so the 365-day session cannot expire midway.
constexpr std::int64_t kMaxWaitMs = std::int64_t{24} * 3600 * 1000;

std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrun-fuzz-stand-in-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern, which is why the string is not
    // const.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

// Members are built in declaration order, whatever the initializer list says. The key comes before
// the cipher made from it, and everything handed to state and handler is declared above them; keep
// that order when adding fields.
struct StandInHarness::State {
    explicit State(const std::filesystem::path& folder)
        : fieldKey((Backend::PrivateFiles::MakeFolder(folder), Backend::FieldKey::LoadOrCreate(folder))),
          store(folder),
          cipher(fieldKey.Hex()),
          progress(folder),
          state{store, clock, settings, progress, cipher, catalog},
          handler(
              routes, script, settings, [this](const std::string& line) { OnLog(line); }, stopping) {
        Backend::AuthRoutes::Register(routes, state);
        Backend::GameRoutes::Register(routes, state);
        Backend::LegacyLoginRoutes::Register(routes, state);
        Backend::ProgressRoutes::Register(routes, state);
        Backend::LevelRunRoutes::Register(routes, state);
        Backend::UpgradeRoutes::Register(routes, state);
        Backend::ShopRoutes::Register(routes, state);
        clock.SetNow(kInputStart);
        accountId = store.SeedAccount("player", 1234, 500);
        store.SeedCode("PLAY-1234", "player");
    }

    // The handler logs a route's exception as "error: METHOD PATH: what" and answers 500.
    void OnLog(const std::string& line) {
        // rfind with position 0 is a starts-with test, so only an error line for the request being
        // served is kept.
        if (line.rfind(errorPrefix, 0) == 0) routeError = line;
    }

    Backend::FieldKey fieldKey;
    Backend::Store store;
    Backend::FieldCipher cipher;
    Backend::ProgressStore progress;
    Backend::SettableClock clock;
    Backend::ServerSettings settings;
    Backend::ShopCatalog catalog;
    Backend::BackendState state;
    Backend::RouteTable routes;
    Backend::RequestScript script;
    std::atomic<bool> stopping{false};
    Backend::RequestHandler handler;
    std::string accountId;
    std::string errorPrefix;
    std::string routeError;
};

StandInHarness::StandInHarness() {
    Reset();
}

StandInHarness::~StandInHarness() {
    state_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void StandInHarness::Reset() {
    // The state goes before its folder is deleted, so nothing in it still uses the files.
    state_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    folder_ = MakeFolder();
    state_ = std::make_unique<State>(folder_);
    // The empty tokens make RefreshSession issue a session from the new store.
    placeholders_ = {state_->accountId, "", "", "", state_->fieldKey.Hex()};
    RefreshSession();
}

void StandInHarness::RefreshSession() {
    const std::int64_t now = state_->clock.NowMilliseconds();
    const auto valid = [&](const std::string& token, Backend::TokenKind kind) {
        return !token.empty() && state_->store.Check(token, kind, now).state == Backend::TokenState::Valid;
    };
    // Both tokens must still be valid; if either fails, the pair is replaced together.
    if (valid(placeholders_.access, Backend::TokenKind::Access) &&
        valid(placeholders_.refresh, Backend::TokenKind::Refresh))
        return;
    const Backend::SessionTokens tokens =
        state_->store.IssueSession(state_->accountId, now + kSessionMs, now + kSessionMs);
    placeholders_.access = tokens.accessToken;
    placeholders_.refresh = tokens.refreshToken;
}

void StandInHarness::BeginInput() {
    if (++inputs_ % kInputsPerState == 0) Reset();
    // The clock is set back before RefreshSession, which judges the tokens by the current time.
    state_->clock.SetNow(kInputStart);
    state_->script.ClearRequests();
    placeholders_.run.clear();
    RefreshSession();
}

ServedAnswer StandInHarness::Serve(const RequestText& text, bool& failed, std::string& detail) {
    failed = false;
    if (text.wait) {
        state_->clock.Advance(std::chrono::milliseconds(std::min(text.waitMs, kMaxWaitMs)));
        return {};
    }
    httplib::Request request;
    request.method = text.method;
    request.target = text.target;
    const size_t question = text.target.find('?');
    // Without a question mark substr takes the whole target. "/a%20b?x=1" gives the path "/a b"
    // and the parameter x=1.
    request.path = httplib::detail::decode_url(text.target.substr(0, question), false);
    if (question != std::string::npos)
        httplib::detail::parse_query_text(text.target.substr(question + 1), request.params);
    for (const auto& [name, value] : text.headers)
        request.headers.emplace(name, value);
    request.body = text.body;

    httplib::Response response;
    // Must match the start of the handler's log line, and has to be set before Handle runs because
    // OnLog compares against it.
    state_->errorPrefix = "error: " + request.method + " " + request.path + ": ";
    state_->routeError.clear();
    state_->handler.Handle(request, response);
    if (!state_->routeError.empty() && response.status == 500) {
        failed = true;
        detail = state_->routeError;
    }
    return {response.status, response.body};
}

void StandInHarness::NoteRun(const ServedAnswer& answer) {
    // Parsing with exceptions off gives a discarded value for bad JSON or the empty body of a
    // wait, and the run id noted earlier stays.
    const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    if (!body.is_object()) return;
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object()) return;
    const auto run = data->find("runId");
    if (run != data->end() && run->is_string()) placeholders_.run = run->get<std::string>();
}

std::vector<ServedAnswer> StandInHarness::ServeInput(std::string_view input) {
    BeginInput();
    std::vector<ServedAnswer> answers;
    for (const std::string_view block : RequestTexts::Split(input)) {
        RequestText request;
        // Blocks are read only when their turn comes, so [[run]] can hold the id from the answer
        // just before.
        if (!RequestTexts::Read(block, placeholders_, request)) {
            // The empty answer, with status 0, keeps answers lined up with blocks.
            answers.emplace_back();
            continue;
        }
        bool failed = false;
        std::string detail;
        answers.push_back(Serve(request, failed, detail));
        if (failed) {
            std::fprintf(stderr, "the stand-in's route threw: %s\n", detail.c_str());
            std::abort();
        }
        NoteRun(answers.back());
    }
    return answers;
}

}  // namespace Fuzz
