// Reads a field-enciphered request body the way the server does, with the engine's own cipher: every
// top-level key in the order sent, each value split at its colon into the Base64 IV and ciphertext and
// deciphered with the shared key. A value that does not decipher reads as "<not deciphered>".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace EngineTest {

using SealedField = std::pair<std::string, std::string>;

std::vector<SealedField> OpenSealedFields(const std::string& body, const std::array<std::uint8_t, 32>& key);

}  // namespace EngineTest
