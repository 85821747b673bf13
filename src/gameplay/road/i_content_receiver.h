// An object made from a content record that wants the record itself (a gun its GunData, a character its
// CharacterData), handed over when the object is taken from its pool or created.
#pragma once

namespace Virelo {

template <typename Data>
class IContentReceiver {
public:
    virtual ~IContentReceiver() = default;
    virtual void SetContent(const Data& data) = 0;
};

// A character that arms itself once its record is set.
class IGunEquipper {
public:
    virtual ~IGunEquipper() = default;
    virtual void EquipGun() = 0;
};

}  // namespace Virelo
