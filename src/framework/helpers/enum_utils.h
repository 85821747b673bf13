// Every value of an enum, in ascending order of value. C++ cannot list an enum's members by itself, so
// each enum used here says them once, next to its definition, with a specialisation of EnumValues:
//   template <> struct EnumValues<AudioType> {
//       static constexpr std::array values{AudioType::Music, AudioType::Sound};
//   };
#pragma once

#include <algorithm>
#include <array>
#include <type_traits>

namespace Virelo {

template <typename T>
struct EnumValues;

namespace EnumUtils {

template <typename T>
requires std::is_enum_v<T>
auto GetAll() {
    auto values = EnumValues<T>::values;
    std::sort(values.begin(), values.end(), [](T a, T b) {
        return static_cast<std::underlying_type_t<T>>(a) < static_cast<std::underlying_type_t<T>>(b);
    });
    return values;
}

}  // namespace EnumUtils
}  // namespace Virelo
