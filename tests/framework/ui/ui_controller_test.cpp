// The page controller: registration by class, opening and closing through the pages' own animations, the
// page events, the one shared close-callback slot, the wide-screen rule and the static state's lifetime.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/platform/fake_screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_controller.h"
#include "framework/ui/ui_fade_animation.h"
#include "framework/ui/ui_root_test.h"

namespace FrameworkTest {
namespace {

using Engine::GameObject;
using Virelo::UIController;
using Virelo::UIPage;

// A page whose animations end when the test says so (or at once), noting what the controller asks of it.
class ManualPage : public UIPage {
public:
    // Null until AddPage sets it, which is after AddComponent; Note does nothing before then.
    std::vector<std::string>* journal = nullptr;
    // When true, the page reports its end from inside RunShowAnimation or RunHideAnimation, so the
    // controller is re-entered before its own call returns.
    bool reportsAtOnce = false;

    void Init() override { Note("init"); }
    void RunShowAnimation() override {
        Note("show");
        if (reportsAtOnce) UIController::OnPageOpened(this);
    }
    void RunHideAnimation() override {
        Note("hide");
        if (reportsAtOnce) UIController::OnPageClosed(this);
    }
    void FinishShow() { UIController::OnPageOpened(this); }
    void FinishHide() { UIController::OnPageClosed(this); }

    void Note(const std::string& what) const {
        if (journal != nullptr) journal->push_back(PageName() + " " + what);
    }
};

// The controller looks pages up by class, so pages that a test tells apart need classes of their
// own, even with the same behaviour.
class PageA final : public ManualPage {
    ENGINE_COMPONENT(PageA, "Test.PageA")
};
class PageB final : public ManualPage {
    ENGINE_COMPONENT(PageB, "Test.PageB")
};
class StrayPage final : public ManualPage {
    ENGINE_COMPONENT(StrayPage, "Test.StrayPage")
};

// A page that fades in and out over half a second with the real animation.
class FadingPage final : public UIPage {
    ENGINE_COMPONENT(FadingPage, "Test.FadingPage")
public:
    // The animation needs the page as its source, so it is built here and not with the member. The
    // Run methods dereference fade_, so Init has to come first.
    void Init() override { fade_.emplace(static_cast<Engine::Component*>(this)); }
    void RunShowAnimation() override {
        // The page reports its end from the tween's callback, so the controller hears of it when
        // the fade completes; a killed fade reports nothing.
        fade_->Show(0.5f, 0.0f, false, [this] { UIController::OnPageOpened(this); });
    }
    void RunHideAnimation() override {
        fade_->Hide(0.5f, 0.0f, false, [this] { UIController::OnPageClosed(this); });
    }

private:
    std::optional<Virelo::UIFadeAnimation> fade_;
};

class UIControllerTest : public UIRootTest {
protected:
    void SetUp() override {
        UIRootTest::SetUp();
        opened_ = UIController::OnPageOpenedEvent().Subscribe(
            [this](UIPage* page, std::type_index type) { Heard("opened", page, type); });
        closed_ = UIController::OnPageClosedEvent().Subscribe(
            [this](UIPage* page, std::type_index type) { Heard("closed", page, type); });
    }

    template <typename T>
    T* AddPage(const std::string& name, GameObject* parent = nullptr) {
        // A null parent means root_ as it is at the time of the call, so pages added after a test
        // has replaced root_ land under the new one.
        GameObject* object = MakeRect(name, parent != nullptr ? parent : root_);
        object->AddComponent<Engine::Canvas>();
        object->AddComponent<Engine::GraphicRaycaster>();
        T* page = object->AddComponent<T>();
        // FadingPage has no journal member, so this assignment must not be compiled for it; a
        // plain if would not build.
        if constexpr (std::is_base_of_v<ManualPage, T>) page->journal = &journal_;
        return page;
    }
    // Pages have to be under the root before this runs, because registration goes through the
    // children found then.
    void StartController() {
        controller_->Initialise();
        controller_->InitPages();
    }
    // Pages A and B, both open, with the journal cleared.
    void OpenTwoPages() {
        a_ = AddPage<PageA>("A");
        b_ = AddPage<PageB>("B");
        StartController();
        ReopenBoth();
    }
    void ReopenBoth() {
        // Manual pages do not report the end of their show here, so both are visible with the show
        // unfinished. Clearing the journal afterwards drops the show entries, and the expected
        // lists begin with the first close.
        UIController::OpenPage<PageA>();
        UIController::OpenPage<PageB>();
        journal_.clear();
    }
    // A callback that notes its name when it runs.
    Virelo::SimpleCallback Note(const std::string& name) {
        return [this, name] { journal_.push_back("callback " + name); };
    }
    void Heard(const char* what, UIPage* page, std::type_index type) {
        journal_.push_back(std::string(what) + " " + page->PageName());
        // typeid on the dereferenced page gives its real class. A mismatch adds a line of its own,
        // which breaks the exact journal comparisons, so tests that expect a list check the type
        // too.
        if (type != std::type_index(typeid(*page))) journal_.push_back("wrong class for " + page->PageName());
    }
    static bool CanvasOn(const UIPage* page) { return page->PageCanvas()->enabled(); }
    static bool RaycasterOn(const UIPage* page) { return page->Raycaster()->enabled(); }

    PageA* a_ = nullptr;
    PageB* b_ = nullptr;
    Engine::Subscription opened_;
    Engine::Subscription closed_;
};

using Lines = std::vector<std::string>;

TEST_F(UIControllerTest, DirectChildPagesRegisterOncePerClassAndAllStartHidden) {
    PageA* first = AddPage<PageA>("First A");
    // Same class as First A: the class is the key, so the earlier child keeps the place.
    PageA* second = AddPage<PageA>("Second A");
    PageB* b = AddPage<PageB>("B");
    GameObject* holder = MakeRect("Holder", root_);
    AddPage<StrayPage>("Nested", holder);
    StartController();

    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Error,
                       "[UI Controller] Page PageA is already added to the UIController. Please remove "
                       "the duplicate object to resolve this issue."));
    EXPECT_EQ(UIController::FindPage<PageA>(), first);
    EXPECT_EQ(UIController::FindPage<PageB>(), b);
    EXPECT_EQ(UIController::FindPage<StrayPage>(), nullptr) << "pages deeper down are not registered";
    EXPECT_EQ(journal_, (Lines{"First A init", "B init"})) << "registration order; the duplicate is skipped";
    for (UIPage* page : {static_cast<UIPage*>(first), static_cast<UIPage*>(b)}) {
        EXPECT_FALSE(page->IsVisible());
        EXPECT_FALSE(CanvasOn(page));
    }
    EXPECT_TRUE(CanvasOn(second)) << "an ignored duplicate is left alone";
    EXPECT_EQ(UIController::MainCanvas(), root_->GetComponent<Engine::Canvas>());
    EXPECT_EQ(UIController::Scaler(), scaler_);
}

TEST_F(UIControllerTest, APageFadesInAndOutAndTheEventsAndCallbackFollowItsAnimation) {
    FadingPage* page = AddPage<FadingPage>("Fading");
    StartController();
    // Read after StartController: the group is added when Init builds the fade animation.
    auto* group = page->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);

    UIController::OpenPage<FadingPage>();
    EXPECT_TRUE(UIController::IsPageVisible<FadingPage>());
    EXPECT_TRUE(CanvasOn(page));
    EXPECT_TRUE(RaycasterOn(page));
    StepBucket(0.25f);
    UIController::OpenPage<FadingPage>();  // already visible: no new fade, no event
    // A restarted fade would read 0 here.
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    StepBucket(0.25f);
    StepBucket(0.0f);
    EXPECT_EQ(journal_, (Lines{"opened Fading"}));

    UIController::ClosePage<FadingPage>(Note("closed"));
    EXPECT_FALSE(RaycasterOn(page)) << "no taps while it hides";
    EXPECT_TRUE(UIController::IsPageVisible<FadingPage>()) << "still visible while hiding";
    StepBucket(0.5f);
    StepBucket(0.0f);
    EXPECT_EQ(journal_, (Lines{"opened Fading", "closed Fading", "callback closed"}));
    EXPECT_FALSE(UIController::IsPageVisible<FadingPage>());
    EXPECT_FALSE(CanvasOn(page));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(UIControllerTest, OneCloseCallbackSlotServesEveryPage) {
    OpenTwoPages();

    // B's close replaces A's callback: it runs when A ends, a never runs, and B's end finds the slot empty.
    UIController::ClosePage<PageA>(Note("a"));
    UIController::ClosePage<PageB>(Note("b"));
    a_->FinishHide();
    b_->FinishHide();
    EXPECT_EQ(journal_, (Lines{"A hide", "B hide", "closed A", "callback b", "closed B"}));

    // Closing a hidden page calls back at once and leaves a pending callback where it is.
    UIController::OpenPage<PageA>();
    journal_.clear();
    UIController::ClosePage<PageA>(Note("a"));
    // B is hidden since its FinishHide above, so this close neither hides nor touches the slot,
    // which still holds a.
    UIController::ClosePage<PageB>(Note("b at once"));
    a_->FinishHide();
    EXPECT_EQ(journal_, (Lines{"A hide", "callback b at once", "closed A", "callback a"}));

    // A close without a callback still empties the slot.
    ReopenBoth();
    // The slot holds a, then nothing after the close of B. Both ends find no callback to run, and
    // a is lost for good.
    UIController::ClosePage<PageA>(Note("a"));
    UIController::ClosePage<PageB>();
    a_->FinishHide();
    b_->FinishHide();
    EXPECT_EQ(journal_, (Lines{"A hide", "B hide", "closed A", "closed B"}));
}

TEST_F(UIControllerTest, APageThatEndsAtOnceRunsTheCallbackInsideClosePage) {
    PageA* a = AddPage<PageA>("A");
    a->reportsAtOnce = true;
    StartController();
    UIController::OpenPage<PageA>();
    EXPECT_EQ(journal_, (Lines{"A init", "A show", "opened A"}));
    journal_.clear();
    // The page ends while ClosePage is still running its hide animation, so the callback must be
    // in the slot before that animation starts; stored later, it would miss this end and wait for
    // another page's.
    UIController::ClosePage<PageA>(Note("a"));
    journal_.push_back("ClosePage returned");
    EXPECT_EQ(journal_, (Lines{"A hide", "closed A", "callback a", "ClosePage returned"}));
}

TEST_F(UIControllerTest, ClosingAtOnceRaisesTheEventAndConsumesThePendingCallback) {
    OpenTwoPages();
    UIController::ClosePage<PageA>(Note("a"));
    // The slot belongs to no page: closing B at once runs the callback given for A, although A is
    // still hiding.
    UIController::ClosePageImmediately<PageB>();
    EXPECT_EQ(journal_, (Lines{"A hide", "closed B", "callback a"})) << "no hide animation for B";
    EXPECT_FALSE(b_->IsVisible());
    EXPECT_FALSE(CanvasOn(b_));
    UIController::ClosePageImmediately<PageB>();  // hidden: nothing
    EXPECT_EQ(journal_.size(), 3u);
}

TEST_F(UIControllerTest, ACallbackThatClosesAnotherPageKeepsRunningAndItsNewCallbackIsEmptied) {
    OpenTwoPages();
    // The callback's own captures must survive the slot being written while it runs.
    auto words = std::make_shared<std::string>("still here");
    // A's end raises closed A, then runs this callback, which starts B's hide and writes its own
    // callback into the slot. When it returns the slot is emptied, so B's end finds nothing and
    // "from inside" is never noted.
    UIController::ClosePage<PageA>([this, words] {
        UIController::ClosePage<PageB>(Note("from inside"));
        journal_.push_back("callback a: " + *words);
    });
    // The callback now holds the last reference to the string. If writing the slot destroyed the
    // running callback, the read of words after the inner ClosePage would touch freed memory.
    words.reset();
    a_->FinishHide();
    b_->FinishHide();
    EXPECT_EQ(journal_, (Lines{"A hide", "closed A", "B hide", "callback a: still here", "closed B"}))
        << "the callback stored during the call is emptied with it";
}

TEST_F(UIControllerTest, AnUnregisteredClassIsAnErrorAndNothingElse) {
    AddPage<PageA>("A");
    StartController();
    const std::string error = "[UI Controller] Page StrayPage isn't registered in the UIController.";
    // Three calls, three errors. Only ClosePage is given a callback here, and it runs it at once,
    // so a caller that waits is not stuck.
    UIController::OpenPage<StrayPage>();
    UIController::ClosePageImmediately<StrayPage>();
    UIController::ClosePage<StrayPage>(Note("stray"));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 3u);
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error), (Lines{error, error, error}));
    EXPECT_EQ(journal_, (Lines{"A init", "callback stray"})) << "the callback runs as for a hidden page";
    EXPECT_FALSE(UIController::IsPageVisible<StrayPage>());
    EXPECT_EQ(UIController::FindPage<StrayPage>(), nullptr);
}

TEST_F(UIControllerTest, WideScreensAreStrictlyWiderThanNineBySixteen) {
    struct Case {
        int width;
        int height;
        bool wide;
    };
    // The limit is 9 / 16 = 0.5625. 1080 / 1920 equals it and is not wide, 1080 / 1900 = 0.568 is,
    // 1080 / 2400 = 0.45 is not and 1536 / 2048 = 0.75 is.
    const Case cases[] = {{1080, 1920, false}, {1080, 1900, true}, {1080, 2400, false}, {1536, 2048, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        tw().platform().screen->SetSize(c.width, c.height);
        // The screen is read during Initialise, so a new size counts after another call.
        controller_->Initialise();
        EXPECT_EQ(UIController::IsWideScreen(), c.wide);
        // A wide screen matches the height and any other matches the width, so the reference
        // canvas fits in either case.
        EXPECT_FLOAT_EQ(scaler_->matchWidthOrHeight, c.wide ? 1.0f : 0.0f);
    }
}

TEST_F(UIControllerTest, TheNextScenesControllerTakesOverAndADestroyedOneLeavesNothingBehind) {
    AddPage<PageA>("A");
    StartController();
    UIController::OpenPage<PageA>();
    // The page never reports the end of its hide, so this callback is still in the slot when the
    // root is destroyed.
    UIController::ClosePage<PageA>(Note("old scene"));
    Engine::Object::Destroy(root_);
    Step();
    EXPECT_EQ(UIController::Instance(), nullptr);
    EXPECT_EQ(UIController::FindPage<PageA>(), nullptr);
    EXPECT_EQ(UIController::MainCanvas(), nullptr);

    root_ = MakeRect("Next Root", nullptr);
    root_->AddComponent<Engine::Canvas>();
    controller_ = root_->AddComponent<UIController>();
    PageA* next = AddPage<PageA>("Next A");
    StartController();
    EXPECT_EQ(UIController::Instance(), controller_);
    EXPECT_EQ(UIController::FindPage<PageA>(), next);
    UIController::OpenPage<PageA>();
    // Closing at once runs whatever the slot holds, so a callback left over from the old
    // controller would be noted here.
    UIController::ClosePageImmediately<PageA>();
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "callback old scene"), 0)
        << "the old scene's pending callback went with its controller";

    // This time the controller lives on and only the page goes: its entry must not hand out a
    // pointer to a destroyed object.
    Engine::Object::Destroy(next->gameObject());
    Step();
    EXPECT_EQ(UIController::FindPage<PageA>(), nullptr) << "a destroyed page reads as missing";
    UIController::OpenPage<PageA>();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Page PageA isn't registered"));
}

class Popup final : public Engine::Component, public Virelo::IPopupWindow {
    ENGINE_COMPONENT(Popup, "Test.Popup")
};

TEST_F(UIControllerTest, AnOpenedPopupIsAnnouncedWithStateTrue) {
    StartController();
    auto* popup = GameObject::Create("Popup")->AddComponent<Popup>();
    std::vector<std::pair<Virelo::IPopupWindow*, bool>> heard;
    // Declared after heard, so the subscription is destroyed before the vector its handler writes
    // to.
    Engine::Subscription listening = UIController::OnPopupOpenedEvent().Subscribe(
        [&](Virelo::IPopupWindow* window, bool state) { heard.emplace_back(window, state); });
    UIController::OnPopupWindowOpened(popup);
    // A null window is not announced, so the count stays at one.
    UIController::OnPopupWindowOpened(nullptr);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, popup);
    EXPECT_TRUE(heard[0].second);
}

TEST_F(UIControllerTest, AScreenPointBehindTheCameraIsMovedOntoThePlaneOneUnitInFront) {
    StartController();
    Engine::Camera* camera = UIController::MainCamera();
    ASSERT_NE(camera, nullptr);
    GameObject* target = GameObject::Create("Target");
    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec3 offset;
        glm::vec3 projected;  // the point the camera projects
    };
    // The offset is added before the point is tested: z = 0 with an offset of 5 is in front at 5.
    // At z = -4 the point is behind, so z becomes 1 while x and y are kept.
    const Case cases[] = {
        {"in front", {1.0f, 2.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 10.0f}},
        {"offset in front", {1.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 5.0f}, {1.0f, 2.0f, 5.0f}},
        {"behind", {0.5f, -0.25f, -4.0f}, {0.0f, 0.0f, 0.0f}, {0.5f, -0.25f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target->transform()->SetPosition(c.position);
        glm::vec3 expected = camera->WorldToScreenPoint(c.projected);
        expected.z = 0.0f;
        const glm::vec3 point = UIController::ScreenPointOf(*target->transform(), c.offset);
        EXPECT_NEAR(point.x, expected.x, 1e-3f);
        EXPECT_NEAR(point.y, expected.y, 1e-3f);
        EXPECT_EQ(point.z, 0.0f);
    }
}

}  // namespace
}  // namespace FrameworkTest
