// Writes the generated half of the fuzz corpora and dictionaries at build time (the other half is
// copied from the test fixtures and the shipped assets):
//   - the stand-in's requests: every call the game makes, as the game makes it, and a few sequences
//     (a run started then reported, a purchase resent under its key), in the form of request_text.h;
//   - the account layer's answer bodies: each of those requests served by the stand-in itself, its
//     answer kept in the corpus of the reader that reads it;
//   - the preferences and launch links, written by the game's own encoder or in the link's form;
//   - the save files of the test fixtures, the shipped content and the content fixtures, copied;
//   - a dictionary per JSON format: JSON's own tokens, with every key and short text the seeds use.
//
//   seed_maker OUTPUT_FOLDER SOURCE_FOLDER
//
// writes OUTPUT_FOLDER/seeds/<target>/ and OUTPUT_FOLDER/dict/<target>.dict afresh.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/preferences_json.h"
#include "support/request_text.h"
#include "support/stand_in_harness.h"

namespace {

namespace fs = std::filesystem;
using Fuzz::RequestText;

constexpr const char* kGameId = "6f3a9c2e81b4d57a0c9e1f34";
// Every request Api builds carries this same id as X-Device-Id, so repeated builds write the same
// request seeds.
constexpr const char* kDeviceId = "0123456789abcdef0123456789ABCDEF";

// Binary mode keeps the bytes as they are on disk, line endings included. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the missing parent folders first, because an ofstream does not. A file already at that
// path is replaced, so two seeds with the same path leave only the later one.
void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every key and every short text of a JSON document, for a dictionary.
void CollectWords(const nlohmann::json& json, std::set<std::string>& words) {
    // Objects and arrays are walked recursively. Numbers, booleans and nulls add nothing
    // themselves, though the key they stand under is kept. Keys are taken at any length, while the
    // limit of 40 applies to string values and counts bytes without the quotes.
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            words.insert("\"" + key + "\"");
            CollectWords(value, words);
        }
    } else if (json.is_array()) {
        for (const auto& value : json)
            CollectWords(value, words);
    } else if (json.is_string() && json.get<std::string>().size() <= 40) {
        // dump() gives the text with its quotes and JSON escapes, in the form it would have inside
        // a document.
        words.insert(json.dump());
    }
}

void CollectWordsOfText(const std::string& text, std::set<std::string>& words) {
    // The false argument makes parse return a discarded value instead of throwing. Text that is
    // not JSON, such as the empty body of a GET request, therefore adds no words and does not stop
    // the run.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded()) CollectWords(json, words);
}

// A libFuzzer dictionary: the base file, then one quoted entry per word.
void WriteDictionary(const fs::path& file, const std::string& base, const std::set<std::string>& words) {
    std::string text = base;
    // The set hands out its words sorted and without duplicates, so the same words always produce
    // the same file.
    for (const std::string& word : words) {
        std::string escaped;
        // The byte must be unsigned: where char is signed, a byte such as 0xC3 would reach
        // snprintf as a negative number and print as FFFFFFC3 instead of C3.
        for (const unsigned char c : word) {
            // Quotes and backslashes would end or alter a quoted entry, so they get a backslash.
            // The JSON key "cash", whose quotes are part of the word, is written as "\"cash\"".
            if (c == '"' || c == '\\') {
                escaped += '\\';
                escaped += static_cast<char>(c);
            } else if (c < 0x20 || c >= 0x7F) {
                // Room for the backslash, the x, two hex digits and the terminating zero. A
                // newline becomes \x0A.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                escaped += hex;
            } else {
                escaped += static_cast<char>(c);
            }
        }
        text += "\"" + escaped + "\"\n";
    }
    WriteFile(file, text);
}

// Builds a request with the headers common to all calls. Pass false for bearer where the call is
// made without a login; the token itself is the placeholder [[access]], not a real value.
RequestText Api(std::string method, std::string target, std::string body, bool bearer = true) {
    RequestText request;
    request.method = std::move(method);
    request.target = std::move(target);
    request.headers = {
        {"Content-Type", "application/json"}, {"X-Device-Id", kDeviceId}, {"X-Client-Version", "0.1.0"}};
    if (bearer) request.headers.emplace_back("Authorization", "Bearer [[access]]");
    request.body = std::move(body);
    return request;
}

// Takes the request by value and returns the changed copy, so it can wrap a call to Api directly.
// Giving two equal requests the same key is what makes purchase_resent a repeat and not a second
// purchase.
RequestText WithKey(RequestText request, const std::string& key) {
    request.headers.emplace_back("Idempotency-Key", key);
    return request;
}

// A pause between requests, in milliseconds. It stands in a sequence like any request, and
// MakeStandInSeeds has to count it when it matches answers to requests.
RequestText Wait(std::int64_t ms) {
    RequestText request;
    request.wait = true;
    request.waitMs = ms;
    return request;
}

// {"k":"[[seal:v]]",...}: each value enciphered on its own, as the game sends them.
std::string Sealed(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body = "{";
    // The size is above 1 once a field follows the opening brace, so only the first field goes
    // without a comma. Fields a=1 and b=2 give {"a":"[[seal:1]]","b":"[[seal:2]]"}. The key is
    // escaped by dump(), but the plain text is pasted between the markers as it stands.
    for (const auto& [key, plain] : fields)
        body += (body.size() > 1 ? "," : "") + nlohmann::json(key).dump() + ":\"[[seal:" + plain + "]]\"";
    return body + "}";
}

// A save as the game sends it; a finished run carries the id of the run it was played in.
std::string SaveBody(const std::string& levelResult, int levelNo) {
    // Only WIN gives the status COMPLETE; LOSS and NONE both give IN_PROGRESS. NONE is a save
    // outside a finished run, so it is also the one that gets no runId below.
    std::vector<std::pair<std::string, std::string>> fields = {
        {"accountId", "[[account]]"},
        {"gameId", kGameId},
        {"levelNo", std::to_string(levelNo)},
        {"reward", "10"},
        {"cash", "0"},
        {"status", levelResult == "WIN" ? "COMPLETE" : "IN_PROGRESS"},
        {"levelResult", levelResult},
        {"damage", R"({"value":1})"},
        {"fireAt", R"({"value":2})"},
        {"health", R"({"value":10})"},
        {"adWatched", "False"},
        {"cashCollected", "0"},
        {"resetGame", "False"}};
    if (levelResult != "NONE") fields.emplace_back("runId", "[[run]]");
    return Sealed(fields);
}

// The key is sent twice, as androidKey and as password, and both times as a JSON string. The
// legacy_key_login seed differs in sending androidKey as a number.
std::string KeyLogin(const std::string& name, const std::string& key) {
    return nlohmann::json{{"userName", name}, {"androidKey", key}, {"password", key}, {"game", "Kestrun"}}
        .dump();
}

// The name becomes the seed's file name and the prefix of its answers' file names, so it must be
// unique in the list and valid in a path.
struct Sequence {
    std::string name;
    std::vector<RequestText> requests;
};

// The order of the list matters, because MakeStandInSeeds serves it from top to bottom through one
// harness, and a later sequence may depend on what an earlier one did.
std::vector<Sequence> Sequences() {
    const std::string startLevel =
        Sealed({{"accountId", "[[account]]"}, {"gameId", kGameId}, {"levelNo", "1"}});
    const std::string purchase =
        Sealed({{"accountId", "[[account]]"}, {"productKey", "GoldSmall"}, {"mirtPrice", "100"}});
    return {
        {"login", {Api("POST", "/api/v2/shooter/auth/login", KeyLogin("player", "1234"), false)}},
        {"login_wrong_key", {Api("POST", "/api/v2/shooter/auth/login", KeyLogin("player", "1"), false)}},
        {"refresh",
         {Api("POST", "/api/v2/shooter/auth/refresh", R"({"refreshToken":"[[refresh]]"})", false)}},
        {"logout", {Api("POST", "/api/v2/shooter/auth/logout", R"({"refreshToken":"[[refresh]]"})")}},
        {"points", {Api("GET", "/api/v1/game/shooter-get-points?accountId=[[account]]", "")}},
        {"check_version",
         {Api("POST", "/api/v1/game/check-version", std::string(R"({"gameId":")") + kGameId + "\"}", false)}},
        {"legacy_key_login",
         {Api("POST", "/apk/v2/shootergameLogin",
              R"({"userName":"player","androidKey":1234,"game":"KESTRUN"})", false)}},
        {"legacy_code_login",
         {Api("POST", "/apk/v2/shootergameLogin", R"({"code":"PLAY-1234","game":"KESTRUN"})", false)}},
        {"platform_login_unknown",
         {Api("POST", "/api/v2/shooter/auth/login", R"({"platformToken":"00ff","game":"Kestrun"})", false)}},
        {"load_progress", {Api("GET", "/api/v2/shooter/me/progress", "")}},
        {"load_progress_legacy", {Api("GET", "/api/v2/shooter/getShooterProgress/[[account]]", "")}},
        {"save_progress", {Api("POST", "/api/v2/shooter/progress", SaveBody("NONE", 1))}},
        {"start_level", {Api("POST", "/api/v2/shooter/startLevel", startLevel)}},
        {"run_won",
         {Api("POST", "/api/v2/shooter/startLevel", startLevel), Wait(5000),
          Api("POST", "/api/v2/shooter/progress", SaveBody("WIN", 1)),
          Api("GET", "/api/v2/shooter/me/progress", "")}},
        {"run_lost",
         {Api("POST", "/api/v2/shooter/startLevel", startLevel), Wait(4000),
          Api("POST", "/api/v2/shooter/progress", SaveBody("LOSS", 1))}},
        {"catalog", {Api("GET", "/api/v2/shooter/getUsdMirtToken", "", false)}},
        {"purchase",
         {WithKey(Api("POST", "/api/v2/shooter/purchaseToken", purchase),
                  "00000000-0000-4000-8000-000000000002")}},
        {"purchase_resent",
         {WithKey(Api("POST", "/api/v2/shooter/purchaseToken", purchase),
                  "00000000-0000-4000-8000-000000000003"),
          WithKey(Api("POST", "/api/v2/shooter/purchaseToken", purchase),
                  "00000000-0000-4000-8000-000000000003")}},
        {"redeem",
         {WithKey(Api("POST", "/api/v2/shooter/claimMirtTokens",
                      Sealed({{"accountId", "[[account]]"}, {"claimCash", "1000"}})),
                  "00000000-0000-4000-8000-000000000004")}},
        {"transfer",
         {WithKey(Api("POST", "/api/v2/shooter/transferEarnedToPurchased",
                      Sealed({{"accountId", "[[account]]"}, {"amount", "10"}})),
                  "00000000-0000-4000-8000-000000000005")}},
        // After the purchases above, so the Money for the first stage is there.
        {"upgrade",
         {WithKey(Api("POST", "/api/v2/shooter/upgrade",
                      R"({"type":"damage","fromLevel":0,"accountId":"[[seal:[[account]]]]"})"),
                  "00000000-0000-4000-8000-000000000001")}},
        {"no_bearer", {Api("GET", "/api/v2/shooter/me/progress", "", false)}},
        {"unknown_path", {Api("GET", "/api/v2/shooter/nothing%20here?x=1&y", "")}},
    };
}

// Which account reader reads the answers of a path.
std::string ReaderOf(const std::string& target) {
    // Matches a part anywhere in the target, query included, and is case-sensitive. That is why
    // both progress and Progress are tested below: /me/progress has the first, getShooterProgress
    // the second.
    const auto has = [&](const char* part) { return target.find(part) != std::string::npos; };
    if (has("/auth/") || has("shootergameLogin") || has("shooter-get-points") || has("check-version"))
        return "login_body";
    if (has("startLevel")) return "level_run_body";
    if (has("/upgrade")) return "upgrade_body";
    if (has("Mirt") || has("purchaseToken") || has("transferEarned")) return "shop_body";
    if (has("progress") || has("Progress")) return "progress_body";
    // An empty name tells the caller to keep no answer, as for the unknown_path request.
    return "";
}

void MakeStandInSeeds(const fs::path& out, std::map<std::string, std::set<std::string>>& words) {
    Fuzz::StandInHarness harness;
    // This reference stays valid while words[reader] adds entries further down, because inserting
    // into a std::map does not move its existing elements.
    std::set<std::string>& requestWords = words["stand_in_request"];
    for (const Sequence& sequence : Sequences()) {
        std::string input;
        for (const RequestText& request : sequence.requests) {
            // The separator goes between requests only, so a sequence of one request contains
            // none.
            if (!input.empty()) input += Fuzz::RequestTexts::kSeparator;
            input += Fuzz::RequestTexts::Write(request);
            // Drops the query, leaving a word such as "GET /api/v1/game/shooter-get-points".
            // Without a question mark, find returns npos and substr keeps the whole target.
            requestWords.insert(request.method + " " + request.target.substr(0, request.target.find('?')));
            for (const auto& header : request.headers)
                requestWords.insert(header.first + ": ");
            CollectWordsOfText(request.body, requestWords);
        }
        WriteFile(out / "seeds/stand_in_request" / sequence.name, input);

        const std::vector<Fuzz::ServedAnswer> answers = harness.ServeInput(input);
        size_t answer = 0;
        for (const RequestText& request : sequence.requests) {
            // A wait takes up a place in the answers too, so the index must move past it or every
            // later answer would be paired with the wrong request.
            if (request.wait) {
                ++answer;
                continue;
            }
            // The index advances before the checks below, so a skipped answer still counts. If
            // there are fewer answers than requests, at() throws instead of reading past the end.
            const Fuzz::ServedAnswer& served = answers.at(answer++);
            const std::string reader = ReaderOf(request.target);
            if (reader.empty() || served.body.empty()) continue;
            // The number in the name is the answer's position counted from 1. In run_won the start
            // is 1, the wait uses up 2 and the save is 3, so the names begin run_won_1_,
            // run_won_3_ and run_won_4_, each followed by the status.
            WriteFile(
                out / "seeds" / reader /
                    (sequence.name + "_" + std::to_string(answer) + "_" + std::to_string(served.status)),
                served.body);
            // The first words for a reader create its entry in the map, and main later names a
            // dictionary after each entry.
            CollectWordsOfText(served.body, words[reader]);
        }
    }
    // The bodies yield placeholders only as whole quoted strings. These bare pieces let the fuzzer
    // put them anywhere in a request.
    requestWords.insert("[[account]]");
    requestWords.insert("[[access]]");
    requestWords.insert("[[refresh]]");
    requestWords.insert("[[seal:");
    requestWords.insert("]]");
    requestWords.insert("\n%%\n");
    requestWords.insert("WAIT ");
}

void MakePreferenceSeeds(const fs::path& out) {
    using Engine::PreferencesJson;
    const fs::path folder = out / "seeds/preferences";
    WriteFile(folder / "empty", PreferencesJson::Encode({}));
    WriteFile(
        folder / "game",
        PreferencesJson::Encode({{"kestrun_install_id", std::string("3f2a0c1e-5b7d-4e9f-8a6b-1c2d3e4f5a6b")},
                                 {"auto_login_data", std::string(R"({"userName":"player"})")},
                                 {"first_launch", int32_t{1}},
                                 {"volume", 0.5f}}));
    // Values at the edges of each type. The lowest int32 is written as a subtraction because
    // 2147483648 does not fit an int. NaN and infinity have no JSON number form, and 1e-45f rounds
    // to the smallest positive float.
    WriteFile(folder / "extremes",
              PreferencesJson::Encode({{"min", int32_t{-2147483647 - 1}},
                                       {"max", int32_t{2147483647}},
                                       {"nan", std::numeric_limits<float>::quiet_NaN()},
                                       {"inf", std::numeric_limits<float>::infinity()},
                                       {"tiny", 1e-45f},
                                       {"text", std::string("caf\xC3\xA9 \"quoted\"\n")}}));
}

void MakeLaunchLinkSeeds(const fs::path& out) {
    const fs::path folder = out / "seeds/launch_link";
    WriteFile(folder / "code", "kestrun://open?code=PLAY-1234");
    // Here code is not the first parameter, its value holds an escaped hyphen and a plus sign, and
    // a fragment follows the query.
    WriteFile(folder / "https", "https://play.example/launch?ref=mail&code=AB%2DCD+12#top");
    // %63 is the letter c, so the first name spells code only after decoding, and a plain code
    // follows it with another value.
    WriteFile(folder / "escaped_name", "kestrun://open?%63ode=%20trimmed%20&code=second");
    WriteFile(folder / "broken_escape", "kestrun://open?code=%G1");
    WriteFile(folder / "no_query", "kestrun://open");
}

// Every key and short text of the shipped content files below `folder`.
std::set<std::string> ContentWords(const fs::path& folder) {
    std::set<std::string> words;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") CollectWordsOfText(ReadFile(entry.path()), words);
    }
    return words;
}

// Looks only at the folder itself, not below it. The target folder is created first because
// copy_file does not create it, and a file of the same name is overwritten.
void CopyFiles(const fs::path& from, std::string_view extension, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() == extension)
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
}

void CopySeeds(const fs::path& source, const fs::path& out) {
    CopyFiles(source / "tests/fixtures/save", ".save", out / "seeds/save_file");
    // Both of the next copies go into level_file, so a content fixture with the name of a shipped
    // level would take its place.
    CopyFiles(source / "assets/content/levels", ".json", out / "seeds/level_file");
    CopyFiles(source / "tests/fixtures/content", ".json", out / "seeds/level_file");
    // This copy and the next have no overwrite option and create no folder. They rely on main
    // having emptied the output and made both folders beforehand.
    fs::copy_file(source / "assets/content/levels_database.json", out / "seeds/levels_database/shipped.json");
    fs::copy_file(source / "assets/init_settings.json", out / "seeds/init_settings/shipped.json");
    // These three formats use dictionaries kept in the source tree; none is built from collected
    // words.
    for (const char* format : {"save_file", "preferences", "launch_link"}) {
        fs::create_directories(out / "dict");
        fs::copy_file(source / "fuzz/dictionaries" / (std::string(format) + ".dict"),
                      out / "dict" / (std::string(format) + ".dict"), fs::copy_options::overwrite_existing);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: seed_maker OUTPUT_FOLDER SOURCE_FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path source = argv[2];
    const fs::path assets = source / "assets";
    const std::string jsonBase = ReadFile(source / "fuzz/dictionaries/json.dict");
    // Removes seeds left from an earlier run, which would otherwise stay in the corpus after being
    // renamed or dropped. A folder that does not exist is no error, and the rest of the output
    // folder is left alone.
    fs::remove_all(out / "seeds");
    fs::remove_all(out / "dict");
    fs::create_directories(out / "seeds/levels_database");
    fs::create_directories(out / "seeds/init_settings");

    CopySeeds(source, out);
    std::map<std::string, std::set<std::string>> words;
    MakeStandInSeeds(out, words);
    MakePreferenceSeeds(out);
    MakeLaunchLinkSeeds(out);
    // The request format is not JSON as a whole, so its dictionary starts empty, while those of
    // the answer readers start from the JSON base.
    for (const auto& [target, targetWords] : words)
        WriteDictionary(out / "dict" / (target + ".dict"), target == "stand_in_request" ? "" : jsonBase,
                        targetWords);
    WriteDictionary(out / "dict/level_file.dict", jsonBase, ContentWords(assets / "content/levels"));
    // The walk covers everything under assets, so these words include those of the level files as
    // well as both shipped JSON files copied as seeds.
    const std::set<std::string> content = ContentWords(assets);
    WriteDictionary(out / "dict/levels_database.dict", jsonBase, content);
    WriteDictionary(out / "dict/init_settings.dict", jsonBase, content);
    return 0;
}
