// The body of a progress save: thirteen fields in a fixed order, each value enciphered on its own by the
// field cipher from its plain text, and the run id, when one is known, spliced in as a last field. The
// number texts are the server's forms: plain decimal integers, and the upgrade values rounded to two (or
// one) decimals with halves away from zero and no trailing zeros.
#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/crypto_result.h"
#include "gameplay/progress/level_result.h"

namespace Virelo {

struct ProgressSaveFields {
    std::string accountId;
    std::string gameId;
    int levelNo = 1;
    int reward = 0;
    int cash = 0;
    std::string status;
    LevelResult levelResult = LevelResult::NONE;
    float damage = 0.0f;
    float fireRate = 0.0f;
    int health = 0;
    bool adWatched = false;
    int cashCollected = 0;
    bool resetGame = false;
    // Empty: no run id is sent.
    std::string runId;
};

class ProgressSaveBody {
public:
    // The value widened to double, rounded to 2 (F2) or 1 (F1) decimals with halves away from zero, and
    // written with no trailing zeros: F2(1) is "1", F2(0.125f) "0.13", F1(1.25f) "1.3".
    static std::string F2(float value);
    static std::string F1(float value);

    // The compact enciphered body; fails, with the cipher's error, when any field cannot be enciphered.
    static Engine::CryptoResult<std::string> Build(const ProgressSaveFields& fields);
    // The body up to its last closing brace, the key with the enciphered value, and the brace again; an
    // empty value leaves the body as it is.
    static Engine::CryptoResult<std::string> AppendEncryptedField(std::string json, std::string_view key,
                                                                  std::string_view plain);
};

}  // namespace Virelo
