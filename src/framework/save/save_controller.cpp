// State: the record, the two flags, the writer thread and the callback object, all reset by the earliest
// start-up stage so nothing carries over from one run (or test) to the next. The writer is created with
// the callback object and stopped when that object goes (with the world), so it never hands a completion
// to the queue of a world that no longer exists.
#include "framework/save/save_controller.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/platform/atomic_file_writer.h"
#include "engine/platform/platform_services.h"
#include "engine/thread/main_thread_queue.h"
#include "engine/time/time.h"
#include "framework/save/base_save_wrapper.h"
#include "framework/save/callback_receiver.h"
#include "framework/save/save_file_codec.h"
#include "framework/save/save_writer.h"
#include "framework/save/serializer.h"

namespace Virelo {
namespace {

constexpr auto kQuitWriteLimit = std::chrono::seconds(3);
// A save written at once still waits for the threaded ones asked for before it, but not for ever.
constexpr auto kOrderedWriteLimit = std::chrono::seconds(10);

constexpr float kCannotSaveNoticeSeconds = 6.0f;

struct State {
    std::unique_ptr<GlobalSave> save;
    // Set once Init has found a world, as `loaded` is once a record is installed; only ResetState
    // clears either.
    bool initialized = false;
    bool loaded = false;
    bool saveRequired = false;
    // The player was told that progress cannot be saved, and no save has succeeded since.
    bool cannotSaveNoticed = false;
    std::unique_ptr<SaveWriter> writer;
    Engine::Ref<SaveController::CallbackReceiver> receiver;
    SaveController::NoticeShower showNotice;
};

// No lock guards the state, so the outcome of a threaded write must be back on the main thread
// before it touches this.
State& Current() {
    ENGINE_ASSERT_MAIN_THREAD();
    static State state;
    return state;
}

// Kept outside State so that a reset clears the listeners in place and references handed out by
// OnSaveLoaded stay valid.
Engine::Event<>& SaveLoadedEvent() {
    static Engine::Event<> event;
    return event;
}

// The writer is stopped, within a limit, before the assignment drops it. The notice shower goes
// too, so it has to be installed again after a reset.
void ResetState() {
    State& state = Current();
    if (state.writer != nullptr) state.writer->Stop(kQuitWriteLimit);
    state = State();
    SaveLoadedEvent().Clear();
}

const Engine::StartupHookRegistration kResetAtStartup(Engine::StartupStage::Earliest, "Save controller reset",
                                                      ResetState);

}  // namespace

void SaveController::Init(float autoSaveDelay, bool cleanSaveStart, float time) {
    State& state = Current();
    // Tested before the flag is set, so a call made too early can be repeated once a world runs.
    if (!Engine::World::HasCurrent()) {
        Engine::Debug::LogError("[Save Controller]: Init needs a running world");
        return;
    }
    if (state.initialized) {
        Engine::Debug::LogWarning("[Save Controller]: Already initialized; the first initialization stands");
        return;
    }
    state.initialized = true;
    Engine::AtomicFileWriter::RemoveStaleTemporaries(Serializer::DataFolder(), std::string(kSaveFileName));

    // The receiver and the writer are made before the folder checks below, because a notice raised
    // there may have to wait in the receiver.
    Engine::GameObject* holder = Engine::GameObject::Create(std::string(kCallbackObjectName));
    holder->SetHidden(true);
    Engine::GameObject::DontDestroyOnLoad(holder);
    auto* receiver = holder->AddComponent<CallbackReceiver>();
    state.receiver = receiver;
    state.writer = std::make_unique<SaveWriter>(Engine::World::Current().mainThreadQueue());
    // The static initializer runs once per process, while a reset lets Init run again; without it
    // each further Init would add another exit step.
    static const bool quitStepAdded = [] {
        Engine::MainLoop::AddExitStep([] { FinishAtQuit(); });
        return true;
    }();
    (void)quitStepAdded;

    // A failure here does not end Init: the save is still loaded. If the claim below fails as
    // well, its notice is dropped, since one has already been given.
    if (Engine::PlatformResult writable = Engine::PlatformServices::CheckDataFolderWritable(); !writable) {
        NoticeCannotSave(fmt::format("{} is not writable", Serializer::DataFolder().string()),
                         writable.reason);
    }
    // A second game on the folder plays on without saving, so neither overwrites the other's progress.
    if (Engine::PlatformResult claimed = Engine::PlatformServices::ClaimDataFolder(); !claimed) {
        NoticeCannotSave(claimed.reason, {});
    } else if (!claimed.warning.empty()) {
        Engine::Debug::LogWarningf("[Save Controller]: {}", claimed.warning);
    }

    // Only exactly -1 asks for the current time; a float holds it exactly, so the comparison
    // works. Other negative marks pass through.
    if (time == -1.0f) time = Engine::Time::CurrentTime();
    if (cleanSaveStart) {
        InitClear(time);
    } else {
        Load(time);
    }
    if (autoSaveDelay > 0.0f) receiver->StartAutoSave(autoSaveDelay);
}

// A second record would cut objects already handed out off from what gets saved, so a repeated
// call does nothing. The wrapper's result is used without a null test: it must return a record.
void SaveController::Load(float time) {
    State& state = Current();
    if (state.loaded) return;
    state.save = BaseSaveWrapper::Current()->Load(std::string(kSaveFileName));
    state.save->Init(time);
    Engine::Debug::Log("[Save Controller]: Save is loaded!");
    // Record and flag are both in place before the event, so listeners can ask for save objects at
    // once.
    state.loaded = true;
    SaveLoadedEvent().Raise();
}

// Touches no file, so an old save stays on disk until the next write, and does not raise the
// loaded event.
void SaveController::InitClear(float time) {
    State& state = Current();
    state.save = std::make_unique<GlobalSave>();
    state.save->Init(time);
    Engine::Debug::Log("[Save Controller]: Created clear save!");
    state.loaded = true;
}

void SaveController::MarkSaveRequired() {
    Current().saveRequired = true;
}

void SaveController::SaveGame(bool force, bool useThread) {
    State& state = Current();
    if (!force && !state.saveRequired) return;
    // Returns before the request is cleared, so one made before a record exists stays pending.
    if (state.save == nullptr) return;
    state.save->Flush(true);
    // Cleared before the write, so a request made while it runs is kept; a failed write sets it again.
    state.saveRequired = false;
    WriteRecord(*state.save, std::string(kSaveFileName), useThread, true);
}

// The outcome is only logged: it neither sets nor clears the save request, and it leaves the
// notice flag alone.
void SaveController::SaveToFile(const std::string& fileName) {
    State& state = Current();
    if (state.save == nullptr) return;
    state.save->Flush(false);
    WriteRecord(*state.save, fileName, false, false);
}

// The record is encoded before the return and the caller keeps ownership. The installed record is
// not replaced, so the next SaveGame writes that one over this file.
void SaveController::SaveCustom(GlobalSave* save) {
    if (save == nullptr) return;
    save->Flush(false);
    WriteRecord(*save, std::string(kSaveFileName), false, false);
}

// Reads the disk, so unsaved changes and writes still queued may be absent from the copy.
std::unique_ptr<GlobalSave> SaveController::LoadSaveCopy() {
    std::unique_ptr<GlobalSave> copy = BaseSaveWrapper::Current()->Load(std::string(kSaveFileName));
    copy->Init(Engine::Time::CurrentTime());
    return copy;
}

void SaveController::WriteRecord(const GlobalSave& save, const std::string& fileName, bool useThread,
                                 bool isGameSave) {
    State& state = Current();
    if (Engine::PlatformResult claimed = Engine::PlatformServices::ClaimDataFolder(); !claimed) {
        OnWriteFinished(claimed, isGameSave);
        return;
    }
    // Encoding on the main thread takes a snapshot, so owners may go on changing their objects
    // while the bytes are written.
    std::string bytes = SaveFileCodec::Encode(save);
    if (Engine::PlatformResult folder = Engine::PlatformServices::EnsureDataFolder(); !folder) {
        OnWriteFinished(folder, isGameSave);
        return;
    }
    std::shared_ptr<BaseSaveWrapper> wrapper = BaseSaveWrapper::Current();
    const std::filesystem::path& folder = Serializer::DataFolder();
    if (useThread && wrapper->UseThreads() && state.writer != nullptr) {
        // Everything is captured by value, even the folder, which is a reference here; the shared
        // pointer keeps the wrapper alive for as long as the task exists.
        state.writer->Enqueue(
            [wrapper, folder, fileName, bytes = std::move(bytes)] {
                return wrapper->Save(folder, fileName, bytes);
            },
            [isGameSave](const Engine::PlatformResult& result) { OnWriteFinished(result, isGameSave); });
        return;
    }
    // Without the wait an older queued record could land after this one and replace it.
    if (state.writer != nullptr) state.writer->WaitUntilIdle(kOrderedWriteLimit);
    OnWriteFinished(wrapper->Save(folder, fileName, bytes), isGameSave);
}

void SaveController::OnWriteFinished(const Engine::PlatformResult& result, bool isGameSave) {
    if (!result) {
        Engine::Debug::LogErrorf("[Save Controller]: Game is not saved: {}", result.reason);
        if (!isGameSave) return;
        Current().saveRequired = true;
        NoticeCannotSave(result.reason, {});
        return;
    }
    if (!result.warning.empty()) Engine::Debug::LogWarningf("[Save Controller]: {}", result.warning);
    if (!isGameSave) return;
    Current().cannotSaveNoticed = false;
    Engine::Debug::Log("[Save Controller]: Game is saved!");
}

// If game saves 1 and 2 fail, 3 succeeds and 4 fails, the player is told at 1 and 4. The flag is
// set before the toast is tried, so a notice still waiting counts as given.
void SaveController::NoticeCannotSave(const std::string& reason, const std::string& detail) {
    State& state = Current();
    // Once until a save succeeds again: a folder that stays unwritable must not raise a toast every save.
    if (state.cannotSaveNoticed) return;
    state.cannotSaveNoticed = true;
    const std::string notice = fmt::format("Progress cannot be saved: {}", reason);
    if (detail.empty()) {
        Engine::Debug::LogWarningf("[Save Controller]: {}", notice);
    } else {
        Engine::Debug::LogWarningf("[Save Controller]: {} ({})", notice, detail);
    }
    if (TryShowNotice(notice, kCannotSaveNoticeSeconds)) return;
    // At start-up the overlay has not started yet: the notice waits for it.
    if (CallbackReceiver* receiver = state.receiver.Get())
        receiver->ShowWhenMessagesReady(notice, kCannotSaveNoticeSeconds);
}

void SaveController::SetNoticeShower(NoticeShower shower) {
    Current().showNotice = std::move(shower);
}

// Calling an empty std::function would throw, so a missing shower is tested first and answers
// false.
bool SaveController::TryShowNotice(const std::string& notice, float seconds) {
    const NoticeShower& show = Current().showNotice;
    return show && show(notice, seconds);
}

bool SaveController::IsSaveLoaded() {
    return Current().loaded;
}

// The stored total plus the time between the two marks: 3600 stored, started at 10 and now marked
// 130, gives 3720.
float SaveController::GameTime() {
    const GlobalSave* save = Current().save.get();
    if (save == nullptr) return 0.0f;
    return save->gameTime + save->currentTimeMark - save->startTimeMark;
}

Engine::LocalDateTime SaveController::LastExitTime() {
    const GlobalSave* save = Current().save.get();
    if (save == nullptr) return {};
    return save->lastExitTime.ToLocal();
}

Engine::Event<>& SaveController::OnSaveLoaded() {
    return SaveLoadedEvent();
}

// True as well when there is no writer. Completions do not run here; they wait in the main thread
// queue.
bool SaveController::WaitForPendingWrites(std::chrono::milliseconds limit) {
    SaveWriter* writer = Current().writer.get();
    return writer == nullptr || writer->WaitUntilIdle(limit);
}

GlobalSave* SaveController::CurrentSave() {
    return Current().save.get();
}

void SaveController::LogNotInitialized() {
    Engine::Debug::LogError("Save controller has not been initialized");
}

// Once the pointer is gone, WriteRecord writes at once instead of queueing, and a second call
// returns early.
void SaveController::StopWriter() {
    State& state = Current();
    if (state.writer == nullptr) return;
    if (!state.writer->Stop(kQuitWriteLimit)) {
        Engine::Debug::LogError("[Save Controller]: A save was still being written when the game closed");
    }
    state.writer.reset();
}

// Waiting comes before draining, because a write hands over its completion only when it has run.
void SaveController::FinishAtQuit() {
    if (!WaitForPendingWrites(kQuitWriteLimit)) {
        Engine::Debug::LogError("[Save Controller]: The last save did not finish in time");
    }
    // The outcomes of the last writes are logged before the process ends.
    if (Engine::World::HasCurrent()) Engine::World::Current().mainThreadQueue().Drain();
}

}  // namespace Virelo
