// Random (version 4) UUIDs in their lowercase 8-4-4-4-12 text form, for ids that must not collide or be
// guessed.
#pragma once

#include <string>

#include "engine/crypto/crypto_result.h"

namespace Engine {

class Uuid {
public:
    static CryptoResult<std::string> NewV4();
};

}  // namespace Engine
