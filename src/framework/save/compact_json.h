// Compact JSON text of a tree whose floats hold 32-bit values, each printed as the shortest text that
// reads back as the same float. nlohmann's own dump prints a double, so 0.1f would come out as
// 0.10000000149011612, and its Grisu2 digits are not always the shortest; std::to_chars is exact.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Virelo::CompactJson {

// The JSON number for a float: the double nearest its shortest decimal text, which the dump below prints
// as exactly that text. JSON has no infinity or NaN, so those become null.
nlohmann::ordered_json Float(float value);

// No spaces, keys in insertion order, invalid UTF-8 in strings replaced by U+FFFD (never a throw).
std::string Dump(const nlohmann::ordered_json& tree);

}  // namespace Virelo::CompactJson
