// A booster that shows what it gives: a character standing on it, facing the squad, who joins with more
// of its kind, or a gun above it that becomes the squad gun. Whatever it still shows when cleared goes
// back where it came from: the character is disposed of (its gun returns to its pool) and the gun is
// returned to the pools' container. An id naming no record logs an error; the booster then shows and
// gives nothing.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/boosters/booster_behavior.h"

namespace Virelo {

class CharacterBehavior;
class GunBehavior;

class ExplicitBoosterBehavior : public BoosterBehavior {
    ENGINE_COMPONENT(ExplicitBoosterBehavior, "Virelo.ExplicitBoosterBehavior")
public:
    static constexpr float kShownHeight = 1.0f;

    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Text> displayNameText;
    Engine::Ref<Engine::Image> iconImage;  // the picture of the character or gun given, beside the amount

    CharacterBehavior* ShownCharacter() const { return shownCharacter_.Get(); }
    GunBehavior* ShownGun() const { return shownGun_.Get(); }

    void SetUp() override;
    void ApplyTo(PlayerBehavior& squad) override;
    static void AddToSquad(PlayerBehavior& squad, CharacterBehavior& character);

protected:
    void OnCleared() override;
    // A pooled gun of the record's id, with the gun's name shown; null (logged) when there is none.
    GunBehavior* TakeGun();
    void ShowGun(GunBehavior* gun);
    // Lets go of whatever is still shown.
    void ReleaseShown();

private:
    void ShowCharacter();
    void GiveCharacters(PlayerBehavior& squad);
    void GiveGun(PlayerBehavior& squad);

    Engine::Ref<CharacterBehavior> shownCharacter_;
    Engine::Ref<GunBehavior> shownGun_;
};

}  // namespace Virelo
