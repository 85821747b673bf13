// The skins of a game: the databases of its handler, which skin of each is selected (kept in the save
// under "Skin Controller Save" as the key hashes of the skins' ids), and unlocking and selecting with
// events. After Init every database with skins has exactly one selected skin: the saved one, or its first
// skin (then unlocked) when no saved hash matches.
//
// This program authors no skins: no record type, no database and no object carrying this controller
// exist, and nothing calls Init. A game that uses skins supplies them and calls Init once the save is
// loaded.
//
// Instance and the two events are static, for code that holds no reference (a skin reward in a shop
// offer); they are cleared at the earliest start-up stage. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/event/event.h"
#include "engine/platform/platform_services.h"
#include "framework/skins/abstract_skin_database.h"
#include "framework/skins/i_skins_provider.h"
#include "framework/skins/skin_controller_save.h"
#include "framework/skins/skins_handler.h"

namespace Virelo {

class SkinController : public Engine::Component, public ISkinsProvider {
    ENGINE_COMPONENT(SkinController, "Virelo.SkinController")
public:
    using SkinCallback = Engine::Event<ISkinData*>;

    SkinsHandler handler;

    // The controller that ran Init last, while it lives.
    static SkinController* Instance();
    static SkinCallback& OnSkinUnlocked();
    static SkinCallback& OnSkinSelected();
    static void ResetStatics();

    // Becomes the instance, reads the saved selections, initialises every database in order and writes
    // the selections back.
    void Init();

    // The skin whose hash is the id's, searching every database in order; none, with an error, when no
    // database holds it.
    ISkinData* GetSkin(std::string_view id) override;
    // False, silently, for an id no database holds.
    bool IsSkinUnlocked(std::string_view id) const;
    // Unlocks, raises OnSkinUnlocked, then selects when asked.
    void UnlockSkin(ISkinData* skin, bool select) override;
    void UnlockSkin(std::string_view id, bool select) override;
    bool IsSkinSelected(const ISkinData* skin) const override;
    bool IsSkinSelected(std::string_view id) override;
    // Selects the skin whether or not it is unlocked, saves the selection, raises OnSkinSelected.
    void SelectSkin(ISkinData* skin) override;
    // Only a skin that is found and unlocked.
    void SelectSkin(std::string_view id) override;

    ISkinData* GetSelectedSkin(const AbstractSkinDatabase* database) const;
    // The database's first skin, unlocked and selected with no event and no save of the selection; none
    // for a database without skins.
    ISkinData* SelectDefault(AbstractSkinDatabase* database);

    // The first database of the handler that is a T (a derived class counts), else none.
    template <typename T>
    T* GetDatabase() const;
    template <typename T>
    ISkinData* GetSelectedSkin() const {
        return GetSelectedSkin(GetDatabase<T>());
    }
    // In database order; empty without such a database.
    template <typename T>
    std::vector<ISkinData*> GetUnlockedSkins() const;
    // None without such a database or when it has no skins.
    template <typename T>
    ISkinData* GetRandomSkin() const;
    template <typename T>
    ISkinData* SelectDefault() {
        return SelectDefault(GetDatabase<T>());
    }

private:
    ISkinData* FindSkin(std::string_view id) const;
    void InitDatabase(AbstractSkinDatabase& database);
    void SetSelected(AbstractSkinDatabase* database, ISkinData* skin);
    void SaveSelection();

    std::shared_ptr<SkinControllerSave> save_;
    // In the order the databases first got a selection, which is the order the selections are saved in.
    std::vector<std::pair<const AbstractSkinDatabase*, ISkinData*>> selectedSkins_;
};

template <typename T>
T* SkinController::GetDatabase() const {
    for (const std::shared_ptr<AbstractSkinDatabase>& database : handler.skinProviders) {
        if (auto* typed = dynamic_cast<T*>(database.get())) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<ISkinData*> SkinController::GetUnlockedSkins() const {
    std::vector<ISkinData*> unlocked;
    T* database = GetDatabase<T>();
    if (database == nullptr) return unlocked;
    const int count = database->SkinsCount();
    for (int i = 0; i < count; ++i) {
        ISkinData* skin = database->GetSkinData(i);
        if (skin != nullptr && skin->IsUnlocked()) unlocked.push_back(skin);
    }
    return unlocked;
}

template <typename T>
ISkinData* SkinController::GetRandomSkin() const {
    T* database = GetDatabase<T>();
    if (database == nullptr) return nullptr;
    const int count = database->SkinsCount();
    if (count <= 0) return nullptr;
    return database->GetSkinData(Engine::PlatformServices::Random().Range(0, count));
}

}  // namespace Virelo
