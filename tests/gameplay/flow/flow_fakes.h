// Stand-ins (header-only, shared with the screens tests) for what the game flow reaches: its pages, the
// account and the level controller. Each notes what it is asked in one shared journal, so a test can read the
// order of a whole transition.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ref.h"
#include "gameplay/flow/base_level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/i_game_account.h"
#include "gameplay/flow/i_game_pages.h"
#include "gameplay/progress/save_data_controller.h"

namespace GameplayTest {

using Journal = std::vector<std::string>;

// Pages that show at once and hide at once, or, with holdHides, only when the test finishes the hide.
// A page that is hiding is still visible, as with the page controller.
class FakePages final : public Virelo::IGamePages {
public:
    // Keeps a reference, so the journal has to outlive the fake.
    explicit FakePages(Journal& journal) : journal_(journal) {}

    bool holdHides = false;
    // Runs as a page opens, to see the state at that moment.
    std::function<void(Virelo::GamePage)> onOpen;

    void Open(Virelo::GamePage page) override;
    void Close(Virelo::GamePage page, Virelo::SimpleCallback onHidden) override;
    void CloseAtOnce(Virelo::GamePage page) override;
    bool IsVisible(Virelo::GamePage page) const override { return visible_.contains(page); }
    void RefreshUpgradeItems() override { journal_.emplace_back("refresh upgrade items"); }
    void RefreshLevelNumberTexts() override { journal_.emplace_back("refresh level texts"); }
    Virelo::InputHandler* GameInputHandler() const override { return inputHandler; }
    Engine::RectTransform* CurrencyCounter(Virelo::CurrencyType /*currency*/) const override {
        return nullptr;
    }

    // What the in-game page's drag input is, for the movement manager; none unless a test sets it.
    Virelo::InputHandler* inputHandler = nullptr;

    void FinishHide(Virelo::GamePage page);
    const std::set<Virelo::GamePage>& Visible() const { return visible_; }

private:
    Journal& journal_;
    std::set<Virelo::GamePage> visible_;
    // What to run once a page has hidden, for pages whose hide has begun. While an entry is here
    // its page is still in visible_, and FinishHide removes both.
    std::map<Virelo::GamePage, Virelo::SimpleCallback> hiding_;
};

// An account whose answers the test sets. Like the real one, a saved run end marks the record.
class FakeAccount final : public Virelo::IGameAccount {
public:
    explicit FakeAccount(Journal& journal) : journal_(journal) {}

    bool ready = false;
    bool managerExists = false;
    bool loggedIn = false;
    bool guest = false;

    void OnLevelStarted(int levelNumber) override;
    void SaveLevelResult(bool won, bool adWatched) override;
    void SaveLevelCompletion(int levelNumber, bool won, bool adWatched) override;
    void SaveProgress(bool force, int cashCollected, bool reset) override;
    void ResetToLevelOne() override { journal_.emplace_back("account reset to level one"); }
    bool IsReady() const override { return ready; }
    bool NetworkManagerExists() const override { return managerExists; }
    bool IsLoggedIn() const override { return loggedIn; }
    bool IsGuest() const override { return guest; }

private:
    Journal& journal_;
};

// Keeps a loaded flag and an index instead of building anything. A test steers it through the
// public fields before the flow calls it.
class FakeLevelController final : public Virelo::BaseLevelController {
    ENGINE_COMPONENT(FakeLevelController, "Test.FakeLevelController")
public:
    // May stay null, in which case nothing is noted. It is a field because a component is made by
    // AddComponent before the journal is handed over.
    Journal* journal = nullptr;
    bool loadFails = false;
    int levelCount = 5;
    int rewardAmount = 20;
    Engine::Ref<Engine::GameObject> finish;

    void Init() override { Note("level init"); }
    Virelo::LevelLoadResult LoadLevel(int index) override;
    bool IsLevelLoaded() const override { return loaded_; }
    int LoadedLevelIndex() const override { return index_; }
    std::optional<int> LoadedRewardAmount() const override;
    const Engine::GameObject* KeptFinish() const override { return finish.Get(); }
    int LevelCount() const override { return levelCount; }
    void StartLevel() override;
    void Revive() override { Note("level revive"); }
    void UnloadLevel() override;
    void UnloadAll() override;

private:
    void Note(const std::string& what) const;

    bool loaded_ = false;
    // Keeps the last index that loaded; neither a failed load nor an unload resets it, so loaded_
    // tells whether it still applies.
    int index_ = 0;
};

using Virelo::GamePage;
using Virelo::GamePageName;

inline void FakePages::Open(GamePage page) {
    // A page that is still hiding also counts as visible, so opening it again during a held hide
    // neither notes anything nor calls onOpen.
    if (visible_.contains(page)) return;
    journal_.push_back(fmt::format("open {}", GamePageName(page)));
    // The page is marked visible before the hook runs, so onOpen sees it as already open.
    visible_.insert(page);
    if (onOpen) onOpen(page);
}

inline void FakePages::Close(GamePage page, Virelo::SimpleCallback onHidden) {
    if (!visible_.contains(page)) {
        // There is nothing to hide, yet the caller's next step must still happen, so the callback
        // runs at once and the journal stays unchanged.
        if (onHidden) onHidden();
        return;
    }
    journal_.push_back(fmt::format("close {}", GamePageName(page)));
    // The callback is stored even when the hide ends immediately, so both ways go through
    // FinishHide. With holdHides set, the page stays visible until the test calls that itself.
    hiding_[page] = std::move(onHidden);
    if (!holdHides) FinishHide(page);
}

inline void FakePages::CloseAtOnce(GamePage page) {
    if (!visible_.contains(page)) return;
    journal_.push_back(fmt::format("close at once {}", GamePageName(page)));
    // Adds an empty entry when no hide is under way, as FinishHide ignores pages without one. If
    // Close is already being held, its callback is kept and runs now.
    hiding_.try_emplace(page);
    FinishHide(page);
}

inline void FakePages::FinishHide(GamePage page) {
    const auto found = hiding_.find(page);
    if (found == hiding_.end()) return;
    // The callback is taken out and its entry erased before it runs, because it may open or close
    // pages itself and change hiding_. The journal therefore reads "hidden UIMainMenu" first and
    // then, for example, "open UIGame" from the callback.
    const Virelo::SimpleCallback callback = std::move(found->second);
    hiding_.erase(found);
    visible_.erase(page);
    journal_.push_back(fmt::format("hidden {}", GamePageName(page)));
    if (callback) callback();
}

inline void FakeAccount::OnLevelStarted(int levelNumber) {
    journal_.push_back(fmt::format("account level started {}", levelNumber));
}

inline void FakeAccount::SaveLevelResult(bool won, bool adWatched) {
    journal_.push_back(fmt::format("account save result won={} ad={}", won, adWatched));
    // The mark belongs to the save record and not to this fake. It lets the flow see that the
    // run's result has been saved and skip a second save.
    Virelo::SaveDataController::Instance()->MarkSavedThisSession();
}

inline void FakeAccount::SaveLevelCompletion(int levelNumber, bool won, bool adWatched) {
    journal_.push_back(fmt::format("account save completion {} won={} ad={}", levelNumber, won, adWatched));
}

inline void FakeAccount::SaveProgress(bool force, int cashCollected, bool reset) {
    journal_.push_back(
        fmt::format("account save progress force={} cash={} reset={}", force, cashCollected, reset));
}

inline Virelo::LevelLoadResult FakeLevelController::LoadLevel(int index) {
    Note(fmt::format("level load {}", index));
    if (loadFails) {
        // A failure also drops a level that was loaded before, so LoadedRewardAmount then gives no
        // value.
        loaded_ = false;
        return Virelo::LevelLoadResult::Failed;
    }
    loaded_ = true;
    index_ = index;
    return Virelo::LevelLoadResult::Loaded;
}

inline std::optional<int> FakeLevelController::LoadedRewardAmount() const {
    // No value, as opposed to 0, tells the caller that there is no level to take a reward from.
    if (!loaded_) return std::nullopt;
    return rewardAmount;
}

inline void FakeLevelController::StartLevel() {
    // The run state is written into the entry itself, which lets a test prove whether the level
    // was started before or after the run opened.
    Note(fmt::format("level start (run open: {})", Virelo::GameController::IsGameActive()));
}

inline void FakeLevelController::UnloadLevel() {
    Note("level unload");
    loaded_ = false;
}

inline void FakeLevelController::UnloadAll() {
    // Leaves the same state as UnloadLevel, but the different entry shows which of the two the
    // flow chose.
    Note("level unload all");
    loaded_ = false;
}

inline void FakeLevelController::Note(const std::string& what) const {
    if (journal != nullptr) journal->push_back(what);
}

}  // namespace GameplayTest
