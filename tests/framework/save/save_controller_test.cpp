/*
 * Drives the static save controller against real files in the test world's data folder. Init loads
 * a save or starts a new one, lookups hand out shared objects, and SaveGame writes the record when
 * forced or when MarkSaveRequired was called. A threaded save captures its data at the call,
 * writes on another thread and reports on the main thread in a later frame, so tests wait and then
 * step before they check the log. The file is decoded afresh for each check, independent of the
 * controller's memory.
 */
#include "framework/save/save_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/world.h"
#include "engine/platform/fake_local_clock.h"
#include "engine/platform/platform_services.h"
#include "engine/time/time.h"
#include "framework/save/default_save_wrapper.h"
#include "framework/save/save_file_codec.h"
#include "framework/save/save_test_files.h"
#include "framework/save/scoped_time_zone.h"
#include "framework/save/simple_int_save.h"
#include "support/test_world.h"

namespace VireloTest {
namespace {

using namespace std::chrono_literals;
using Virelo::SaveController;
using Virelo::SimpleIntSave;
namespace fs = std::filesystem;

// Logged only once a write has succeeded, which for a threaded save means after the next frame.
constexpr const char* kSaved = "[Save Controller]: Game is saved!";
constexpr const char* kLevelKey = "Level Number Save";

class SaveControllerTest : public EngineTest::WorldTest {
protected:
    fs::path SavePath() { return tw().platform().dataFolder / "save"; }

    // Lets the writer thread finish, then runs the frame that hands its outcome to the main thread.
    void FinishWrites() {
        // Waiting settles the file, but the log line appears only in the frame that follows. If
        // the wait times out, the assertion leaves this helper at once and no frame is run.
        ASSERT_TRUE(SaveController::WaitForPendingWrites(5s));
        Step();
    }

    // The hash and JSON of every container in the save file; empty when there is no readable file.
    std::vector<std::pair<int32_t, std::string>> SavedContainers() {
        const Virelo::SaveFileDecodeResult decoded = Virelo::SaveFileCodec::Decode(ReadFile(SavePath()));
        std::vector<std::pair<int32_t, std::string>> containers;
        // A valid save without containers gives the same empty result, so a test that must tell
        // the two apart also checks that the file exists.
        if (decoded.save == nullptr) return containers;
        for (const auto& container : decoded.save->containers())
            containers.emplace_back(container.hash(), container.json().value_or("(null)"));
        return containers;
    }

    // Goes through the real codec and stores each JSON text unparsed, so even invalid JSON can be
    // planted. Init reads the file, so call this before it.
    void WriteSaveFile(const std::vector<std::pair<int32_t, std::string>>& containers,
                       float gameTime = 0.0f) {
        Virelo::GlobalSave save;
        for (const auto& [hash, json] : containers)
            save.AddLoadedContainer(hash, json);
        save.gameTime = gameTime;
        WriteFile(SavePath(), Virelo::SaveFileCodec::Encode(save));
    }

    // The same hash the controller derives from a key, for comparing with stored containers.
    static int32_t Hash(std::string_view key) { return Engine::KeyHash(key); }
};

TEST_F(SaveControllerTest, FirstStartWithoutAFileCreatesObjectsAndTheFirstSaveWritesThem) {
    int loadedEvents = 0;
    // Subscribed before Init because the event is raised inside that call.
    Engine::Subscription subscription = SaveController::OnSaveLoaded().Subscribe([&] { ++loadedEvents; });
    SaveController::Init(0.0f, false);
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, "[Save Controller]: Save is loaded!"));
    // A missing file is the normal first start and must cause no warning.
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning) + log().Count(Engine::LogLevel::Error), 0u);

    const auto level = SaveController::GetSaveObject<SimpleIntSave>(kLevelKey);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(kLevelKey), level);
    level->SetValue(7);
    SaveController::MarkSaveRequired();
    // The first argument forces the save, the second moves the write to another thread. Unforced,
    // this writes only because of the mark set just before.
    SaveController::SaveGame(false, true);
    FinishWrites();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, kSaved));
    EXPECT_EQ(SavedContainers(),
              (std::vector<std::pair<int32_t, std::string>>{{Hash(kLevelKey), R"({"value":7})"}}));
}

TEST_F(SaveControllerTest, BeforeInitNothingIsHandedOutOrWrittenAndTheRequestIsKept) {
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(kLevelKey), nullptr);
    EXPECT_EQ(SaveController::GetSaveObjectByHash<SimpleIntSave>(5), nullptr);
    SaveController::RegisterSaveObject(std::make_shared<SimpleIntSave>());
    // One error for each of the three calls above: two lookups and one registration.
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error),
              std::vector<std::string>(3, "Save controller has not been initialized"));
    EXPECT_FALSE(SaveController::IsSaveLoaded());

    SaveController::MarkSaveRequired();
    SaveController::SaveGame(false, false);
    // Even a forced save writes nothing before Init, and neither attempt may use up the mark.
    SaveController::SaveGame(true, false);
    EXPECT_FALSE(fs::exists(SavePath()));

    SaveController::Init(0.0f, false);
    // Unforced and with no new mark, so it writes only if the request made before Init was kept.
    SaveController::SaveGame(false, false);
    EXPECT_TRUE(fs::exists(SavePath()));
}

TEST_F(SaveControllerTest, OnlyAForcedSaveWritesWithoutARequestAndEitherClearsIt) {
    SaveController::Init(0.0f, false);
    log().Clear();
    SaveController::SaveGame(false, true);
    SaveController::SaveGame(false, false);
    FinishWrites();
    EXPECT_FALSE(fs::exists(SavePath()));
    // A save that nobody asked for is skipped silently.
    EXPECT_TRUE(log().Records().empty());

    SaveController::SaveGame(true, true);
    FinishWrites();
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(log().Count(Engine::LogLevel::Log), 1u);

    SaveController::MarkSaveRequired();
    // Written on the calling thread, so the file is complete on return and can be removed at once.
    SaveController::SaveGame(true, false);
    fs::remove(SavePath());
    // Had the forced save left the mark set, this call would bring the file back.
    SaveController::SaveGame(false, false);
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SaveControllerTest, ContainersNotFetchedAreWrittenBackAsLoaded) {
    // The spacing, the extra field and the array would not survive parsing into a typed object and
    // writing it out again. Container 12 isn't JSON at all, which does no harm as long as no
    // lookup parses it.
    const std::string untouched = "{ \"value\" : 3, \"old\": [1, 2] }";
    WriteSaveFile({{11, untouched}, {Hash(kLevelKey), R"({"value":4})"}, {12, "not json at all"}}, 12.5f);
    SaveController::Init(0.0f, false, 5.0f);
    const auto level = SaveController::GetSaveObject<SimpleIntSave>(kLevelKey);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Value(), 4);
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Log, "[GlobalSave] Restored save object of type SimpleIntSave"));
    level->SetValue(5);
    SaveController::MarkSaveRequired();
    SaveController::SaveGame(false, true);
    FinishWrites();
    EXPECT_EQ(SavedContainers(),
              (std::vector<std::pair<int32_t, std::string>>{
                  {11, untouched}, {Hash(kLevelKey), R"({"value":5})"}, {12, "not json at all"}}));

    // Nothing advances the play time.
    StepSeconds(2.0);
    // The play time stays at the 12.5 from the file, whatever start time Init was given and
    // however many frames run.
    EXPECT_EQ(SaveController::GameTime(), 12.5f);
    EXPECT_EQ(SaveController::LoadSaveCopy()->gameTime, 12.5f);
}

TEST_F(SaveControllerTest, ACleanStartIgnoresTheFileUntilTheFirstSave) {
    WriteSaveFile({{Hash(kLevelKey), R"({"value":9})"}});
    // Kept to prove that a clean start alone neither rewrites nor deletes the old file.
    const std::string before = ReadFile(SavePath());
    int loadedEvents = 0;
    Engine::Subscription subscription = SaveController::OnSaveLoaded().Subscribe([&] { ++loadedEvents; });
    SaveController::Init(0.0f, true);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, "[Save Controller]: Created clear save!"));
    EXPECT_FALSE(log().Contains("Save is loaded!"));
    // A clean start announces no load, although the controller counts as loaded and hands out
    // objects.
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    // A 9 here would mean the file had been read. The lookup also creates the container that the
    // forced save then writes.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(kLevelKey)->Value(), 0);
    EXPECT_EQ(ReadFile(SavePath()), before);

    SaveController::SaveGame(true, false);
    EXPECT_EQ(SavedContainers(),
              (std::vector<std::pair<int32_t, std::string>>{{Hash(kLevelKey), R"({"value":0})"}}));
}

TEST_F(SaveControllerTest, ADamagedFileIsKeptAsideAndANewSaveBegins) {
    WriteFile(SavePath(), "this is no save file");
    int loadedEvents = 0;
    Engine::Subscription subscription = SaveController::OnSaveLoaded().Subscribe([&] { ++loadedEvents; });
    SaveController::Init(0.0f, false);
    // Exactly one error: the damage is reported once, and start-up then goes on as usual with the
    // loaded event.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, "[Save Controller]: Save is loaded!"));
    EXPECT_EQ(loadedEvents, 1);

    SaveController::SaveGame(true, true);
    FinishWrites();
    // An unreadable file would give an empty list too; together with the existence check and the
    // copy under ".corrupt", this shows that the damaged bytes were moved and a new file took the
    // name.
    EXPECT_TRUE(SavedContainers().empty());
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(ReadFile(SavePath().string() + ".corrupt"), "this is no save file");
}

TEST_F(SaveControllerTest, TemporariesOfADeadWriterAreClearedAtStartAndTheSaveFileIsUntouched) {
    WriteSaveFile({{Hash("kept"), R"({"value":1})"}});
    const fs::path folder = tw().platform().dataFolder;
    // pid 1 is always alive; no process has an id above the kernel's limit of 2^22.
    const fs::path dead = folder / ".save.tmp-99999999-3";
    // The name carries the target file, the writer's process id and a number. This one belongs to
    // a running process; the next has the dead id again but another target, so only its name saves
    // it from removal.
    const fs::path live = folder / ".save.tmp-1-0";
    const fs::path other = folder / ".prefs.tmp-99999999-0";
    for (const fs::path& stray : {dead, live, other})
        WriteFile(stray, "half a save");

    SaveController::Init(0.0f, false);
    EXPECT_FALSE(fs::exists(dead)) << "left by a writer that died mid-write";
    EXPECT_TRUE(fs::exists(live)) << "a live process may still rename it";
    EXPECT_TRUE(fs::exists(other)) << "another file's temporaries are not ours";
    EXPECT_EQ(SavedContainers(),
              (std::vector<std::pair<int32_t, std::string>>{{Hash("kept"), R"({"value":1})"}}));
}

TEST_F(SaveControllerTest, AFileThatCanBeNeitherReadNorMovedAsideIsNeverWrittenOver) {
    WriteFile(SavePath(), "damaged, and every aside name is taken");
    WriteFile(SavePath().string() + ".corrupt", "earlier");
    // Takes ".corrupt.1" to ".corrupt.999" as well as the plain name, so no aside name is left to
    // move the damaged file to.
    for (int n = 1; n < 1000; ++n)
        WriteFile(SavePath().string() + ".corrupt." + std::to_string(n), "earlier");
    SaveController::Init(0.0f, false);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "not written over"));

    // Forced, to show that the block on writing holds even then: the save fails with an error and
    // the only copy of the old bytes stays.
    SaveController::SaveGame(true, false);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "[Save Controller]: Game is not saved:"));
    EXPECT_FALSE(log().Contains("[Save Controller]: Game is saved!"));
    EXPECT_EQ(ReadFile(SavePath()), "damaged, and every aside name is taken");
}

TEST_F(SaveControllerTest, AFailedWriteKeepsTheOldFileAndAsksForTheNextSave) {
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "threaded" : "at once");
        // Puts the value back to 1 for each round, so the expected 2 can only come from that
        // round's own successful save.
        WriteSaveFile({{Hash(kLevelKey), R"({"value":1})"}});
        const std::string before = ReadFile(SavePath());
        Engine::AtomicFileWriter failing;
        failing.InjectFailure(Engine::AtomicFileWriter::Stage::Write);
        // In the first round this comes before Init; in the second the controller is already
        // running, so the swap has to apply to later saves too.
        Virelo::BaseSaveWrapper::SetCurrent(std::make_shared<Virelo::DefaultSaveWrapper>(failing));
        if (!SaveController::IsSaveLoaded()) SaveController::Init(0.0f, false);
        SaveController::GetSaveObject<SimpleIntSave>(kLevelKey)->SetValue(2);
        // Removes the success line of the previous round, which would break the check that nothing
        // was saved.
        log().Clear();

        SaveController::MarkSaveRequired();
        SaveController::SaveGame(false, threaded);
        FinishWrites();
        EXPECT_EQ(ReadFile(SavePath()), before);
        EXPECT_FALSE(log().Contains(kSaved));
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "[Save Controller]: Game is not saved:"));

        // Ends the injected failure, so the next save can reach the disk.
        Virelo::BaseSaveWrapper::SetCurrent(nullptr);
        // Unforced and with no new mark: it writes only because the failed save put its request
        // back.
        SaveController::SaveGame(false, threaded);
        FinishWrites();
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, kSaved));
        EXPECT_EQ(SavedContainers(),
                  (std::vector<std::pair<int32_t, std::string>>{{Hash(kLevelKey), R"({"value":2})"}}));
    }
}

TEST_F(SaveControllerTest, AThreadedSaveWritesTheRecordAsItWasWhenAskedFor) {
    SaveController::Init(0.0f, false);
    const auto level = SaveController::GetSaveObject<SimpleIntSave>(kLevelKey);
    level->SetValue(1);
    // The data is captured during this call, so the file must hold 1 even though the object
    // changes to 2 while the thread may still be writing.
    SaveController::SaveGame(true, true);
    // Changed, and asked for again, while the first write may still be running.
    level->SetValue(2);
    SaveController::MarkSaveRequired();
    // Waits without stepping, unlike FinishWrites, to catch the state in which the file is written
    // but the outcome is not yet reported.
    ASSERT_TRUE(SaveController::WaitForPendingWrites(5s));
    EXPECT_FALSE(log().Contains(kSaved));  // outcomes arrive with the next frame
    EXPECT_EQ(SavedContainers(),
              (std::vector<std::pair<int32_t, std::string>>{{Hash(kLevelKey), R"({"value":1})"}}));
    Step();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, kSaved));

    // Two saves in a row with no wait between them: the first captures 2, the second 3. The writes
    // must land in the order asked for, so the file ends with 3.
    SaveController::SaveGame(false, true);
    level->SetValue(3);
    SaveController::SaveGame(true, true);
    FinishWrites();
    EXPECT_EQ(SavedContainers(),
              (std::vector<std::pair<int32_t, std::string>>{{Hash(kLevelKey), R"({"value":3})"}}));
}

TEST_F(SaveControllerTest, AutosaveRunsEveryDelayOfGameTimeWhenASaveWasAskedFor) {
    // The first argument is the autosave delay in seconds of game time.
    SaveController::Init(2.0f, false);
    SaveController::MarkSaveRequired();
    // Stops just short of the 2 seconds; the 0.2 below brings the total past them, so the file
    // must appear then and not earlier.
    StepSeconds(1.9);
    FinishWrites();
    EXPECT_FALSE(fs::exists(SavePath()));
    StepSeconds(0.2);
    FinishWrites();
    EXPECT_TRUE(fs::exists(SavePath()));

    // Nothing asked for: the next round writes nothing.
    fs::remove(SavePath());
    StepSeconds(2.1);
    FinishWrites();
    EXPECT_FALSE(fs::exists(SavePath()));

    // Paused game: no autosave.
    SaveController::MarkSaveRequired();
    // At scale 0 game time stands still, so ten more seconds of frames don't complete a round. The
    // request stays pending and is served once the scale is back and another 2.1 seconds have
    // passed.
    Engine::Time::SetTimeScale(0.0f);
    StepSeconds(10.0);
    FinishWrites();
    EXPECT_FALSE(fs::exists(SavePath()));
    Engine::Time::SetTimeScale(1.0f);
    StepSeconds(2.1);
    FinishWrites();
    EXPECT_TRUE(fs::exists(SavePath()));
}

TEST_F(SaveControllerTest, LosingFocusSavesWhenASaveWasAskedFor) {
    SaveController::Init(0.0f, false);
    const Engine::GameObject* holder = Engine::GameObject::Find(SaveController::kCallbackObjectName);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->hidden());
    // The object has to outlive scene loads, or it would be gone after the first one.
    EXPECT_TRUE(holder->keptAcrossLoads());

    // Losing focus is no forced save: without a request nothing is written.
    tw().world().RaiseApplicationFocus(false);
    FinishWrites();
    EXPECT_FALSE(fs::exists(SavePath()));

    SaveController::MarkSaveRequired();
    // Gaining focus must neither write nor use up the request, which the loss of focus below then
    // serves.
    tw().world().RaiseApplicationFocus(true);
    FinishWrites();
    EXPECT_FALSE(fs::exists(SavePath()));
    tw().world().RaiseApplicationFocus(false);
    FinishWrites();
    EXPECT_TRUE(fs::exists(SavePath()));
}

TEST_F(SaveControllerTest, QuittingWaitsForTheLastSave) {
    SaveController::Init(0.0f, false);
    SaveController::GetSaveObject<SimpleIntSave>(kLevelKey)->SetValue(8);
    SaveController::MarkSaveRequired();
    // No wait or step follows, so the quit itself has to write the file and deliver the outcome
    // before it returns.
    Engine::MainLoop::OrderlyQuit(tw().world());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, kSaved));
    EXPECT_EQ(SavedContainers(),
              (std::vector<std::pair<int32_t, std::string>>{{Hash(kLevelKey), R"({"value":8})"}}));
}

TEST_F(SaveControllerTest, TheExitTimeIsTheLocalTimeOfTheLastGameSave) {
    const ScopedTimeZone zone("UTC");  // the zone of the fake clock
    SaveController::Init(0.0f, false);
    tw().platform().clock->Advance(std::chrono::hours(30));
    const Engine::LocalDateTime now = Engine::PlatformServices::Clock().Now();
    SaveController::SaveGame(true, false);
    // The exit time is stored as wall clock digits without a zone, and turning them back into an
    // instant uses the machine's zone. With a zone other than the clock's, the two instants would
    // differ by the offset.
    EXPECT_EQ(SaveController::LastExitTime().instant, now.instant);
    EXPECT_EQ(SaveController::LoadSaveCopy()->lastExitTime, Virelo::DotNetDateTime::FromLocal(now));

    // Writing elsewhere leaves the exit time alone.
    tw().platform().clock->Advance(std::chrono::hours(1));
    SaveController::SaveToFile("copy");
    const auto copy = Virelo::SaveFileCodec::Decode(ReadFile(tw().platform().dataFolder / "copy"));
    ASSERT_NE(copy.save, nullptr) << copy.error;
    EXPECT_EQ(copy.save->lastExitTime, Virelo::DotNetDateTime::FromLocal(now));
}

TEST_F(SaveControllerTest, ASecondInitChangesNothing) {
    SaveController::Init(0.0f, false);
    const auto level = SaveController::GetSaveObject<SimpleIntSave>(kLevelKey);
    // Asks for a clean start, the variant that would drop the loaded objects if it took effect.
    // The lookup below must still return the very same object.
    SaveController::Init(0.0f, true);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[Save Controller]: Already initialized"));
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(kLevelKey), level);
    EXPECT_FALSE(log().Contains("Created clear save!"));
}

}  // namespace
}  // namespace VireloTest
