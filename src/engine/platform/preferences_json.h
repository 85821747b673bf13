// The preferences file format. A versioned JSON object whose "values" map each key to a one-member object
// naming its type, so ints, floats and strings survive a round trip unchanged:
//   {"format": 1, "values": {"coins": {"int": 120}, "volume": {"float": 0.5}, "name": {"string": "Ada"}}}
// Floats that JSON cannot hold (NaN, infinities) are written as the strings "nan", "inf" and "-inf".
// Decoding is strict: anything unexpected makes the whole file count as damaged, with a reason.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/preference_value.h"

namespace Engine {

class PreferencesJson {
public:
    struct Decoded {
        bool ok = false;
        std::string error;
        std::map<std::string, PreferenceValue> values;
    };

    static std::string Encode(const std::map<std::string, PreferenceValue>& values);
    static Decoded Decode(std::string_view text);
};

}  // namespace Engine
