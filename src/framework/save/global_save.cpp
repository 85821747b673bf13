/*
 * Holds the save record's data containers along with its play time and exit time. Loading fills
 * the list by position, Init clears the restored marks and starts the time count, and Flush
 * flushes the containers and folds the elapsed time into gameTime. Lookups go by hash, and
 * KeyMatches catches two different keys that share one.
 */
#include "framework/save/global_save.h"

#include <algorithm>

#include "engine/platform/platform_services.h"

namespace Virelo {

void GlobalSave::AddLoadedContainer(int32_t hash, std::optional<std::string> json) {
    containers_.emplace_back(hash, std::move(json));
}

void GlobalSave::LoadContainerAt(size_t index, int32_t hash, std::optional<std::string_view> json) {
    // The index may name a held container or the next free place: with 3 held, 0 to 2 reload, 3
    // appends and 4 is refused, so no gap can form.
    if (index > containers_.size()) {
        Engine::Debug::LogErrorf("[GlobalSave] Cannot load container {} after only {}", index,
                                 containers_.size());
        return;
    }
    if (index < containers_.size()) {
        containers_[index].Reload(hash, json);
        return;
    }
    // The text is copied into an owned string, and a missing text stays distinct from an empty
    // one.
    containers_.emplace_back(hash, json ? std::optional<std::string>(*json) : std::nullopt);
}

void GlobalSave::KeepContainers(size_t count) {
    // After 3 containers are reloaded over 5 held ones, a count of 3 drops the 2 left over; a
    // count at or above the size changes nothing.
    if (count < containers_.size())
        containers_.erase(containers_.begin() + static_cast<std::ptrdiff_t>(count), containers_.end());
}

void GlobalSave::ResetStoredValues() {
    gameTime = 0.0f;
    lastExitTime = DotNetDateTime();
    startTimeMark = 0.0f;
    currentTimeMark = 0.0f;
}

void GlobalSave::Init(float timeMark) {
    for (SavedDataContainer& container : containers_)
        container.SetRestored(false);
    startTimeMark = timeMark;
    currentTimeMark = timeMark;
}

void GlobalSave::Flush(bool updateExitTime) {
    for (SavedDataContainer& container : containers_)
        container.Flush();
    gameTime += currentTimeMark - startTimeMark;
    // Moving the start mark up keeps a second flush from counting the same time again: marks 10
    // and 25 add 15, then 0.
    startTimeMark = currentTimeMark;
    if (updateExitTime) lastExitTime = DotNetDateTime::FromLocal(Engine::PlatformServices::Clock().Now());
}

void GlobalSave::Info() const {
    Engine::Debug::Logf("[GlobalSave] Total save objects: {}", containers_.size());
    for (const SavedDataContainer& container : containers_) {
        const std::string_view type = container.type() != nullptr ? container.type()->name : "null";
        Engine::Debug::Logf("Hash: {}, Restored: {}, Type: {}", container.hash(),
                            container.restored() ? "True" : "False", type);
    }
}

SavedDataContainer* GlobalSave::Find(int32_t hash) {
    for (SavedDataContainer& container : containers_) {
        if (container.hash() == hash) return &container;
    }
    return nullptr;
}

bool GlobalSave::KeyMatches(SavedDataContainer& container, std::string_view key) const {
    if (key.empty()) return true;
    // A container without a key takes the first one asked for, and later keys are compared with
    // it.
    if (container.key().empty()) {
        container.SetKey(key);
        return true;
    }
    if (container.key() == key) return true;
    Engine::Debug::LogErrorf(
        "[GlobalSave] Keys \"{}\" and \"{}\" have the same hash: {}; \"{}\" gets no save object",
        container.key(), key, container.hash(), key);
    return false;
}

void GlobalSave::LogLookup(std::string_view what, std::string_view typeName, int32_t hash) {
    Engine::Debug::Logf("[GlobalSave] {} {} with hash: {}", what, typeName, hash);
}

void GlobalSave::LogWrongType(const SavedDataContainer& container, std::string_view wanted) const {
    Engine::Debug::LogErrorf("[GlobalSave] Save object with hash: {} is of type {}, not {}", container.hash(),
                             container.type()->name, wanted);
}

// A replacement goes to the end instead of the old place: hashes 1, 2, 3 with a new 2 become 1, 3,
// 2.
bool GlobalSave::Put(SavedDataContainer container) {
    const auto existing =
        std::find_if(containers_.begin(), containers_.end(),
                     [&](const SavedDataContainer& c) { return c.hash() == container.hash(); });
    const bool replaced = existing != containers_.end();
    if (replaced) containers_.erase(existing);
    containers_.push_back(std::move(container));
    return replaced;
}

}  // namespace Virelo
