// A squad member: its kind, whether it is the default of that kind, and the gun it may be locked to.
#pragma once

#include <string>

#include "engine/content/content_reader.h"
#include "gameplay/content/abstract_data.h"
#include "gameplay/content/content_enums.h"

namespace Virelo {

class CharacterData : public AbstractData {
public:
    CharacterType characterType = CharacterType::Humanoid;
    bool isDefault = false;
    bool isGunLocked = false;
    std::string lockedGunId;  // a GunData id, read when isGunLocked
    std::string previewSprite;
    ShootingImpactType shootingImpactType = ShootingImpactType::None;
    std::string displayName;

    static CharacterData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
