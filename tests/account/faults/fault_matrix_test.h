// The account client against the stand-in backend when one call goes wrong: the same eight faults for
// every call (no answer in time, a connection cut, 5xx, 429, 426, a body that is not JSON, a body without
// its keys, a megabyte of body). The game's own links between the login, the progress sync, the level runs
// and the shop are installed, so a fault travels as far as it would in the game. A test states the text
// the player or the log sees and what must still be held afterwards. Time-outs are cut to a fraction of a
// second for the case that needs one; every wait is bounded by wall time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "account/faults/faults.h"
#include "account/flow/account_links.h"
#include "account/progress/save_data_on_network.h"
#include "account/stand_in_account_test.h"
#include "framework/currency/currency_controller.h"

namespace AccountTest {

class FaultMatrixTest : public StandInAccountTest {
protected:
    static constexpr std::size_t kLongestLogLine = 4096;

    void SetUp() override {
        StandInAccountTest::SetUp();
        Virelo::AccountLinks::Install();
    }

    // The fault on every request of that method and path from now on.
    void Inject(Fault fault, const std::string& method, const std::string& path) {
        server->AddRule(RuleFor(fault, method, path));
    }

    // The player seeded on the server as given, logged in with the game's own links: the load has
    // applied the server's progress and saves are allowed.
    void LogInReady(Backend::ProgressRecord record) {
        record.accountId = playerId;
        server->SeedProgress(record);
        manager->Login(userName, kSecretKey);
        ASSERT_TRUE(PumpUntil([] { return Virelo::SaveDataOnNetwork::IsReady() && Quiet(); }))
            << ::testing::PrintToString(log().Lines(Engine::LogLevel::Warning));
    }

    static bool Quiet() { return Engine::PlatformServices::Http().InFlightCount() == 0; }

    // Waits until the condition holds and no request is in flight.
    bool Settle(const std::function<bool()>& done) {
        return PumpUntil([&] { return done() && Quiet(); });
    }

    // Everything the player or the log was told: the account events, the extra words a test adds, and
    // every log line (toasts included).
    std::vector<std::string> Seen() const {
        std::vector<std::string> seen = events;
        seen.insert(seen.end(), told.begin(), told.end());
        for (const Engine::LogRecord& record : testLog().Records())
            seen.push_back(record.text);
        return seen;
    }

    bool WasSeen(const std::string& text) const {
        const std::vector<std::string> seen = Seen();
        return std::any_of(seen.begin(), seen.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    void ExpectSeen(const std::string& text) const {
        EXPECT_TRUE(WasSeen(text)) << "not seen: " << text << "\nseen:\n" << ::testing::PrintToString(Seen());
    }

    // A megabyte of answer never reaches a log line whole.
    void ExpectLogLinesBounded() const {
        for (const Engine::LogRecord& record : testLog().Records())
            EXPECT_LT(record.text.size(), kLongestLogLine) << record.text.substr(0, 200);
    }

    // Every attempt of one call carried the same, non-empty Idempotency-Key.
    void ExpectOneIdempotencyKey(const std::string& path) const {
        const std::vector<Backend::RecordedRequest> sent = server->RequestsTo(path);
        ASSERT_FALSE(sent.empty());
        const std::string key = sent.front().Header("Idempotency-Key");
        EXPECT_EQ(key.size(), 36u);
        for (const Backend::RecordedRequest& request : sent)
            EXPECT_EQ(request.Header("Idempotency-Key"), key);
    }

    static int Money() { return Virelo::CurrencyController::GetAmount(Virelo::CurrencyType::Money); }
    static int RewardPoints() {
        return Virelo::CurrencyController::GetAmount(Virelo::CurrencyType::RewardPoints);
    }

    std::vector<std::string> told;

private:
    const Engine::LogCapture& testLog() const { return const_cast<FaultMatrixTest*>(this)->log(); }
};

// A call's table runs as one parameterised fixture per call, over FaultMatrixTest or a fixture built on it.
template <typename Fixture = FaultMatrixTest>
class FaultMatrixCaseOf : public Fixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        if (fault() == Fault::TimeOut)
            Engine::PlatformServices::UseRealHttpInFakes(StandInAccountTest::server->CaFile(),
                                                         kCutTimeoutSeconds);
    }
    Fault fault() const { return this->GetParam().fault; }
    void ExpectTheRowsText() const { this->ExpectSeen(this->GetParam().seen); }
};

using FaultMatrixCase = FaultMatrixCaseOf<>;

}  // namespace AccountTest
