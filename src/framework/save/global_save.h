// The record the save file holds: the containers in registration order, the stored play time, the time of
// the last save made by the game, and two time marks. The containers are at once the stored array and the
// working list that lookups use (the file is written only after a flush, when the two are the same).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/key_hash.h"
#include "engine/log/debug.h"
#include "framework/save/dot_net_date_time.h"
#include "framework/save/save_field.h"
#include "framework/save/save_type.h"
#include "framework/save/saved_data_container.h"

namespace Virelo {

class GlobalSave {
public:
    float gameTime = 0.0f;
    DotNetDateTime lastExitTime;
    float startTimeMark = 0.0f;
    float currentTimeMark = 0.0f;

    const std::vector<SavedDataContainer>& containers() const { return containers_; }
    // A container as read from a file.
    void AddLoadedContainer(int32_t hash, std::optional<std::string> json);
    void ReserveContainers(size_t count) { containers_.reserve(count); }
    // Reading a file into a record that held one before, so its storage serves again: the container at
    // `index` becomes the one read, in place, or it is appended at the end (`index` is at most the count).
    void LoadContainerAt(size_t index, int32_t hash, std::optional<std::string_view> json);
    // Keeps the first `count` containers and drops the rest.
    void KeepContainers(size_t count);
    // The members a file sets go back to a new record's values; the containers stay.
    void ResetStoredValues();

    // After loading: no container has a live object yet, and both time marks are `timeMark`.
    void Init(float timeMark);
    // Before writing: every container flushed, the time marks moved into the play time, and, when asked,
    // the exit time set to now on the local clock.
    void Flush(bool updateExitTime);

    // The object under `hash`: made from its stored JSON at the first lookup, created with its defaults
    // when there is none, the same object on every later lookup. Nothing (and an error) when the live
    // object is of another class than T, or when `key` differs from the key of an earlier lookup that had
    // the same hash.
    template <SaveObjectType T>
    std::shared_ptr<T> GetSaveObject(int32_t hash, std::string_view key = {});

    // Puts `object` under the hash, replacing any container of that hash.
    template <SaveObjectType T>
    void Register(int32_t hash, std::shared_ptr<T> object);
    template <SaveObjectType T>
    void Register(std::string_view key, std::shared_ptr<T> object);

    // Logs every container (a debugging aid).
    void Info() const;

private:
    SavedDataContainer* Find(int32_t hash);
    bool KeyMatches(SavedDataContainer& container, std::string_view key) const;
    // "[GlobalSave] <what> <type> with hash: <hash>".
    static void LogLookup(std::string_view what, std::string_view typeName, int32_t hash);
    void LogWrongType(const SavedDataContainer& container, std::string_view wanted) const;
    // Appends the container, or replaces the first one of its hash; true when it replaced one.
    bool Put(SavedDataContainer container);

    std::vector<SavedDataContainer> containers_;
};

template <SaveObjectType T>
std::shared_ptr<T> GlobalSave::GetSaveObject(int32_t hash, std::string_view key) {
    SavedDataContainer* container = Find(hash);
    if (container == nullptr) {
        auto object = std::make_shared<T>();
        SavedDataContainer& created = containers_.emplace_back(hash, object, SaveTypeOf<T>());
        created.SetKey(key);
        LogLookup("Created new save object of type", T::kSaveTypeName, hash);
        return object;
    }
    if (!KeyMatches(*container, key)) return nullptr;
    if (!container->restored() || container->saveObject() == nullptr) {
        std::shared_ptr<T> object = container->Restore<T>();
        LogLookup("Restored save object of type", T::kSaveTypeName, hash);
        return object;
    }
    if (container->type() != &SaveTypeOf<T>()) {
        LogWrongType(*container, T::kSaveTypeName);
        return nullptr;
    }
    return std::static_pointer_cast<T>(container->saveObject());
}

template <SaveObjectType T>
void GlobalSave::Register(int32_t hash, std::shared_ptr<T> object) {
    if (object == nullptr) {
        Engine::Debug::LogError("[GlobalSave] Cannot register null save object");
        return;
    }
    const bool replaced = Put(SavedDataContainer(hash, std::move(object), SaveTypeOf<T>()));
    LogLookup(
        replaced ? "Replaced save object with new instance of type" : "Registered new save object of type",
        T::kSaveTypeName, hash);
}

template <SaveObjectType T>
void GlobalSave::Register(std::string_view key, std::shared_ptr<T> object) {
    const int32_t hash = Engine::KeyHash(key);
    const bool registering = object != nullptr;
    Register(hash, std::move(object));
    if (!registering) return;
    if (SavedDataContainer* container = Find(hash)) container->SetKey(key);
}

}  // namespace Virelo
