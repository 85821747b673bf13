// A data folder the game cannot write: the player reads it on the system-message overlay (at start-up, and
// at the first failed save after one that succeeded, never a toast per save), it is logged as a warning,
// and nothing in the way is written over. Tests run as root, which writes through any mode bits, so the
// folder is made unwritable by a regular file standing where it, or its parent, should be.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/save/save_controller.h"
#include "framework/system_message/system_message.h"
#include "framework/ui/ui_controller.h"
#include "game_start_test.h"
#include "gameplay/flow/game_controller.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotice = "[Save Controller]: Progress cannot be saved: ";
constexpr const char* kInTheWay = "a file where a folder should be";

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class UnwritableDataFolderTest : public GameStartTest {
protected:
    // The fakes' own temporary folder, which holds the folders and files of each case.
    fs::path Scratch() const { return scratch_; }

    void UseDataFolder(const fs::path& folder) { Engine::PlatformServices::SetFakeDataFolder(folder); }

    void StartAndReachTheMenu() {
        StartTheGame();
        if (HasFatalFailure()) return;
        StepSeconds(3.0);
        ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    }

    // The toast's text while it is on screen (panel shown and not faded out), else empty.
    static std::string ShownToast() {
        const SystemMessage* messages = SystemMessage::Instance();
        if (messages == nullptr || !messages->messagePanelRectTransform->gameObject()->activeInHierarchy())
            return {};
        const auto* group = messages->GetComponent<Engine::CanvasGroup>();
        if (group == nullptr || group->alpha < 0.9f) return {};
        return messages->messageText->text();
    }

    // Log lines at `level` that begin with `prefix`.
    size_t Lines(Engine::LogLevel level, const std::string& prefix) {
        size_t count = 0;
        for (const std::string& line : log().Lines(level))
            count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }
    size_t Notices() { return Lines(Engine::LogLevel::Warning, kNotice); }

    void TapPlay() {
        auto* rect = static_cast<Engine::RectTransform*>(
            UIController::FindPage<UIMainMenu>()->playButton->transform());
        const auto corners = rect->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::InjectPointerDown(centre);
        Step();
        Engine::Input::InjectPointerUp(centre);
        Step();
    }

    // The player leaves the window and comes back: the game saves what it was asked to.
    void LeaveAndComeBack() {
        tw().world().RaiseApplicationFocus(false);
        ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
        Step();  // the write's outcome reaches the main thread
        tw().world().RaiseApplicationFocus(true);
        Step();
    }

private:
    fs::path scratch_ = tw().platform().dataFolder;
};

struct Blocked {
    const char* name;
    const char* blocker;  // the regular file in the way, under the scratch folder
    const char* folder;   // the data folder, under the scratch folder
};

void PrintTo(const Blocked& blocked, std::ostream* out) {
    *out << blocked.name;
}

class UnwritableAtStartUpTest : public UnwritableDataFolderTest,
                                public ::testing::WithParamInterface<Blocked> {};

TEST_P(UnwritableAtStartUpTest, ThePlayerIsToldOnceAndTheFileInTheWayIsKept) {
    const fs::path blocker = Scratch() / GetParam().blocker;
    const fs::path folder = Scratch() / GetParam().folder;
    WriteFile(blocker, kInTheWay);
    UseDataFolder(folder);
    StartTheGame();
    ASSERT_FALSE(HasFatalFailure());
    StepSeconds(0.5);

    EXPECT_EQ(ShownToast(), "Progress cannot be saved: " + folder.string() + " is not writable");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, blocker.string() + " exists and is not a folder"))
        << "the log says what is in the way";
    EXPECT_EQ(Notices(), 1u);

    // The game goes on; its saves fail in the log, and the player is not told again at each.
    StepSeconds(3.0);
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    PassTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    TapPlay();
    EXPECT_TRUE(GameController::IsGameActive());
    SaveController::MarkSaveRequired();  // progress changed, as a coin picked up changes it
    LeaveAndComeBack();
    LeaveAndComeBack();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "[Save Controller]: Game is not saved:"));
    EXPECT_EQ(Notices(), 1u);
    EXPECT_EQ(ReadFile(blocker), kInTheWay);
    EXPECT_EQ(std::distance(fs::directory_iterator(Scratch()), fs::directory_iterator()), 1)
        << "nothing was written beside it";
}

INSTANTIATE_TEST_SUITE_P(Blockers, UnwritableAtStartUpTest,
                         ::testing::Values(Blocked{"ParentIsAFile", "file", "file/kestrun"},
                                           Blocked{"FolderIsAFile", "kestrun", "kestrun"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnwritableDataFolderTest, AFolderLostAfterASaveIsToldOnceUntilASaveSucceedsAgain) {
    const fs::path folder = Scratch() / "kestrun";
    const fs::path away = Scratch() / "moved away";
    UseDataFolder(folder);
    StartAndReachTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ShownToast(), "");
    TapPlay();
    SaveController::MarkSaveRequired();  // progress changed, as a coin picked up changes it
    LeaveAndComeBack();
    ASSERT_TRUE(log().Contains(Engine::LogLevel::Log, "[Save Controller]: Game is saved!"));
    EXPECT_EQ(Notices(), 0u);
    const std::string saved = ReadFile(folder / "save");

    const auto breakFolder = [&] {
        fs::rename(folder, away);
        WriteFile(folder, kInTheWay);
    };
    breakFolder();
    SaveController::MarkSaveRequired();
    LeaveAndComeBack();
    EXPECT_EQ(ShownToast(), "Progress cannot be saved: " + folder.string() + " exists and is not a folder");
    LeaveAndComeBack();
    LeaveAndComeBack();
    EXPECT_EQ(Notices(), 1u) << "one toast, not one per failed save";
    EXPECT_EQ(ReadFile(away / "save"), saved);
    EXPECT_EQ(ReadFile(folder), kInTheWay);

    // Back in place, a save succeeds; the next failure is told again.
    fs::remove(folder);
    fs::rename(away, folder);
    LeaveAndComeBack();
    EXPECT_EQ(Lines(Engine::LogLevel::Log, "[Save Controller]: Game is saved!"), 2u);
    breakFolder();
    SaveController::MarkSaveRequired();
    LeaveAndComeBack();
    EXPECT_EQ(Notices(), 2u);
}

// Another game holds the data folder (the lock of this test's own open, as another process's would be):
// this one says so, plays, and writes nothing there, even once the other has quit.
TEST_F(UnwritableDataFolderTest, ASecondGameOnTheFolderPlaysWithoutSavingAndLeavesTheOthersFiles) {
    const std::string theirs = ReadFile(fs::path(KESTRUN_FIXTURES_DIR) / "save" / "basic.save");
    ASSERT_FALSE(theirs.empty());
    WriteFile(Scratch() / "save", theirs);
    auto otherGame = std::make_unique<Engine::DataFolderLock>(Scratch());
    ASSERT_TRUE(otherGame->Claim().ok);

    StartTheGame();
    ASSERT_FALSE(HasFatalFailure());
    StepSeconds(0.5);
    EXPECT_EQ(ShownToast(), "Progress cannot be saved: " + Scratch().string() + " is in use by another game");
    StepSeconds(3.0);
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    PassTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    TapPlay();
    EXPECT_TRUE(GameController::IsGameActive());
    SaveController::MarkSaveRequired();  // progress changed, as a coin picked up changes it
    LeaveAndComeBack();
    otherGame.reset();
    SaveController::MarkSaveRequired();
    LeaveAndComeBack();

    EXPECT_FALSE(log().Contains(Engine::LogLevel::Log, "[Save Controller]: Game is saved!"));
    EXPECT_EQ(Notices(), 1u);
    EXPECT_EQ(ReadFile(Scratch() / "save"), theirs);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Scratch()))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".lock", "save"})) << "nothing written beside it";
}

}  // namespace
}  // namespace Virelo
