/*
 * Turns the drop settings document into a checked DropableItemSettings. Load opens the content and
 * hands it to FromContent, which passes each record to one of the two helpers below and then
 * checks the list of animations as a whole. A bad value is reported through Fail on the reader of
 * its own key, so the error carries that key's path.
 */
#include "gameplay/content/dropable_item_settings.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "framework/curves/curve_content.h"

namespace Virelo {
namespace {

DropableItemSettings::CustomDropItem ReadCustomDropItem(const Engine::ContentReader& record) {
    DropableItemSettings::CustomDropItem item;
    item.dropableItemType = ReadEnum<DropableItemType>(record.Child("dropableItemType"));
    // None is itself a member of the enum, so it is refused by hand: a provider of that type would
    // match only drops whose type was left unset.
    if (item.dropableItemType == DropableItemType::None)
        record.Child("dropableItemType").Fail("must name a kind of pickup, not \"None\"");
    item.prefab = record.Get<std::string>("prefab");
    if (item.prefab.empty()) record.Child("prefab").Fail("must not be empty");
    return item;
}

DropableItemSettings::DropAnimation ReadDropAnimation(const Engine::ContentReader& record) {
    DropableItemSettings::DropAnimation animation;
    animation.fallStyle = ReadEnum<DropFallingStyle>(record.Child("fallStyle"));
    animation.fallAnimationCurve = ReadCurve(record.Child("fallAnimationCurve"));
    animation.fallYAnimationCurve = ReadCurve(record.Child("fallYAnimationCurve"));
    animation.fallTime = record.Get<float>("fallTime");
    // The negated test refuses NaN as well as negative numbers; 0 passes.
    if (!(animation.fallTime >= 0.0f)) record.Child("fallTime").Fail("must be 0 or more");
    animation.offsetY = record.GetOr("offsetY", 0.0f);
    animation.radius = record.GetOr("radius", 0.0f);
    if (!(animation.radius >= 0.0f)) record.Child("radius").Fail("must be 0 or more");
    return animation;
}

}  // namespace

std::shared_ptr<DropableItemSettings> DropableItemSettings::FromContent(
    const Engine::ContentReader& document) {
    auto settings = std::make_shared<DropableItemSettings>();
    if (document.Has("customDropItems")) {
        for (const Engine::ContentReader record : document.Child("customDropItems"))
            settings->customDropItems.push_back(ReadCustomDropItem(record));
    }
    const Engine::ContentReader animations = document.Child("dropAnimations");
    for (const Engine::ContentReader record : animations)
        settings->dropAnimations.push_back(ReadDropAnimation(record));
    // The table of enum names drives the check, so a style added there needs an animation in the
    // content too. Two animations of one style pass, and Drop::GetAnimation then uses the first.
    // The failure is raised on the list because no single record is wrong.
    for (const auto& entry : EnumNames<DropFallingStyle>::entries) {
        const DropFallingStyle style = entry.first;
        const bool present =
            std::any_of(settings->dropAnimations.begin(), settings->dropAnimations.end(),
                        [style](const DropAnimation& animation) { return animation.fallStyle == style; });
        if (!present) animations.Fail("has no animation of fallStyle \"" + std::string(entry.second) + "\"");
    }
    return settings;
}

std::shared_ptr<DropableItemSettings> DropableItemSettings::Load(std::string_view relativePath) {
    return FromContent(Engine::ContentLibrary::Read(relativePath));
}

}  // namespace Virelo
