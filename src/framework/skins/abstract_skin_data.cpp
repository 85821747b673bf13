#include "framework/skins/abstract_skin_data.h"

#include "engine/content/key_hash.h"
#include "engine/log/debug.h"
#include "framework/save/save_controller.h"

namespace Virelo {

void AbstractSkinData::Init(AbstractSkinDatabase* database) {
    // The save controller logs why it has nothing (not loaded, or another object under this key).
    save_ = SaveController::GetSaveObject<SkinSave>(id);
    hash_ = Engine::KeyHash(id);
    database_ = database;
}

void AbstractSkinData::Unlock() {
    if (save_ == nullptr) {
        Engine::Debug::LogErrorf("[Skin Data] Skin '{}' has no save and cannot be unlocked", id);
        return;
    }
    if (save_->isUnlocked) return;
    save_->isUnlocked = true;
    SaveController::MarkSaveRequired();
}

}  // namespace Virelo
