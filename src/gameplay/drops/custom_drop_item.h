// A provider that pools an authored pickup template for one drop type.
#pragma once

#include <memory>

#include "framework/pool/pool.h"
#include "gameplay/content/dropable_item_settings.h"
#include "gameplay/drops/i_drop_item.h"

namespace Virelo {

class CustomDropItem : public IDropItem {
public:
    explicit CustomDropItem(DropableItemSettings::CustomDropItem settings) : settings_(std::move(settings)) {}

    DropableItemType DropType() const override { return settings_.dropableItemType; }
    void Init() override;
    Engine::GameObject* GetObject(const DropData& data) override;
    void Release() override;

private:
    DropableItemSettings::CustomDropItem settings_;
    std::unique_ptr<Pool> pool_;
};

}  // namespace Virelo
