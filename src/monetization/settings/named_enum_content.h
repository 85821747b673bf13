// Reads an enum authored by its member's name ("bannerType": "Dummy"); a name that is not a member is a
// content error at its key, listing the members.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/content_reader.h"
#include "framework/helpers/enum_utils.h"

namespace Virelo {

template <typename T>
T ReadNamedEnum(const Engine::ContentReader& record, std::string_view key, T fallback,
                std::string_view (*nameOf)(T)) {
    if (!record.Has(key)) return fallback;
    const Engine::ContentReader value = record.Child(key);
    const auto name = value.Get<std::string>();
    std::string members;
    for (const T member : EnumValues<T>::values) {
        if (nameOf(member) == name) return member;
        members += (members.empty() ? "\"" : ", \"") + std::string(nameOf(member)) + "\"";
    }
    value.Fail("must be one of " + members);
}

}  // namespace Virelo
