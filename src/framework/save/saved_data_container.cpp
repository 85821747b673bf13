/*
 * Moves a save entry between stored text and live object: Reload returns it to text alone, and
 * Flush refreshes the text from the object.
 */
#include "framework/save/saved_data_container.h"

#include "engine/log/debug.h"

namespace Virelo {

SavedDataContainer::SavedDataContainer(int32_t hash, std::optional<std::string> json)
    : hash_(hash), json_(std::move(json)) {}

SavedDataContainer::SavedDataContainer(int32_t hash, std::shared_ptr<ISaveObject> saveObject,
                                       const SaveType& type)
    : hash_(hash), restored_(true), saveObject_(std::move(saveObject)), type_(&type) {}

void SavedDataContainer::Reload(int32_t hash, std::optional<std::string_view> json) {
    hash_ = hash;
    if (!json) {
        json_.reset();
    } else if (json_) {
        json_->assign(*json);
    } else {
        json_.emplace(*json);
    }
    restored_ = false;
    saveObject_.reset();
    type_ = nullptr;
    key_.clear();
}

void SavedDataContainer::Flush() {
    if (saveObject_ == nullptr) return;
    // Must come before the JSON is written, or the text would hold the fields' older values.
    saveObject_->Flush();
    // type_ needs no null check: it is set and cleared together with saveObject_.
    if (restored_) json_ = type_->writeJson(*saveObject_);
}

void SavedDataContainer::LogUnreadable(std::string_view typeName, std::string_view why) const {
    Engine::Debug::LogErrorf(
        "[GlobalSave] Save object of type {} with hash: {} could not be read ({}); it starts "
        "with its defaults",
        typeName, hash_, why);
}

}  // namespace Virelo
