/*
 * Checks the scripted HTTP client that other tests rely on. Answers are scripted per method and
 * URL, requests are sent through PlatformServices, and stepping the test world lets frames and
 * engine time pass until they finish. Nothing goes over a network or waits for real time, so the
 * frame on which an answer lands is exact.
 */
#include "engine/platform/fake_http_client.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/platform_services.h"
#include "support/test_world.h"

namespace Engine {
namespace {

class FakeHttpClientTest : public EngineTest::WorldTest {
protected:
    FakeHttpClient& fake() { return *tw().platform().http; }

    // Sends by the route game code takes, while fake() reaches the same client for scripting and
    // inspection.
    std::shared_ptr<HttpRequest> Send(const std::string& method, const std::string& url,
                                      double timeout = 30.0) {
        auto request = std::make_shared<HttpRequest>(method, url);
        request->timeoutSeconds = timeout;
        PlatformServices::Http().Send(request);
        return request;
    }
};

TEST_F(FakeHttpClientTest, AnswerLandsOnTheScriptedFrameWithItsStatusBodyAndHeaders) {
    // With a delay of 0 the answer lands on the first frame after sending; with 3 it is still open
    // after three frames and lands on the fourth. Even an immediate answer never arrives inside
    // Send, which leaves time to set onComplete.
    for (const int delay : {0, 3}) {
        SCOPED_TRACE(delay);
        // Drops the answer of the previous round, which would otherwise still be in line for the
        // same URL.
        fake().ClearScript();
        fake().Script("GET", "https://api.test/profile",
                      {.status = 201, .body = "{}", .headers = {{"ETag", "v7"}}, .delayFrames = delay});
        int completions = 0;
        auto request = Send("GET", "https://api.test/profile");
        request->onComplete = [&completions](const HttpRequest&) { ++completions; };

        Step(delay);
        EXPECT_FALSE(request->IsDone());
        Step();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Outcome(), HttpOutcome::Success);
        EXPECT_EQ(request->Status(), 201);
        EXPECT_EQ(request->ResponseBody(), "{}");
        EXPECT_EQ(request->ResponseHeader("etag"), "v7");
        // Two more frames show that the callback does not run again.
        Step(2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(FakeHttpClientTest, RecordsEveryRequestSent) {
    fake().Script("POST", "https://api.test/score", {});
    auto request = std::make_shared<HttpRequest>("POST", "https://api.test/score");
    request->headers = {{"Content-Type", "application/json"}};
    request->body = R"({"score":12})";
    PlatformServices::Http().Send(request);
    // A request without a script is recorded as well, and no frame has to pass: the record is made
    // on sending.
    Send("GET", "https://api.test/unscripted");

    ASSERT_EQ(fake().Requests().size(), 2u);
    EXPECT_EQ(fake().Requests()[0].method, "POST");
    EXPECT_EQ(fake().Requests()[0].url, "https://api.test/score");
    EXPECT_EQ(fake().Requests()[0].headers, request->headers);
    EXPECT_EQ(fake().Requests()[0].body, request->body);
    EXPECT_EQ(fake().Requests()[1].url, "https://api.test/unscripted");
}

TEST_F(FakeHttpClientTest, OutcomesFollowTheStatusOrTheScriptedFailure) {
    struct Case {
        const char* name;
        FakeHttpAnswer answer;
        bool scripted;
        HttpOutcome outcome;
        long status;
    };
    // Without a scripted outcome the status decides: 304 still succeeds, while 404 and 503 are
    // protocol errors. A scripted outcome wins over the status, and a connection error also resets
    // it to 0, as no answer was received.
    const Case cases[] = {
        {"redirect status", {.status = 304}, true, HttpOutcome::Success, 304},
        {"not found", {.status = 404}, true, HttpOutcome::ProtocolError, 404},
        {"server error", {.status = 503}, true, HttpOutcome::ProtocolError, 503},
        {"bad body",
         {.status = 200, .outcome = HttpOutcome::DataProcessingError},
         true,
         HttpOutcome::DataProcessingError,
         200},
        {"refused",
         {.status = 200, .outcome = HttpOutcome::ConnectionError},
         true,
         HttpOutcome::ConnectionError,
         0},
        {"nothing scripted", {}, false, HttpOutcome::ConnectionError, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake().ClearScript();
        if (c.scripted) fake().Script("GET", "https://api.test/x", c.answer);
        auto request = Send("GET", "https://api.test/x");
        Step();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Outcome(), c.outcome);
        EXPECT_EQ(request->Status(), c.status);
        EXPECT_EQ(request->Outcome() == HttpOutcome::Success, request->Error().empty());
    }
}

TEST_F(FakeHttpClientTest, TimesOutOnTheEngineClock) {
    // No answer, and an answer slower than the time-out, both end as connection errors at the time-out.
    fake().Script("GET", "https://api.test/silent", {.noAnswer = true});
    fake().Script("GET", "https://api.test/slow", {.delaySeconds = 5.0});
    auto silent = Send("GET", "https://api.test/silent", 0.5);
    auto slow = Send("GET", "https://api.test/slow", 0.5);

    // 0.45 seconds is just short of the 0.5 second limit and the next 0.1 takes the total to 0.55,
    // so the time-out has to fall between the two checks.
    StepSeconds(0.45);
    EXPECT_FALSE(silent->IsDone());
    EXPECT_FALSE(slow->IsDone());
    StepSeconds(0.1);
    for (const auto& request : {silent, slow}) {
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Outcome(), HttpOutcome::ConnectionError);
        EXPECT_EQ(request->Status(), 0);
        EXPECT_NE(request->Error().find("timed out"), std::string::npos);
    }
}

TEST_F(FakeHttpClientTest, DelayInSecondsAndAnswersInOrderThenTheLastRepeats) {
    fake().Script("GET", "https://api.test/n", {.status = 503});
    fake().Script("GET", "https://api.test/n", {.status = 200, .body = "ok", .delaySeconds = 1.0});
    auto first = Send("GET", "https://api.test/n");
    Step();
    EXPECT_EQ(first->Status(), 503);

    auto second = Send("GET", "https://api.test/n");
    StepSeconds(0.9);
    EXPECT_FALSE(second->IsDone());
    StepSeconds(0.2);
    EXPECT_EQ(second->Status(), 200);

    auto third = Send("GET", "https://api.test/n");
    StepSeconds(1.1);
    EXPECT_EQ(third->ResponseBody(), "ok");
}

TEST_F(FakeHttpClientTest, ARequestWhoseCallerLetGoStillCompletes) {
    fake().Script("GET", "https://api.test/x", {.delayFrames = 2});
    bool completed = false;
    {
        // The only handle the test holds ends with this scope, so the client must keep the request
        // until its answer lands on the third frame.
        auto request = Send("GET", "https://api.test/x");
        request->onComplete = [&completed](const HttpRequest& r) { completed = r.Succeeded(); };
    }
    Step(3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(fake().InFlightCount(), 0u);
}

TEST_F(FakeHttpClientTest, ReplacingThePlatformEndsRequestsInFlightWithoutCallbacks) {
    fake().Script("GET", "https://api.test/x", {.noAnswer = true});
    bool called = false;
    auto request = Send("GET", "https://api.test/x");
    request->onComplete = [&called](const HttpRequest&) { called = true; };
    // Puts new fakes in place of the client that still has the request open. The old one ends it
    // as a connection error without a callback, matching what the real client does when it is
    // destroyed.
    PlatformServices::InstallFakes();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Outcome(), HttpOutcome::ConnectionError);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Engine
