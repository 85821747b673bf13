// A provider of pickup objects for one drop type; Drop asks the first provider of a drop's type.
#pragma once

#include "gameplay/content/content_enums.h"
#include "gameplay/drops/drop_data.h"

namespace Engine {
class GameObject;
}

namespace Virelo {

class IDropItem {
public:
    virtual ~IDropItem() = default;

    virtual DropableItemType DropType() const = 0;
    virtual void Init() = 0;
    // An inactive pooled object for the drop, or null when there is none.
    virtual Engine::GameObject* GetObject(const DropData& data) = 0;
    virtual void Release() = 0;
};

}  // namespace Virelo
