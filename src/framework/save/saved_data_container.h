// One entry of the save: the hash of its key, the JSON text of its object as last written or loaded,
// whether its live object exists since start-up (`restored`), and that live object with its class.
// A container loaded from the file holds only text until its first lookup turns the text into an object;
// one created by a lookup or a registration holds its object from the start.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"
#include "framework/save/save_json.h"
#include "framework/save/save_type.h"

namespace Virelo {

class SavedDataContainer {
public:
    // As loaded: text only (nothing when the file held a null).
    SavedDataContainer(int32_t hash, std::optional<std::string> json);
    // A live object; restored from the start.
    SavedDataContainer(int32_t hash, std::shared_ptr<ISaveObject> saveObject, const SaveType& type);

    // Becomes a container as loaded, writing the text over this one's (its storage is reused); any live
    // object and key are dropped.
    void Reload(int32_t hash, std::optional<std::string_view> json);

    int32_t hash() const { return hash_; }
    const std::optional<std::string>& json() const { return json_; }
    bool restored() const { return restored_; }
    void SetRestored(bool value) { restored_ = value; }
    const std::shared_ptr<ISaveObject>& saveObject() const { return saveObject_; }
    // The live object's class, or null while there is none.
    const SaveType* type() const { return type_; }

    // The key text of the first lookup by key in this run; empty when looked up by hash only.
    const std::string& key() const { return key_; }
    void SetKey(std::string_view key) { key_ = key; }

    // Before a save: the live object copies its live values into its fields, and a restored container
    // takes the object's JSON; a container not fetched since start-up keeps its loaded text.
    void Flush();

    // Turns the text into a T. Text that is missing, empty or not readable as a T gives a T with its
    // defaults (the fields that could be read are kept) and an error in the log, never a throw.
    template <SaveObjectType T>
    std::shared_ptr<T> Restore();

private:
    void LogUnreadable(std::string_view typeName, std::string_view why) const;

    int32_t hash_ = 0;
    std::optional<std::string> json_;
    bool restored_ = false;
    std::shared_ptr<ISaveObject> saveObject_;
    const SaveType* type_ = nullptr;
    std::string key_;
};

template <SaveObjectType T>
std::shared_ptr<T> SavedDataContainer::Restore() {
    auto object = std::make_shared<T>();
    if (!json_ || json_->empty()) {
        LogUnreadable(T::kSaveTypeName, json_ ? "the stored JSON is empty" : "no JSON is stored");
    } else if (std::optional<std::string> problem = SaveJson::Read(*json_, *object)) {
        LogUnreadable(T::kSaveTypeName, *problem);
    }
    saveObject_ = object;
    type_ = &SaveTypeOf<T>();
    restored_ = true;
    return object;
}

}  // namespace Virelo
