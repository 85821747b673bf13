// The stand-in as `make play` runs it: the program with its flags, and scripts/play around a fake game.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "backend/child_process.h"
#include "backend/https_call.h"
#include "engine/platform/temporary_folder.h"

namespace Backend {
namespace {

// The built program is started as a process of its own, so its flags, exit code, signals and files
// are tested as a shell would see them.
const std::string kProgram = std::string(KESTRUN_BINARY_DIR) + "/bin/kestrun-backend";
// Two levels up from the fixtures folder, so the script under test is the one in the source tree.
const std::string kPlayScript = std::string(KESTRUN_FIXTURES_DIR) + "/../../scripts/play";

// A file that is missing or cannot be opened reads as an empty string, not as an error.
// WaitForFile and GameArguments rely on this.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Bounded: the port file appears once the server listens.
std::string WaitForFile(const std::filesystem::path& file) {
    // 500 tries 20 ms apart give the server about 10 seconds. After that the result is empty and
    // the caller has to notice.
    for (int tries = 0; tries < 500 && Read(file).empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Read(file);
}

// Plain TCP with no TLS handshake: it tells only whether something listens on that loopback port.
bool PortAccepts(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return connected;
}

class BackendProgramTest : public testing::Test {
protected:
    // Not created by the fixture. The server makes this folder and puts its certificate there,
    // which the clients below then trust.
    std::filesystem::path Data() const { return folder.Path() / "data"; }
    std::filesystem::path Output() const { return folder.Path() / "output.txt"; }

    // Each test gets a fixture of its own and so a fresh folder. Children are locals of the test
    // body, so they are destroyed before the folder is.
    Engine::TemporaryFolder folder{"kestrun-backend-program-"};
};

TEST_F(BackendProgramTest, ServesTheSeedsLogsWithoutSecretsAndStopsOnSigterm) {
    const auto portFile = folder.Path() / "port";
    // Port 0 leaves the choice of a free port to the system, so the port file is the only way to
    // learn the number.
    ChildProcess server(
        {kProgram, "--data-dir", Data().string(), "--port", "0", "--port-file", portFile.string(),
         "--seed-account", "player:1234:500", "--seed-code", "PLAY-1234:player", "--expires-in", "90"},
        Output());
    // The leading "0" keeps std::stoi from throwing when the wait ran out: an empty file gives "0"
    // and so port 0, which the next line reports with the server's output. A file holding 43121
    // gives "043121", still read as decimal 43121.
    const int port = std::stoi("0" + WaitForFile(portFile));
    ASSERT_GT(port, 0) << Read(Output());

    nlohmann::json session;
    {  // the client goes first, as the game ends before scripts/play stops the server
        HttpsCall client(Data() / "tls-cert.pem");
        const std::string base = "https://127.0.0.1:" + std::to_string(port);
        const HttpsAnswer code =
            client.Post(base + "/apk/v2/shootergameLogin", R"({"code":"PLAY-1234","game":"KESTRUN"})",
                        {"Content-Type: application/json"});
        ASSERT_EQ(code.status, 200) << code.body;
        const HttpsAnswer login =
            client.Post(base + "/api/v2/shooter/auth/login",
                        R"({"userName":"player","androidKey":"1234","password":"1234","game":"Kestrun"})",
                        HttpsCall::ApiHeaders());
        ASSERT_EQ(login.status, 200) << login.body;
        session = nlohmann::json::parse(login.body);
        // 500 is the last field of --seed-account and 90 the value of --expires-in, so both flags
        // are seen to reach the session.
        EXPECT_EQ(session["tokenAmount"], 500);
        EXPECT_EQ(session["expiresIn"], 90);
    }
    server.Signal(SIGTERM);
    // The log is read only once the process has ended, when nothing more can be added to it.
    EXPECT_EQ(server.Wait(), 0);
    const std::string log = Read(Output());
    // This must hold first: on an empty log the search for secrets below would pass without
    // proving anything.
    EXPECT_NE(log.find("POST /api/v2/shooter/auth/login 200"), std::string::npos) << log;
    for (const std::string& secret : {session["accessToken"].get<std::string>(),
                                      session["refreshToken"].get<std::string>(), std::string("PLAY-1234")}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << "the log shows " << secret;
    }
}

TEST_F(BackendProgramTest, ASessionSurvivesAKilledServer) {
    const auto portFile = folder.Path() / "port";
    // Both runs use the same data folder and the same seed, so the second start also shows that
    // seeding an existing account again leaves its session usable.
    const std::vector<std::string> start = {kProgram,         "--data-dir",      Data().string(),
                                            "--port-file",    portFile.string(), "--seed-account",
                                            "player:1234:500"};
    std::string refreshToken;
    {
        ChildProcess first(start, Output());
        const int port = std::stoi("0" + WaitForFile(portFile));
        ASSERT_GT(port, 0) << Read(Output());
        HttpsCall client(Data() / "tls-cert.pem");
        const HttpsAnswer login =
            client.Post("https://127.0.0.1:" + std::to_string(port) + "/api/v2/shooter/auth/login",
                        R"({"userName":"player","androidKey":"1234","password":"1234","game":"Kestrun"})",
                        HttpsCall::ApiHeaders());
        ASSERT_EQ(login.status, 200) << login.body;
        refreshToken = nlohmann::json::parse(login.body)["refreshToken"];
        // SIGKILL cannot be handled, so nothing can be saved on the way out: the session must
        // already be on disk when the login is answered. A process ended this way has no exit
        // code, hence nullopt.
        first.Signal(SIGKILL);
        EXPECT_EQ(first.Wait(), std::nullopt);
    }
    // Otherwise WaitForFile would return at once with the first server's port.
    std::filesystem::remove(portFile);
    ChildProcess second(start, Output());
    const int port = std::stoi("0" + WaitForFile(portFile));
    ASSERT_GT(port, 0) << Read(Output());
    HttpsCall client(Data() / "tls-cert.pem");
    // The token was issued by the killed process, so a 200 means the second one read it back from
    // the data folder.
    const HttpsAnswer refreshed =
        client.Post("https://127.0.0.1:" + std::to_string(port) + "/api/v2/shooter/auth/refresh",
                    nlohmann::json{{"refreshToken", refreshToken}}.dump(), HttpsCall::ApiHeaders());
    EXPECT_EQ(refreshed.status, 200) << refreshed.body;
}

TEST_F(BackendProgramTest, ABadFlagOrADamagedKeyFileEndsWithCodeTwo) {
    ChildProcess badFlag({kProgram, "--data-dir", Data().string(), "--no-such-flag"}, Output());
    EXPECT_EQ(badFlag.Wait(), 2);
    // The seed has two fields where the other tests give three.
    ChildProcess badSeed({kProgram, "--data-dir", Data().string(), "--seed-account", "player:key"}, Output());
    EXPECT_EQ(badSeed.Wait(), 2);
    EXPECT_NE(Read(Output()).find("--seed-account"), std::string::npos) << Read(Output());

    std::filesystem::create_directories(Data());
    std::ofstream(Data() / "field.key") << "not a key\n";
    ChildProcess damaged({kProgram, "--data-dir", Data().string()}, Output());
    EXPECT_EQ(damaged.Wait(), 2);
    EXPECT_NE(Read(Output()).find("field.key is damaged"), std::string::npos) << Read(Output());
    // The unreadable key file is left as it was, not replaced with a new key.
    EXPECT_EQ(Read(Data() / "field.key"), "not a key\n");
}

// scripts/play with a fake game that writes down its arguments and whether the server answered.
class PlayScriptTest : public BackendProgramTest {
protected:
    PlayScriptTest() {
        fakeGame = folder.Path() / "fake-game";
        // The fake writes one argument per line, takes the port from the first line that starts
        // with the loopback URL, and tries a connection in a subshell. It leaves "server" behind
        // only if that connection opens. The temporary stream closes at the end of this statement,
        // so the script is complete before it is run.
        std::ofstream(fakeGame)
            << "#!/usr/bin/env bash\n"
               "printf '%s\\n' \"$@\" > \"$FAKE_OUT/args\"\n"
               "port=$(sed -n 's#^https://127.0.0.1:##p' \"$FAKE_OUT/args\" | head -n 1)\n"
               "if [ -n \"$port\" ] && (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then\n"
               "  echo up > \"$FAKE_OUT/server\"\n"
               "fi\n"
               "exit 7\n";
        std::filesystem::permissions(fakeGame, std::filesystem::perms::owner_all);
    }

    // Returns the script's exit code. The fake game ends with 7, a code unlike 0 or the 2 of a bad
    // flag, so a 7 here shows that the game ran and that its code was passed on.
    std::optional<int> Play(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {"/bin/bash", kPlayScript};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess play(command, Output(),
                          {{"FAKE_OUT", folder.Path().string()},
                           {"XDG_DATA_HOME", (folder.Path() / "xdg").string()},
                           {"KESTRUN_PLAY_GAME", fakeGame.string()},
                           {"KESTRUN_PLAY_BACKEND", kProgram},
                           {"KESTRUN_BACKEND_HOST", std::nullopt},
                           {"KESTRUN_LEGACY_LOGIN_HOST", std::nullopt}});
        return play.Wait(30000);
    }

    // Empty if the game never ran, which is why the size is asserted before any index is used.
    std::vector<std::string> GameArguments() const {
        std::vector<std::string> lines;
        std::istringstream in(Read(folder.Path() / "args"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path fakeGame;
};

TEST_F(PlayScriptTest, StartsTheStandInForTheGameAndStopsItAfter) {
    ASSERT_EQ(Play({"--screen", "1080x2400", "two words"}), 7) << Read(Output());
    // Written while the game was running, so the server was already listening when the script
    // started it.
    EXPECT_EQ(Read(folder.Path() / "server"), "up\n") << Read(Output());

    const auto data = folder.Path() / "xdg" / "kestrun-stand-in";
    const auto arguments = GameArguments();
    // Six arguments put in front by the script and the three given to Play. "two words" counts as
    // one; had the script split it, there would be ten.
    ASSERT_EQ(arguments.size(), 9u);
    EXPECT_EQ(arguments[0], "--stand-in-backend");
    ASSERT_EQ(arguments[1].rfind("https://127.0.0.1:", 0), 0u) << arguments[1];
    EXPECT_EQ(arguments[2], "--backend-ca-file");
    EXPECT_EQ(arguments[3], (data / "tls-cert.pem").string());
    EXPECT_EQ(arguments[4], "--backend-key-file");
    EXPECT_EQ(arguments[5], (data / "field.key").string());
    EXPECT_EQ(std::vector<std::string>(arguments.begin() + 6, arguments.end()),
              (std::vector<std::string>{"--screen", "1080x2400", "two words"}));
    EXPECT_NE(Read(Output()).find(arguments[1] + " - log in as player / 1234"), std::string::npos)
        << Read(Output());

    // Cutting the prefix from a URL that ends in ":43121" leaves "43121". The same port that
    // answered the game must now refuse.
    const int port = std::stoi(arguments[1].substr(std::string("https://127.0.0.1:").size()));
    EXPECT_FALSE(PortAccepts(port)) << "the stand-in still runs after the game ended";
}

TEST_F(PlayScriptTest, AHostGivenToTheGameKeepsTheStandInOff) {
    ASSERT_EQ(Play({"--backend-host", "https://example.invalid"}), 7) << Read(Output());
    EXPECT_EQ(GameArguments(), (std::vector<std::string>{"--backend-host", "https://example.invalid"}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "xdg"));
}

}  // namespace
}  // namespace Backend
