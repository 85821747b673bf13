// An authored collection of skin records of one type. The records belong to the database: pointers to
// them stay valid while it lives, so the skin controller keeps them as the selected skins.
#pragma once

#include <string_view>
#include <typeindex>

#include "framework/skins/i_skin_data.h"

namespace Virelo {

class AbstractSkinDatabase {
public:
    AbstractSkinDatabase() = default;
    virtual ~AbstractSkinDatabase() = default;
    // The records know their database by address.
    AbstractSkinDatabase(const AbstractSkinDatabase&) = delete;
    AbstractSkinDatabase& operator=(const AbstractSkinDatabase&) = delete;

    virtual int SkinsCount() const = 0;
    // The record type of the skins.
    virtual std::type_index SkinType() const = 0;
    // None (with an error) outside [0, SkinsCount).
    virtual ISkinData* GetSkinData(int index) = 0;
    // The first skin with this id, else none.
    virtual ISkinData* GetSkinData(std::string_view id) = 0;
    // Initialises every skin with this database, in order.
    virtual void Init() = 0;
};

}  // namespace Virelo
