/*
 * Finds a member by its position in the class and uses the same position to pick the value from
 * the object's own slots.
 */
#include "framework/save/nrbf_document.h"

namespace Virelo {
namespace {

// For the name `hp`, `<hp>k__BackingField` matches: 2 + 1 + 16 = 19 characters. The size test
// comes first, so neither `front` nor `substr` reaches past the text.
bool IsBackingFieldOf(std::string_view stored, std::string_view name) {
    constexpr std::string_view kSuffix = ">k__BackingField";
    return stored.size() == name.size() + 1 + kSuffix.size() && stored.front() == '<' &&
           stored.substr(1, name.size()) == name && stored.substr(1 + name.size()) == kSuffix;
}

}  // namespace

std::optional<uint32_t> NrbfDocument::MemberIndex(uint32_t classIndex, std::string_view name) const {
    const std::span<const NrbfMember> members = Members(classes_[classIndex]);
    for (uint32_t i = 0; i < members.size(); ++i) {
        if (members[i].name == name || IsBackingFieldOf(members[i].name, name)) return i;
    }
    return std::nullopt;
}

// The kind is tested first because `classIndex` has a meaning only for class objects.
const NrbfValue* NrbfDocument::Member(const NrbfObject& object, std::string_view name) const {
    if (object.kind != NrbfObject::Kind::Class) return nullptr;
    const std::optional<uint32_t> index = MemberIndex(object.classIndex, name);
    if (!index) return nullptr;
    return &values_[object.firstValue + *index];
}

}  // namespace Virelo
