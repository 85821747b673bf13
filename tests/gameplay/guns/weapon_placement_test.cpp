// Gun placements: a character's authored placement puts its gun, and the receiver's authoring operations
// append, capture, compare and copy entries.
#include "gameplay/guns/i_weapon_placement_receiver.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/quaternion.h"
#include "gameplay/characters/character_test.h"

namespace GameplayTest {
namespace {

using Virelo::WeaponPlacementData;

using WeaponPlacement = CharacterTest;

// Builds one authored entry in a single expression, so the tests can list entries inline. The
// angles are in degrees: 90 about Y is a quarter turn in the test below.
WeaponPlacementData Placement(std::string id, glm::vec3 offset, glm::vec3 euler, glm::vec3 scale) {
    WeaponPlacementData placement(std::move(id));
    placement.localOffset = offset;
    placement.localEulerAngles = euler;
    placement.localScale = scale;
    return placement;
}

TEST_F(WeaponPlacement, EquippingPutsTheGunByItsEntryOrAtTheHoldersOriginWithoutOne) {
    AddGun(Gun("minigun"));
    auto* character =
        Engine::TemplateLibrary::Instantiate("Humanoid")->GetComponent<Virelo::CharacterBehavior>();
    // The entry for another gun comes first and lies far off at 9, so a lookup that ignored the id
    // and took the first entry would fail the position check.
    character->weaponPlacementData = {Placement("other", glm::vec3(9.0f), glm::vec3(0.0f), glm::vec3(1.0f)),
                                      Placement("minigun", {0.1f, 0.2f, 0.3f}, {0, 90, 0}, glm::vec3(2.0f))};
    character->SetData(Locked("minigun"));
    Engine::Transform* gun = character->Gun()->transform();
    EXPECT_NEAR(glm::distance(gun->localPosition(), glm::vec3(0.1f, 0.2f, 0.3f)), 0.0f, 1e-6);
    EXPECT_NEAR(glm::distance(gun->localScale(), glm::vec3(2.0f)), 0.0f, 1e-6);
    // The rotation is checked by what it does to a vector: a quarter turn about Y carries +Z to
    // +X. Comparing quaternions directly would be stricter than needed, since q and -q are the
    // same rotation.
    EXPECT_NEAR(glm::distance(gun->localRotation() * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)), 0.0f, 1e-5);
    EXPECT_FALSE(character->IsPlacementChanged("minigun", *gun));

    character->SetData({});  // the rifle has no entry
    gun = character->Gun()->transform();
    EXPECT_EQ(gun->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(gun->localScale(), glm::vec3(1.0f));
    // Equipping a gun without an entry leaves the authored list as it was, with its two entries.
    EXPECT_EQ(character->weaponPlacementData.size(), 2u);
}

TEST_F(WeaponPlacement, AuthoringAppendsCapturesComparesAndCopiesEntries) {
    auto* character = MakeCharacter();
    auto* other = MakeCharacter();
    Engine::Transform* weapon = Engine::GameObject::Create("Weapon")->transform();
    weapon->SetLocalPosition(glm::vec3(1.0f, 0.0f, 0.0f));

    EXPECT_TRUE(character->IsPlacementChanged("rifle", *weapon));  // no entry
    character->ApplyPlacement("rifle", *weapon);                   // no entry: one captured is appended
    ASSERT_EQ(character->weaponPlacementData.size(), 1u);
    EXPECT_FALSE(character->IsPlacementChanged("rifle", *weapon));

    weapon->SetLocalPosition(glm::vec3(1.0f, 0.0f, 1e-6f));  // squared distance 1e-12: the same
    EXPECT_FALSE(character->IsPlacementChanged("rifle", *weapon));
    // The squared distance is now 1e-8, which counts as a change, so the tolerance lies between
    // 1e-12 and 1e-8.
    weapon->SetLocalPosition(glm::vec3(1.0f, 0.0f, 1e-4f));
    EXPECT_TRUE(character->IsPlacementChanged("rifle", *weapon));
    // An entry for this id exists by now, so storing overwrites it in place and the count stays at
    // one.
    character->StorePlacement("rifle", *weapon);
    EXPECT_EQ(character->weaponPlacementData.size(), 1u);
    EXPECT_FALSE(character->IsPlacementChanged("rifle", *weapon));

    // The stale entry has to vanish, because copying replaces the whole list and does not merge
    // into it.
    other->weaponPlacementData = {WeaponPlacementData("stale")};
    other->CopyPlacementsFrom(*character);
    ASSERT_EQ(other->weaponPlacementData.size(), 1u);
    EXPECT_EQ(other->weaponPlacementData[0].weaponId, "rifle");
    EXPECT_FALSE(other->IsPlacementChanged("rifle", *weapon));
    EXPECT_EQ(other->ReceiverObject(), other->gameObject());
    EXPECT_EQ(other->GunHolder(), other->gunHolder.Get());
}

}  // namespace
}  // namespace GameplayTest
