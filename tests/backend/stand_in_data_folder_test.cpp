/*
 * Checks what a StandInServer keeps in its data folder: file modes, keys, certificate and
 * database, and how it starts on damaged or prepared files. The restart tests run a first server
 * in an inner block, so that it is destroyed before a second one opens the same folder. Ids,
 * tokens and answers needed after the restart are held in variables outside that block. Sealed
 * request fields use the key of the server they are sent to.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "backend/backend_error.h"
#include "backend/field_seal.h"
#include "backend/https_call.h"
#include "backend/stand_in_server.h"
#include "engine/platform/temporary_folder.h"

namespace Backend {
namespace {

using nlohmann::json;

// Reads in binary mode so that contents compare byte for byte. A file that cannot be opened gives
// an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned Mode(const std::filesystem::path& path) {
    // Zeroed first, so a path that stat cannot read gives mode 0, which matches none of the
    // expected modes.
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Keeps the nine permission bits and drops the file type: a regular file's 0100600 becomes
    // 0600.
    return info.st_mode & 0777;
}

const std::vector<std::string> kApiHeaders = HttpsCall::ApiHeaders();

// gtest builds a new fixture for each test, so tests do not share a folder. Within one test
// Options names the same path again, which is how a second server finds the data of the first.
class StandInDataFolderTest : public testing::Test {
protected:
    StandInOptions Options() const {
        StandInOptions options;
        // A subfolder that the fixture does not create, so the mode test sees the mode the server
        // gave it.
        options.dataFolder = folder.Path() / "stand-in";
        return options;
    }

    Engine::TemporaryFolder folder{"kestrun-stand-in-test-"};
};

TEST_F(StandInDataFolderTest, TheFilesAreMadePrivateAtFirstStart) {
    // The server must still be running while the files are checked: SQLite removes the -wal and
    // -shm files when the last connection closes cleanly.
    const StandInServer server(Options());
    const auto data = server.DataFolder();
    EXPECT_EQ(Mode(data), 0700u);
    for (const char* name : {"tls-cert.pem", "tls-key.pem", "field.key", "backend.sqlite3",
                             "backend.sqlite3-wal", "backend.sqlite3-shm"}) {
        EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
        EXPECT_EQ(Mode(data / name), 0600u) << name;
    }
    EXPECT_EQ(server.KeyFile(), data / "field.key");
    // 64 digits and a newline, 65 bytes in the file.
    EXPECT_EQ(Read(server.KeyFile()), server.FieldKeyHex() + "\n");
    EXPECT_EQ(server.FieldKeyHex().size(), 64u);
    EXPECT_EQ(server.FieldKeyHex().find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(StandInDataFolderTest, StateAndKeysSurviveARestart) {
    std::string accountId, refreshToken, certificate, fieldKey;
    {
        StandInServer first(Options());
        accountId = first.SeedAccount("player", 1234, 500);
        HttpsCall client(first.CaFile());
        const HttpsAnswer login = client.Post(
            first.BaseUrl() + "/api/v2/shooter/auth/login",
            R"({"userName":"player","androidKey":"1234","password":"1234","game":"Kestrun"})", kApiHeaders);
        ASSERT_EQ(login.status, 200) << login.body;
        refreshToken = json::parse(login.body)["refreshToken"];
        certificate = Read(first.CaFile());
        fieldKey = first.FieldKeyHex();
    }
    StandInServer second(Options());
    EXPECT_EQ(Read(second.CaFile()), certificate);
    EXPECT_EQ(second.FieldKeyHex(), fieldKey);
    // Seeding again keeps the account and its balance.
    EXPECT_EQ(second.SeedAccount("player", 1234, 0), accountId);
    // The second seeding asked for 0, so 500 is the balance kept from the first server.
    EXPECT_EQ(second.TokenAmount(accountId), 500);
    HttpsCall client(second.CaFile());
    // This refresh token was issued by the first server, so accepting it shows that sessions are
    // stored and not just held in memory.
    const HttpsAnswer refreshed = client.Post(second.BaseUrl() + "/api/v2/shooter/auth/refresh",
                                              json{{"refreshToken", refreshToken}}.dump(), kApiHeaders);
    ASSERT_EQ(refreshed.status, 200) << refreshed.body;
    EXPECT_EQ(json::parse(refreshed.body)["accountId"], accountId);
}

// The first server starts a level and sells an upgrade. The second must load that progress, repeat
// the upgrade's answer and accept the win of the run.
TEST_F(StandInDataFolderTest, ProgressRunsAndStoredUpgradeAnswersSurviveARestart) {
    constexpr const char* kIdempotencyKey = "0f8e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";
    std::string accountId, access, runId, upgradeAnswer;
    const auto sealed = [](const StandInServer& server,
                           const std::vector<std::pair<std::string, std::string>>& fields) {
        // Keeps the fields in the order given, where plain json would sort them by name.
        nlohmann::ordered_json body;
        for (const auto& [key, plain] : fields)
            body[key] = FieldSeal::Seal(server.FieldKeyHex(), plain);
        return body.dump();
    };
    // Both calls send the same idempotency key, but the sealed id differs because its IV is new
    // each time. The repeat must therefore be recognised without comparing raw bodies.
    const auto upgrade = [&](const StandInServer& server, HttpsCall& client) {
        auto headers = HttpsCall::ApiHeadersWithBearer(access);
        headers.push_back(std::string("Idempotency-Key: ") + kIdempotencyKey);
        // The raw string stops after the quote that opens the accountId value; the escaped tail
        // closes the value and the object.
        return client.Post(
            server.BaseUrl() + "/api/v2/shooter/upgrade",
            R"({"type":"damage","accountId":")" + FieldSeal::Seal(server.FieldKeyHex(), accountId) + "\"}",
            headers);
    };
    {
        StandInServer first(Options());
        accountId = first.SeedAccount("player", 1234, 0);
        ProgressRecord record;
        record.accountId = accountId;
        record.recordId = "0123456789abcdef01234567";
        // Enough for two upgrades at 50: one leaves 50, and a wrongly repeated charge would show
        // as 0.
        record.purchasedCash = 100;
        first.SeedProgress(record);
        HttpsCall client(first.CaFile());
        const HttpsAnswer login = client.Post(
            first.BaseUrl() + "/api/v2/shooter/auth/login",
            R"({"userName":"player","androidKey":"1234","password":"1234","game":"Kestrun"})", kApiHeaders);
        access = json::parse(login.body)["accessToken"];
        const HttpsAnswer started = client.Post(
            first.BaseUrl() + "/api/v2/shooter/startLevel",
            sealed(first,
                   {{"accountId", accountId}, {"gameId", "6f3a9c2e81b4d57a0c9e1f34"}, {"levelNo", "1"}}),
            HttpsCall::ApiHeadersWithBearer(access));
        ASSERT_EQ(started.status, 200) << started.body;
        runId = json::parse(started.body)["data"]["runId"];
        const HttpsAnswer bought = upgrade(first, client);
        ASSERT_EQ(bought.status, 200) << bought.body;
        upgradeAnswer = bought.body;
    }
    StandInOptions options = Options();
    // Lifts the minimum time for a win, since this run is reported moments after it was started.
    options.minWinSeconds = 0;
    StandInServer second(options);
    HttpsCall client(second.CaFile());
    const HttpsAnswer loaded =
        client.Get(second.BaseUrl() + "/api/v2/shooter/me/progress", HttpsCall::ApiHeadersWithBearer(access));
    ASSERT_EQ(loaded.status, 200) << loaded.body;
    EXPECT_EQ(json::parse(loaded.body)["data"]["purchasedCash"], 50);
    EXPECT_EQ(json::parse(loaded.body)["data"]["upgradeLevels"]["damage"], 1);
    // The stored answer must come back unchanged, and the balance read after it shows that the
    // repeat did not charge another 50.
    EXPECT_EQ(upgrade(second, client).body, upgradeAnswer);
    EXPECT_EQ(second.Progress(accountId)->purchasedCash, 50);

    // `runId` ties this win to the run that the first server started, so the run has to be in the
    // database for winAccepted to be true.
    const HttpsAnswer won = client.Post(second.BaseUrl() + "/api/v2/shooter/progress",
                                        sealed(second, {{"accountId", accountId},
                                                        {"gameId", "6f3a9c2e81b4d57a0c9e1f34"},
                                                        {"levelNo", "1"},
                                                        {"reward", "10"},
                                                        {"cash", "0"},
                                                        {"status", "COMPLETE"},
                                                        {"levelResult", "WIN"},
                                                        {"damage", R"({"value":1.25})"},
                                                        {"fireAt", R"({"value":2})"},
                                                        {"health", R"({"value":10})"},
                                                        {"adWatched", "False"},
                                                        {"cashCollected", "0"},
                                                        {"resetGame", "False"},
                                                        {"runId", runId}}),
                                        HttpsCall::ApiHeadersWithBearer(access));
    ASSERT_EQ(won.status, 200) << won.body;
    EXPECT_EQ(json::parse(won.body)["data"]["winAccepted"], true);
}

TEST_F(StandInDataFolderTest, ADamagedFileStopsTheStartAndIsLeftAsItWas) {
    { const StandInServer made(Options()); }
    // The server above lived just long enough to create the files. It is gone before they are
    // overwritten, so nothing else holds them open.
    const auto data = Options().dataFolder;
    for (const char* name : {"field.key", "tls-key.pem", "tls-cert.pem", "backend.sqlite3"}) {
        // One file is damaged at a time and put back after its turn, so a throw is due to the file
        // named in the message.
        const std::string original = Read(data / name);
        {
            std::ofstream(data / name, std::ios::binary | std::ios::trunc)
                << "damaged, not what it should be";
        }
        EXPECT_THROW(StandInServer{Options()}, BackendSetupError) << name;
        EXPECT_EQ(Read(data / name), "damaged, not what it should be") << name;
        // The temporary stream closes at the end of the statement, so the content is on file
        // before the next start reads it.
        std::ofstream(data / name, std::ios::binary | std::ios::trunc) << original;
    }
    // With the originals back the folder works again, so the failed starts did no harm to the
    // other files either.
    EXPECT_NO_THROW(StandInServer{Options()});
}

TEST_F(StandInDataFolderTest, AFieldKeyMayEndWithoutANewlineOrInCapitals) {
    // The server has not run yet, so the folder is made here; the key must lie in it before the
    // first start.
    std::filesystem::create_directories(Options().dataFolder);
    const std::string key(64, 'A');
    std::ofstream(Options().dataFolder / "field.key") << key;
    const StandInServer server(Options());
    // The file has capitals and no newline, unlike one the server writes itself. The key is still
    // taken, and reported in lower case.
    EXPECT_EQ(server.FieldKeyHex(), std::string(64, 'a'));
}

TEST_F(StandInDataFolderTest, TheShopsLedgerBalancesAndStoredAnswersSurviveARestart) {
    // The purchase is repeated under its own key and must be answered from the store. The last
    // claim gets a new key, so that it counts as a new claim and meets the cooldown instead of the
    // stored answer.
    constexpr const char* kPurchaseKey = "0f8e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";
    constexpr const char* kClaimKey = "1f8e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";
    constexpr const char* kLaterClaimKey = "2f8e4c1a-2b3d-4e5f-8a9b-0c1d2e3f4a5b";
    std::string accountId, access, purchaseAnswer;
    // The lambdas capture by reference because `accountId` and `access` are filled in later, by
    // the seeding and the login.
    const auto post = [&](const StandInServer& server, HttpsCall& client, const std::string& path,
                          const std::vector<std::pair<std::string, std::string>>& fields, const char* key) {
        nlohmann::ordered_json body;
        for (const auto& [name, plain] : fields)
            body[name] = FieldSeal::Seal(server.FieldKeyHex(), plain);
        auto headers = HttpsCall::ApiHeadersWithBearer(access);
        headers.push_back(std::string("Idempotency-Key: ") + key);
        return client.Post(server.BaseUrl() + path, body.dump(), headers);
    };
    const auto buy = [&](const StandInServer& server, HttpsCall& client) {
        return post(server, client, "/api/v2/shooter/purchaseToken",
                    {{"accountId", accountId}, {"productKey", "GoldSmall"}, {"mirtPrice", "100"}},
                    kPurchaseKey);
    };
    const auto claim = [&](const StandInServer& server, HttpsCall& client, const char* key) {
        return post(server, client, "/api/v2/shooter/claimMirtTokens",
                    {{"accountId", accountId}, {"claimCash", "1000"}}, key);
    };
    {
        StandInServer first(Options());
        accountId = first.SeedAccount("player", 1234, 500);
        ProgressRecord record;
        record.accountId = accountId;
        record.recordId = "0123456789abcdef01234567";
        // Three times what one claim takes, so the later claim has cash enough and is stopped by
        // the cooldown alone.
        record.earnedCash = 3000;
        record.currentLevel = 20;
        first.SeedProgress(record);
        HttpsCall client(first.CaFile());
        const HttpsAnswer login = client.Post(
            first.BaseUrl() + "/api/v2/shooter/auth/login",
            R"({"userName":"player","androidKey":"1234","password":"1234","game":"Kestrun"})", kApiHeaders);
        access = json::parse(login.body)["accessToken"];
        const HttpsAnswer bought = buy(first, client);
        ASSERT_EQ(bought.status, 200) << bought.body;
        purchaseAnswer = bought.body;
        ASSERT_EQ(claim(first, client, kClaimKey).status, 200);
    }
    StandInServer second(Options());
    HttpsCall client(second.CaFile());
    // 500 seeded, 100 paid for the purchase and 720 gained for the 1000 claimed: 1120.
    EXPECT_EQ(second.TokenAmount(accountId), 500 - 100 + 720);
    EXPECT_EQ(second.Progress(accountId)->purchasedCash, 150);
    // The claim draws on earned cash, 3000 - 1000 = 2000, while the purchase shows in
    // purchasedCash.
    EXPECT_EQ(second.Progress(accountId)->earnedCash, 2000);
    const auto ledger = second.Ledger(accountId);
    // The repeated purchase comes later, so at this point the ledger has one entry for each
    // change, in the order they were made.
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[0].kind, "purchase");
    EXPECT_EQ(ledger[1].kind, "claim");
    EXPECT_EQ(buy(second, client).body, purchaseAnswer);
    // Read again after the repeat: a second charge would have left 1020.
    EXPECT_EQ(second.TokenAmount(accountId), 500 - 100 + 720);
    // The cooldown is read from the stored ledger.
    EXPECT_EQ(json::parse(claim(second, client, kLaterClaimKey).body)["status"], "COOLDOWN_ACTIVE");
}

}  // namespace
}  // namespace Backend
