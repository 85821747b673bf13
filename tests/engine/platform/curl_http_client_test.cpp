// The desktop client against a server on loopback, started by each test on an ephemeral port: plain HTTP,
// and HTTPS with the self-signed certificates in tests/fixtures/tls (made with `openssl req -x509 -newkey
// rsa:2048 -nodes -days 36500 -subj /CN=localhost -addext "subjectAltName=DNS:localhost,IP:127.0.0.1"`).
#include "engine/platform/curl_http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "engine/log/debug.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Upper bound for the waits on a server or a client here. It only matters when something hangs:
// the loops leave earlier, as soon as their condition holds.
constexpr auto kWaitLimit = 10s;

// Runs an httplib server on its own thread for as long as the object lives. The constructor
// returns once the server runs or the wait limit has passed, and the destructor joins the thread,
// so handlers may refer to locals declared before this object.
class LoopbackServer {
public:
    // Takes a ready-made server so that a test can pass an SSLServer or one with extra routes; the
    // common routes below are added to it either way. The scheme only shapes Url() and must match
    // the kind of server passed.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                            std::string scheme = "http")
        : owned_(std::move(server)), server_(*owned_), scheme_(std::move(scheme)) {
        // Small answers leave at once instead of waiting to be merged with later data, which keeps
        // the many short exchanges quick.
        server_.set_tcp_nodelay(true);
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("fine", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        server_.Get("/largest", [](const httplib::Request&, httplib::Response& res) {
            // Exactly the limit, which must still be accepted; the next route sends one byte more,
            // so the two pin down the boundary.
            res.set_content(std::string(CurlHttpClient::kMaxResponseBytes, 'x'), "text/plain");
        });
        server_.Get("/too-large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(CurlHttpClient::kMaxResponseBytes + 1, 'x'), "text/plain");
        });
        // 16 KB on the wire that decode to more than the limit (zeros, made with gzip -9 -n).
        server_.Get("/gzip-bomb", [](const httplib::Request&, httplib::Response& res) {
            std::ifstream in(std::string(KESTRUN_FIXTURES_DIR) + "/http/zeros-past-limit.gz",
                             std::ios::binary);
            res.set_header("Content-Encoding", "gzip");
            // The empty braces make a default iterator, which marks the end of the stream, so the
            // whole file is read.
            res.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "text/plain");
        });
        server_.Get("/bad-gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content("this is not gzip", "text/plain");
        });
        // Sends back what arrived: the X-Probe header as X-Echo, the method as X-Method and the
        // body unchanged. The client's request can thus be checked from its answer alone.
        const auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Echo", req.get_header_value("X-Probe"));
            res.set_header("X-Method", req.method);
            res.set_content(req.body, "application/octet-stream");
        };
        server_.Put("/echo", echo);
        server_.Get("/echo", echo);
        server_.Delete("/echo", echo);
        server_.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer back until the test ends (bounded, so a failing test cannot hang the server).
            const auto until = std::chrono::steady_clock::now() + kWaitLimit;
            // released_ is set on the test's thread and read here on a server thread, hence the
            // atomic.
            while (!released_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(5ms);
            res.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so port_ is known and no longer changes when
        // Url() is first called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        const auto until = std::chrono::steady_clock::now() + kWaitLimit;
        // Waits for the accept loop to run, so that a test which ends quickly still finds a
        // running server to stop in the destructor.
        while (!server_.is_running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // Must come before the join: listening ends only after the running handlers have returned,
        // and a /silent handler would otherwise sit out the rest of its 10 seconds.
        released_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> owned_;
    // Refers to the object behind owned_, so owned_ has to stay declared before it: members are
    // initialised in the order of declaration.
    httplib::Server& server_;
    std::string scheme_;
    // Starts out empty and is launched in the constructor's body, when released_ and port_ below
    // it are already initialised.
    std::thread thread_;
    std::atomic<bool> released_{false};
    int port_ = 0;
};

// A loopback port nothing listens on: bound for a moment to get a free one, then closed.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays zero from the braces above, which asks the system to pick a free one at bind.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    // In: the room in address. getsockname then fills in the port that was picked.
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is held in network byte order and has to be turned round before it is printed into
    // a URL.
    return ntohs(address.sin_port);
}

// Gives each test a fresh server and client. The client is declared last and so destroyed first,
// which ends its open transfers while the server is still up.
class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    // Returns the request still in flight. Callers may attach onComplete afterwards, because
    // requests finish during Poll and not inside Send.
    std::shared_ptr<HttpRequest> Send(const std::string& method, const std::string& url,
                                      double timeout = 5.0) {
        auto request = std::make_shared<HttpRequest>(method, url);
        request->timeoutSeconds = timeout;
        client_.Send(request);
        return request;
    }

    // Polls as the frame would until nothing is in flight, for at most kWaitLimit of wall time.
    void PollUntilIdle() {
        const auto until = std::chrono::steady_clock::now() + kWaitLimit;
        PollTick tick;
        while (client_.InFlightCount() > 0 && std::chrono::steady_clock::now() < until) {
            // Each pass counts as a new frame, as it would in the running game.
            ++tick.frame;
            client_.Poll(tick);
            std::this_thread::sleep_for(1ms);
        }
    }

    LoopbackServer server_;
    CurlHttpClient client_;
};

TEST_F(CurlHttpClientTest, OutcomesOfAnswersAndOfNoAnswer) {
    struct Case {
        const char* name;
        std::string method;
        std::string url;
        HttpOutcome outcome;
        long status;
        const char* body;
    };
    // The status is 0 when no answer was taken in, as for a refused port or a request turned down
    // before sending. The undecodable body keeps its 200, since the status line arrived before
    // decoding failed. The last case hides line breaks in the method, which would add a header of
    // its own if they reached the wire.
    const Case cases[] = {
        {"success", "GET", server_.Url("/ok"), HttpOutcome::Success, 200, "fine"},
        {"redirect followed", "GET", server_.Url("/moved"), HttpOutcome::Success, 200, "fine"},
        {"not found", "GET", server_.Url("/missing"), HttpOutcome::ProtocolError, 404, "no such thing"},
        {"body that does not decode", "GET", server_.Url("/bad-gzip"), HttpOutcome::DataProcessingError, 200,
         ""},
        {"refused port", "GET", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok",
         HttpOutcome::ConnectionError, 0, ""},
        {"scheme other than http", "GET", "file:///etc/hostname", HttpOutcome::DataProcessingError, 0, ""},
        {"method that is not a word", "GET / HTTP/1.1\r\nX-Injected: 1\r\n\r\nGET", server_.Url("/ok"),
         HttpOutcome::DataProcessingError, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Send(c.method, c.url);
        // Holds even for requests that can never be sent: their failure too is reported by a later
        // Poll, so callers see one order of events.
        EXPECT_FALSE(request->IsDone());
        PollUntilIdle();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Outcome(), c.outcome) << request->Error();
        EXPECT_EQ(request->Status(), c.status);
        // After a data processing error the body is not compared here; the size limit test checks
        // that an oversized one is dropped.
        if (c.outcome != HttpOutcome::DataProcessingError) EXPECT_EQ(request->ResponseBody(), c.body);
        // An error text is present exactly when the outcome is not Success.
        EXPECT_EQ(request->Error().empty(), c.outcome == HttpOutcome::Success);
    }
}

// A server cannot make the game hold an answer of any size: one byte past the limit ends the transfer as
// an answer that could not be read, and nothing of it is kept.
TEST_F(CurlHttpClientTest, AnAnswerPastTheSizeLimitIsRefused) {
    // The three transfers run side by side on one client, so the refusal of two must not disturb
    // the third. Their time-out of 30 seconds is longer than the 10 that PollUntilIdle waits, so a
    // slow run shows up as an unfinished request and not as a wrong outcome.
    auto largest = Send("GET", server_.Url("/largest"), 30.0);
    auto tooLarge = Send("GET", server_.Url("/too-large"), 30.0);
    auto bomb = Send("GET", server_.Url("/gzip-bomb"), 30.0);
    PollUntilIdle();
    ASSERT_TRUE(largest->IsDone() && tooLarge->IsDone() && bomb->IsDone());
    EXPECT_EQ(bomb->Outcome(), HttpOutcome::DataProcessingError) << "the limit counts decoded bytes";
    EXPECT_TRUE(bomb->ResponseBody().empty());
    EXPECT_EQ(largest->Outcome(), HttpOutcome::Success) << largest->Error();
    EXPECT_EQ(largest->ResponseBody().size(), CurlHttpClient::kMaxResponseBytes);
    EXPECT_EQ(tooLarge->Outcome(), HttpOutcome::DataProcessingError);
    // The wording separates the size limit from other causes of the same outcome, such as a body
    // that fails to decode.
    EXPECT_NE(tooLarge->Error().find("larger than"), std::string::npos) << tooLarge->Error();
    EXPECT_TRUE(tooLarge->ResponseBody().empty());
}

// With no host configured, callers send a bare path: it must fail at once as a connection error.
TEST_F(CurlHttpClientTest, AUrlWithoutAHostFailsAsAConnectionError) {
    for (const std::string url : {"/api/v2/shooter/auth/refresh", ""}) {
        auto request = Send("POST", url);
        PollUntilIdle();
        ASSERT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->Outcome(), HttpOutcome::ConnectionError) << url;
        EXPECT_EQ(request->Status(), 0) << url;
        // A refused port gives the same outcome and status, so the text is what proves that the
        // missing host was noticed.
        EXPECT_NE(request->Error().find("no host"), std::string::npos) << url << ": " << request->Error();
    }
}

// The DELETE body holds a zero byte, so its length is given: 6 letters, the zero and 11 more
// characters make 18. Without the length the string would end after "second", and a client that
// cuts bodies at a zero would go unnoticed.
TEST_F(CurlHttpClientTest, HeadersAndBodyRoundTripOnAReusedConnection) {
    struct Exchange {
        std::string method;
        std::string body;
        std::string echoed;
    };
    // A body must not turn the method into a POST. The loopback server reads no body on a GET.
    const Exchange exchanges[] = {
        {"PUT", "first", "first"},
        {"DELETE", std::string("second\0with a zero", 18), std::string("second\0with a zero", 18)},
        {"GET", "ignored", ""}};
    for (const auto& [method, body, echoed] : exchanges) {
        auto request = std::make_shared<HttpRequest>(method, server_.Url("/echo"));
        // The probe differs per exchange ("probe 5", "probe 18", "probe 7"), so a header left over
        // from the previous request on the same connection would be caught.
        request->headers = {{"X-Probe", "probe " + std::to_string(body.size())}};
        request->body = body;
        bool called = false;
        request->onComplete = [&called](const HttpRequest&) { called = true; };
        client_.Send(request);
        PollUntilIdle();

        ASSERT_EQ(request->Outcome(), HttpOutcome::Success) << request->Error();
        EXPECT_TRUE(called);
        EXPECT_EQ(request->ResponseBody(), echoed);
        // The server sends X-Echo and the lookup uses lower case: header names match without
        // regard to case.
        EXPECT_EQ(request->ResponseHeader("x-echo"), "probe " + std::to_string(body.size()));
        EXPECT_EQ(request->ResponseHeader("X-Method"), method);
    }
    // Each exchange is complete before the next begins, so all three can share one connection. A
    // second one would mean that the client had dropped a usable connection.
    EXPECT_EQ(client_.ConnectionsOpened(), 1);
}

TEST_F(CurlHttpClientTest, AServerThatNeverAnswersHitsThePerRequestTimeOut) {
    const auto started = std::chrono::steady_clock::now();
    // The server holds its answer for up to 10 seconds, so only the request's own limit of 0.3
    // seconds can end it early.
    auto request = Send("GET", server_.Url("/silent"), 0.3);
    PollUntilIdle();

    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Outcome(), HttpOutcome::ConnectionError);
    EXPECT_EQ(request->Status(), 0);
    // Half the wait limit is 5 seconds: ample for a 0.3 second time-out on a busy machine, yet
    // short enough to prove that PollUntilIdle did not simply give up.
    EXPECT_LT(std::chrono::steady_clock::now() - started, kWaitLimit / 2);
}

TEST_F(CurlHttpClientTest, ARequestCompletesAfterItsOwnerWentAway) {
    struct Owner {
        int completions = 0;
    };
    auto owner = std::make_shared<Owner>();
    // The callback keeps only a weak reference, so it does not prolong the owner's life and can
    // tell whether the owner is gone.
    std::weak_ptr<Owner> watched = owner;
    bool ranWithoutOwner = false;
    {
        auto request = Send("GET", server_.Url("/ok"));
        // With a live owner it returns early and ranWithoutOwner stays false, so the test passes
        // only if the callback runs after the reset.
        request->onComplete = [watched, &ranWithoutOwner](const HttpRequest& r) {
            if (auto alive = watched.lock()) {
                ++alive->completions;
                return;
            }
            ranWithoutOwner = r.Succeeded();
        };
    }
    // By now the test holds neither the owner nor the request. The client alone has to keep the
    // request alive until it completes.
    owner.reset();
    PollUntilIdle();
    EXPECT_TRUE(ranWithoutOwner);
    EXPECT_EQ(client_.InFlightCount(), 0u);
}

TEST(CurlHttpClientTlsTest, OnlyTheCertificateInTheCaFileIsTrusted) {
    Debug::SetConsoleEnabled(false);
    const std::string tls = std::string(KESTRUN_FIXTURES_DIR) + "/tls/";
    LoopbackServer server(std::make_unique<httplib::SSLServer>((tls + "loopback-cert.pem").c_str(),
                                                               (tls + "loopback-key.pem").c_str()),
                          "https");
    struct Case {
        const char* name;
        std::string caFile;
        HttpOutcome outcome;
    };
    // A self-signed certificate is its own issuer, so the handshake succeeds only if that very
    // certificate is in the CA file. The empty path selects the system bundle, which does not know
    // it. A certificate that is not trusted counts as a connection error, because no HTTP answer
    // was received.
    const Case cases[] = {
        {"the server's own certificate", tls + "loopback-cert.pem", HttpOutcome::Success},
        {"another self-signed certificate", tls + "other-cert.pem", HttpOutcome::ConnectionError},
        {"the system bundle", "", HttpOutcome::ConnectionError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client per case, so that a connection accepted under one CA file cannot serve the
        // next case.
        CurlHttpClient client;
        client.SetCaFile(c.caFile);
        auto request = std::make_shared<HttpRequest>("GET", server.Url("/ok"));
        request->timeoutSeconds = 5.0;
        client.Send(request);
        const auto until = std::chrono::steady_clock::now() + kWaitLimit;
        while (client.InFlightCount() > 0 && std::chrono::steady_clock::now() < until) {
            client.Poll({});
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Outcome(), c.outcome) << request->Error();
        if (c.outcome == HttpOutcome::Success) EXPECT_EQ(request->ResponseBody(), "fine");
    }
    Debug::SetConsoleEnabled(true);
}

// A trusted server's redirect to plain HTTP would carry the request (a login's body with its key) in
// clear text: it is not followed. A redirect that stays on HTTPS still is.
TEST(CurlHttpClientTlsTest, ARedirectFromHttpsToPlainHttpIsNotFollowed) {
    Debug::SetConsoleEnabled(false);
    const std::string tls = std::string(KESTRUN_FIXTURES_DIR) + "/tls/";
    // Counted on a server thread and read on the test's thread. It is declared before the server
    // whose handler refers to it, and so outlives that server.
    std::atomic<int> plainRequests{0};
    auto plain = std::make_unique<httplib::Server>();
    plain->Post("/catch", [&](const httplib::Request&, httplib::Response& res) {
        ++plainRequests;
        res.set_content("caught", "text/plain");
    });
    // The plain server has to be up first, since the redirect target below contains its port.
    LoopbackServer plainServer(std::move(plain));
    auto secure = std::make_unique<httplib::SSLServer>((tls + "loopback-cert.pem").c_str(),
                                                       (tls + "loopback-key.pem").c_str());
    const std::string downgrade = plainServer.Url("/catch");
    // Status 307 makes the client repeat the method and the body at the new place. With 302 a
    // client may switch to GET and drop the body, and the test would prove nothing about it.
    secure->Post("/to-plain",
                 [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(downgrade, 307); });
    secure->Post("/to-secure", [](const httplib::Request&, httplib::Response& res) {
        // A target without scheme and host stays on the server that sent it, here over HTTPS.
        res.set_redirect("/echo-post", 307);
    });
    secure->Post("/echo-post", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.body, "text/plain");
    });
    LoopbackServer server(std::move(secure), "https");

    // Sends one POST with a client of its own, trusting only the loopback certificate, and polls
    // until it ends. A request still open at the wait limit is ended by the client's destructor
    // when the lambda returns.
    const auto post = [&](const std::string& path) {
        CurlHttpClient client;
        client.SetCaFile(tls + "loopback-cert.pem");
        auto request = std::make_shared<HttpRequest>("POST", server.Url(path));
        request->body = R"({"password":"918273"})";
        request->timeoutSeconds = 5.0;
        client.Send(request);
        const auto until = std::chrono::steady_clock::now() + kWaitLimit;
        while (client.InFlightCount() > 0 && std::chrono::steady_clock::now() < until) {
            client.Poll({});
            std::this_thread::sleep_for(1ms);
        }
        return request;
    };
    const auto refused = post("/to-plain");
    ASSERT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->Succeeded());
    // The outcome alone would not do: a client could send the body on and fail afterwards. The
    // counter shows that the request never reached the plain server.
    EXPECT_EQ(plainRequests.load(), 0) << "the body travelled in clear text";

    const auto followed = post("/to-secure");
    EXPECT_TRUE(followed->Succeeded()) << followed->Error();
    // Shows that the 307 was followed with its body intact, so the refusal above is about the
    // scheme and not about redirects as such.
    EXPECT_EQ(followed->ResponseBody(), R"({"password":"918273"})");
    Debug::SetConsoleEnabled(true);
}

// The inner scope destroys the client while /silent still holds its answer back. The request must
// then be done, so that nobody waits for it forever, but its callback must not run, as what it
// refers to may be going away too.
TEST(CurlHttpClientShutdownTest, RequestsInFlightEndAsConnectionErrorsWithoutCallbacks) {
    Debug::SetConsoleEnabled(false);
    LoopbackServer server;
    auto request = std::make_shared<HttpRequest>("GET", server.Url("/silent"));
    bool called = false;
    request->onComplete = [&called](const HttpRequest&) { called = true; };
    {
        CurlHttpClient client;
        client.Send(request);
        // One poll before the end, so that the client has had a chance to work on the transfer
        // when it is destroyed.
        client.Poll({});
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Outcome(), HttpOutcome::ConnectionError);
    EXPECT_FALSE(called);
    Debug::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace Engine
