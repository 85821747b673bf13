// The game's save: loads the save file at start-up, hands out save objects by key, and writes the whole
// record back when a save was asked for (every `autoSaveDelay` seconds of game time, when the application
// loses focus, and when game code forces one). Owners change their objects in memory and call
// MarkSaveRequired; the next save writes them.
//
// A save flushes and encodes the record on the main thread, then writes the bytes on the writer thread
// (or at once) by atomic replacement; "[Save Controller]: Game is saved!" is logged when the file is in
// place, and a failed write is logged and asks for the next save again. Main thread only.
//
// The player is told when progress cannot be saved: a system message "Progress cannot be saved: <reason>"
// (also logged as a warning) when the data folder cannot be written at start-up or another game holds it
// ("<folder> is in use by another game": nothing is then written for the rest of the run), and at a
// failed save of the game after one that succeeded; never twice without a successful save between, so a
// folder that stays unwritable does not raise a toast at every save.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/key_hash.h"
#include "engine/event/event.h"
#include "engine/platform/local_date_time.h"
#include "engine/platform/platform_result.h"
#include "framework/save/global_save.h"
#include "framework/save/save_field.h"

namespace Virelo {

class SaveController {
public:
    class CallbackReceiver;

    static constexpr std::string_view kSaveFileName = "save";
    static constexpr std::string_view kCallbackObjectName = "[SAVE CALLBACK RECIEVER]";

    // The start-up entry: loads the save (or starts a clear one) and starts the autosave when the delay is
    // above 0. `time` is the time mark of the start; -1 takes the game time now.
    static void Init(float autoSaveDelay, bool cleanSaveStart, float time = -1.0f);

    template <SaveObjectType T>
    static std::shared_ptr<T> GetSaveObject(std::string_view key);
    template <SaveObjectType T>
    static std::shared_ptr<T> GetSaveObjectByHash(int32_t hash);
    template <SaveObjectType T>
    static void RegisterSaveObject(std::string_view key, std::shared_ptr<T> object);
    // Keyed by the class's declared name.
    template <SaveObjectType T>
    static void RegisterSaveObject(std::shared_ptr<T> object);

    static void MarkSaveRequired();
    // Unforced: only when a save was asked for. Forced: always. Both clear the request.
    static void SaveGame(bool force, bool useThread);
    // The current record (exit time unchanged) to another file of the data folder, at once.
    static void SaveToFile(const std::string& fileName);
    // The given record (exit time unchanged) to the save file, at once; nothing for null.
    static void SaveCustom(GlobalSave* save);
    // The save file read into a new, initialised record that is not installed.
    static std::unique_ptr<GlobalSave> LoadSaveCopy();

    static bool IsSaveLoaded();
    static float GameTime();
    static Engine::LocalDateTime LastExitTime();
    static Engine::Event<>& OnSaveLoaded();

    // Shows a notice to the player; false while the place that shows it is not there yet (the notice then
    // waits for it). Installed by the module that owns the toast; without it a notice is only logged.
    using NoticeShower = std::function<bool(const std::string& notice, float seconds)>;
    static void SetNoticeShower(NoticeShower shower);
    // The installed shower's answer; false without one.
    static bool TryShowNotice(const std::string& notice, float seconds);

    // Waits for the writes already asked for. True when they all ran within `limit`; their outcomes reach
    // the main thread in the next frame.
    static bool WaitForPendingWrites(std::chrono::milliseconds limit);

private:
    static GlobalSave* CurrentSave();
    static void LogNotInitialized();
    static void Load(float time);
    static void InitClear(float time);
    static void WriteRecord(const GlobalSave& save, const std::string& fileName, bool useThread,
                            bool isGameSave);
    static void OnWriteFinished(const Engine::PlatformResult& result, bool isGameSave);
    // The player reads "Progress cannot be saved: <reason>"; the log adds the detail.
    static void NoticeCannotSave(const std::string& reason, const std::string& detail);
    static void StopWriter();
    static void FinishAtQuit();
};

template <SaveObjectType T>
std::shared_ptr<T> SaveController::GetSaveObject(std::string_view key) {
    GlobalSave* save = CurrentSave();
    if (save == nullptr) {
        LogNotInitialized();
        return nullptr;
    }
    return save->GetSaveObject<T>(Engine::KeyHash(key), key);
}

template <SaveObjectType T>
std::shared_ptr<T> SaveController::GetSaveObjectByHash(int32_t hash) {
    GlobalSave* save = CurrentSave();
    if (save == nullptr) {
        LogNotInitialized();
        return nullptr;
    }
    return save->GetSaveObject<T>(hash);
}

template <SaveObjectType T>
void SaveController::RegisterSaveObject(std::string_view key, std::shared_ptr<T> object) {
    GlobalSave* save = CurrentSave();
    if (save == nullptr) {
        LogNotInitialized();
        return;
    }
    save->Register(key, std::move(object));
}

template <SaveObjectType T>
void SaveController::RegisterSaveObject(std::shared_ptr<T> object) {
    RegisterSaveObject(T::kSaveTypeName, std::move(object));
}

}  // namespace Virelo
