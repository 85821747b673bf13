#include "framework/skins/skin_controller.h"

#include <algorithm>
#include <string>

#include "engine/content/key_hash.h"
#include "engine/core/ref.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "framework/save/save_controller.h"

namespace Virelo {
namespace {

struct ControllerStatics {
    Engine::Ref<SkinController> instance;
    SkinController::SkinCallback skinUnlocked;
    SkinController::SkinCallback skinSelected;
};

ControllerStatics& Statics() {
    static ControllerStatics statics;
    return statics;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "SkinController.ResetStatics",
                                                   [] { SkinController::ResetStatics(); });

}  // namespace

SkinController* SkinController::Instance() {
    return Statics().instance.Get();
}

SkinController::SkinCallback& SkinController::OnSkinUnlocked() {
    return Statics().skinUnlocked;
}

SkinController::SkinCallback& SkinController::OnSkinSelected() {
    return Statics().skinSelected;
}

void SkinController::ResetStatics() {
    ControllerStatics& statics = Statics();
    statics.instance.Reset();
    statics.skinUnlocked.Clear();
    statics.skinSelected.Clear();
}

void SkinController::Init() {
    Statics().instance = this;
    // Without the save (not loaded yet) the controller logs it and serves no selection.
    save_ = SaveController::GetSaveObject<SkinControllerSave>(SkinControllerSave::kSaveKey);
    selectedSkins_.clear();
    for (const std::shared_ptr<AbstractSkinDatabase>& database : handler.skinProviders) {
        if (database == nullptr) {
            Engine::Debug::LogError("[Skin Controller] The skins handler holds an empty database entry");
            continue;
        }
        InitDatabase(*database);
    }
    SaveSelection();
}

void SkinController::InitDatabase(AbstractSkinDatabase& database) {
    database.Init();
    if (save_ != nullptr) {
        const int count = database.SkinsCount();
        for (int i = 0; i < count; ++i) {
            ISkinData* skin = database.GetSkinData(i);
            if (skin == nullptr) continue;
            const auto& saved = save_->selectedSkins;
            if (std::find(saved.begin(), saved.end(), skin->Hash()) == saved.end()) continue;
            SetSelected(&database, skin);
            return;
        }
    }
    SelectDefault(&database);
}

ISkinData* SkinController::SelectDefault(AbstractSkinDatabase* database) {
    if (database == nullptr || database->SkinsCount() <= 0) return nullptr;
    ISkinData* first = database->GetSkinData(0);
    if (first == nullptr) return nullptr;
    first->Unlock();
    SetSelected(database, first);
    return first;
}

void SkinController::SetSelected(AbstractSkinDatabase* database, ISkinData* skin) {
    const auto entry = std::find_if(selectedSkins_.begin(), selectedSkins_.end(),
                                    [database](const auto& selected) { return selected.first == database; });
    if (entry != selectedSkins_.end()) {
        entry->second = skin;
        return;
    }
    selectedSkins_.emplace_back(database, skin);
}

void SkinController::SaveSelection() {
    if (save_ == nullptr) return;
    std::vector<int32_t> hashes;
    hashes.reserve(selectedSkins_.size());
    for (const auto& [database, skin] : selectedSkins_)
        hashes.push_back(skin->Hash());
    if (hashes == save_->selectedSkins) return;
    save_->selectedSkins = std::move(hashes);
    // Without the request the next autosave or focus-loss save would skip the change.
    SaveController::MarkSaveRequired();
}

ISkinData* SkinController::FindSkin(std::string_view id) const {
    const int32_t hash = Engine::KeyHash(id);
    for (const std::shared_ptr<AbstractSkinDatabase>& database : handler.skinProviders) {
        if (database == nullptr) continue;
        const int count = database->SkinsCount();
        for (int i = 0; i < count; ++i) {
            ISkinData* skin = database->GetSkinData(i);
            if (skin != nullptr && skin->Hash() == hash) return skin;
        }
    }
    return nullptr;
}

ISkinData* SkinController::GetSkin(std::string_view id) {
    ISkinData* skin = FindSkin(id);
    if (skin == nullptr) {
        Engine::Debug::LogError("[Skin Controller] There are no skin with id:'" + std::string(id) +
                                "' in any connected skin databases");
    }
    return skin;
}

bool SkinController::IsSkinUnlocked(std::string_view id) const {
    const ISkinData* skin = FindSkin(id);
    return skin != nullptr && skin->IsUnlocked();
}

void SkinController::UnlockSkin(ISkinData* skin, bool select) {
    if (skin == nullptr) {
        Engine::Debug::LogError("[Skin Controller] UnlockSkin was given no skin");
        return;
    }
    skin->Unlock();
    OnSkinUnlocked().Raise(skin);
    if (select) SelectSkin(skin);
}

void SkinController::UnlockSkin(std::string_view id, bool select) {
    ISkinData* skin = GetSkin(id);
    if (skin == nullptr) return;
    UnlockSkin(skin, select);
}

bool SkinController::IsSkinSelected(const ISkinData* skin) const {
    if (skin == nullptr) return false;
    return std::any_of(selectedSkins_.begin(), selectedSkins_.end(),
                       [skin](const auto& selected) { return selected.second == skin; });
}

bool SkinController::IsSkinSelected(std::string_view id) {
    const ISkinData* skin = GetSkin(id);
    return skin != nullptr && IsSkinSelected(skin);
}

void SkinController::SelectSkin(ISkinData* skin) {
    if (skin == nullptr || skin->Database() == nullptr) {
        Engine::Debug::LogError(
            "[Skin Controller] SelectSkin was given no skin, or one no database initialised");
        return;
    }
    SetSelected(skin->Database(), skin);
    SaveSelection();
    OnSkinSelected().Raise(skin);
}

void SkinController::SelectSkin(std::string_view id) {
    ISkinData* skin = GetSkin(id);
    if (skin == nullptr || !skin->IsUnlocked()) return;
    SelectSkin(skin);
}

ISkinData* SkinController::GetSelectedSkin(const AbstractSkinDatabase* database) const {
    const auto entry = std::find_if(selectedSkins_.begin(), selectedSkins_.end(),
                                    [database](const auto& selected) { return selected.first == database; });
    return entry != selectedSkins_.end() ? entry->second : nullptr;
}

}  // namespace Virelo
