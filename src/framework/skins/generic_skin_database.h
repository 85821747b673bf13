// A skin database over an array of one record type T, authored in order.
#pragma once

#include <concepts>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/log/debug.h"
#include "framework/skins/abstract_skin_database.h"

namespace Virelo {

template <typename T>
requires std::derived_from<T, ISkinData>
class GenericSkinDatabase : public AbstractSkinDatabase {
public:
    GenericSkinDatabase() = default;
    explicit GenericSkinDatabase(std::vector<T> authored) : skins(std::move(authored)) {}

    const std::vector<T>& Skins() const { return skins; }

    int SkinsCount() const override { return static_cast<int>(skins.size()); }
    std::type_index SkinType() const override { return typeid(T); }

    ISkinData* GetSkinData(int index) override {
        if (index < 0 || index >= SkinsCount()) {
            Engine::Debug::LogErrorf("[Skin Database] No skin at index {} of {}", index, SkinsCount());
            return nullptr;
        }
        return &skins[static_cast<size_t>(index)];
    }

    ISkinData* GetSkinData(std::string_view id) override {
        for (T& skin : skins) {
            if (skin.Id() == id) return &skin;
        }
        return nullptr;
    }

    void Init() override {
        for (T& skin : skins)
            skin.Init(this);
    }

protected:
    // Authored; not resized after Init, since the controller holds its elements.
    std::vector<T> skins;
};

}  // namespace Virelo
