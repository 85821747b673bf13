// How a save object (or a record inside one) declares its stored fields, once, for writing and reading:
//
//   class LevelNumberSave final : public ISaveObject {
//   public:
//       static constexpr std::string_view kSaveTypeName = "LevelNumberSave";
//       static constexpr auto SaveFields() {
//           return std::tuple{Field("levelNumber", &LevelNumberSave::levelNumber)};
//       }
//       int levelNumber = 0;
//   };
//
// The JSON keys are the given names, written in declaration order. A nested record declares SaveFields()
// the same way; it needs no type name.
#pragma once

#include <concepts>
#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"

namespace Virelo {

template <typename Owner, typename Member>
struct SaveField {
    std::string_view name;
    Member Owner::*member;
};

template <typename Owner, typename Member>
constexpr SaveField<Owner, Member> Field(std::string_view name, Member Owner::*member) {
    return {name, member};
}

template <typename T>
concept HasSaveFields = requires {
    T::SaveFields();
};

// What SaveController can hand out: a default-constructible save object with a declared class name (for
// the log) and declared fields.
template <typename T>
concept SaveObjectType =
    std::derived_from<T, ISaveObject> && std::default_initializable<T> && HasSaveFields<T> && requires {
    { T::kSaveTypeName } -> std::convertible_to<std::string_view>;
};

}  // namespace Virelo
