// The hash every name-keyed registry of the game uses (save keys, pool names, ...). Stored data depends
// on it, so it must never change: over the key's UTF-16 code units, two 32-bit lanes start at 5381 and
// take alternate units (lane = lane * 33 ^ unit, wrapping); hashing stops at the end or at the first zero
// unit; the result is lane1 + lane2 * 1566083941, wrapped to 32 bits and read as signed.
// UTF-8 keys are hashed as the UTF-16 units they decode to (ill-formed bytes count as U+FFFD).
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

int32_t KeyHash(std::string_view utf8);
int32_t KeyHash(std::u16string_view utf16);

}  // namespace Engine
