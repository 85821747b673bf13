// The enumerations of the level content, with the numbers stored data gives them. Content names members
// by their text ("Classic", "GiveWeapon"); EnumNames lists each enum's members once, so the name of a
// value and the reading of an authored name come from the same table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/content_reader.h"

namespace Virelo {

// Numbering starts at 1, so a zero value is no member and EnumName returns an empty name for it.
enum class MovementModeType { Classic = 1, Sideways = 2 };
enum class CharacterType { Humanoid = 0, Generic = 1 };
// The kinds of content an editor picker offers.
enum class LevelDataType { Character = 0, Weapon = 1, Camera = 2, Road = 3, Environment = 4 };
// How a character shows a shot.
enum class ShootingImpactType { None = 0, Shift = 1, Animation = 2, Both = 3 };
// The first six members match BoosterType in name and number; Money exists only here. Renumbering
// one enum alone would break that match.
enum class GateType {
    GiveCharacter = 0,
    GiveWeapon = 1,
    Health = 2,
    Damage = 3,
    FireRate = 4,
    Range = 5,
    Money = 6
};
enum class BoosterType { GiveCharacter = 0, GiveWeapon = 1, Health = 2, Damage = 3, FireRate = 4, Range = 5 };
// None is -1, so a zero-initialised value means Money, not None.
enum class DropableItemType { None = -1, Money = 0, Heal = 1 };
enum class DropFallingStyle { Default = 0, Bonus = 1 };
enum class OperationType { Plus = 0, Minus = 1, Multiply = 2, Divide = 3 };

// Declared but not defined: using EnumName or ReadEnum with an enum that has no table fails at
// compile time.
template <typename T>
struct EnumNames;

template <>
struct EnumNames<MovementModeType> {
    // The array's type and size are deduced from the entries, so every pair must have the same
    // type. That is why each name is wrapped in std::string_view. A member added to the enum needs
    // an entry here too, or EnumName returns an empty name and ReadEnum rejects its text.
    static constexpr std::array entries{std::pair{MovementModeType::Classic, std::string_view("Classic")},
                                        std::pair{MovementModeType::Sideways, std::string_view("Sideways")}};
};

template <>
struct EnumNames<CharacterType> {
    static constexpr std::array entries{std::pair{CharacterType::Humanoid, std::string_view("Humanoid")},
                                        std::pair{CharacterType::Generic, std::string_view("Generic")}};
};

template <>
struct EnumNames<LevelDataType> {
    // The names are matched exactly, including case: "Road" is accepted and "road" is not.
    static constexpr std::array entries{
        std::pair{LevelDataType::Character, std::string_view("Character")},
        std::pair{LevelDataType::Weapon, std::string_view("Weapon")},
        std::pair{LevelDataType::Camera, std::string_view("Camera")},
        std::pair{LevelDataType::Road, std::string_view("Road")},
        std::pair{LevelDataType::Environment, std::string_view("Environment")}};
};

template <>
struct EnumNames<ShootingImpactType> {
    static constexpr std::array entries{
        std::pair{ShootingImpactType::None, std::string_view("None")},
        std::pair{ShootingImpactType::Shift, std::string_view("Shift")},
        std::pair{ShootingImpactType::Animation, std::string_view("Animation")},
        std::pair{ShootingImpactType::Both, std::string_view("Both")}};
};

template <>
struct EnumNames<GateType> {
    // The order of entries sets only the order of names in ReadEnum's error message; the numbers
    // come from the enum.
    static constexpr std::array entries{std::pair{GateType::GiveCharacter, std::string_view("GiveCharacter")},
                                        std::pair{GateType::GiveWeapon, std::string_view("GiveWeapon")},
                                        std::pair{GateType::Health, std::string_view("Health")},
                                        std::pair{GateType::Damage, std::string_view("Damage")},
                                        std::pair{GateType::FireRate, std::string_view("FireRate")},
                                        std::pair{GateType::Range, std::string_view("Range")},
                                        std::pair{GateType::Money, std::string_view("Money")}};
};

template <>
struct EnumNames<BoosterType> {
    static constexpr std::array entries{
        std::pair{BoosterType::GiveCharacter, std::string_view("GiveCharacter")},
        std::pair{BoosterType::GiveWeapon, std::string_view("GiveWeapon")},
        std::pair{BoosterType::Health, std::string_view("Health")},
        std::pair{BoosterType::Damage, std::string_view("Damage")},
        std::pair{BoosterType::FireRate, std::string_view("FireRate")},
        std::pair{BoosterType::Range, std::string_view("Range")}};
};

template <>
struct EnumNames<DropableItemType> {
    // None has an entry, so content may state it outright.
    static constexpr std::array entries{std::pair{DropableItemType::None, std::string_view("None")},
                                        std::pair{DropableItemType::Money, std::string_view("Money")},
                                        std::pair{DropableItemType::Heal, std::string_view("Heal")}};
};

template <>
struct EnumNames<DropFallingStyle> {
    static constexpr std::array entries{std::pair{DropFallingStyle::Default, std::string_view("Default")},
                                        std::pair{DropFallingStyle::Bonus, std::string_view("Bonus")}};
};

template <>
struct EnumNames<OperationType> {
    // Operations are authored as words: "Plus" is accepted, "+" is not.
    static constexpr std::array entries{std::pair{OperationType::Plus, std::string_view("Plus")},
                                        std::pair{OperationType::Minus, std::string_view("Minus")},
                                        std::pair{OperationType::Multiply, std::string_view("Multiply")},
                                        std::pair{OperationType::Divide, std::string_view("Divide")}};
};

// The member's name ("GiveWeapon"); "" for a number outside the enum.
template <typename T>
std::string_view EnumName(T value) {
    // A linear search by value, so the numbers may have gaps or be negative, as with
    // DropableItemType::None. The returned view points at a string literal and stays valid for the
    // whole run.
    for (const auto& [member, name] : EnumNames<T>::entries) {
        if (member == value) return name;
    }
    return "";
}

// An authored member by name; any other text, or a number, is a content error at the node that lists
// the accepted names.
template <typename T>
T ReadEnum(const Engine::ContentReader& node) {
    const auto text = node.Get<std::string>();
    std::string accepted;
    // The list of accepted names grows during the search and is used only if no entry matches. For
    // MovementModeType the text "Diagonal" passes both entries and ends in: must be one of
    // "Classic", "Sideways".
    for (const auto& [member, name] : EnumNames<T>::entries) {
        if (name == text) return member;
        // The separator goes before each name except the first, so the list has no trailing comma.
        accepted += accepted.empty() ? "" : ", ";
        accepted += "\"" + std::string(name) + "\"";
    }
    // No return follows, so this function depends on Fail not coming back to it.
    node.Fail("must be one of " + accepted);
}

// The authored member at key, or fallback when the key is absent.
template <typename T>
T ReadEnumOr(const Engine::ContentReader& record, std::string_view key, T fallback) {
    // The fallback covers only an absent key. A key that is present with an unknown name still
    // fails in ReadEnum, so a misspelling is reported instead of silently becoming the default.
    return record.Has(key) ? ReadEnum<T>(record.Child(key)) : fallback;
}

}  // namespace Virelo
