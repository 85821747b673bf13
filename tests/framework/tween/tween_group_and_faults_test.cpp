// Groups, null-safe handles, and the faults the runner guards against: kills that would free another
// case's slot, buckets walked before compaction, throwing callbacks, gone owners, NaN easing.
#include <stdexcept>

#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween_case_collection.h"
#include "framework/tween/tween_extensions.h"
#include "tween_test.h"

namespace FrameworkTest {
namespace {

using Virelo::Tween;
using Virelo::TweenCaseHandle;
using Virelo::TweenExtensions;
using Virelo::UpdateMethod;

TEST_F(TweenTest, AGroupCallsBackOnceWhenItsLastMemberCompletesBeforeTheCallersListener) {
    std::vector<std::string> order;
    Engine::Transform* target = Engine::GameObject::Create("Target")->transform();
    // From here to EndGroup() the started cases join the group, whichever factory or bucket they
    // use.
    auto group = Tween::BeginGroup();
    Tween::DelayedCall(0.1f, nullptr);
    Tween::DelayedCall(0.2f, nullptr, false, UpdateMethod::LateUpdate);
    Virelo::TransformTweenCases::ScaleTo(target, 2.0f, 0.2f);  // any factory
    // A start nested in another call while recording joins too.
    Tween::DelayedCall(0.0f, [] { Tween::DelayedCall(0.1f, nullptr); });
    TweenCaseHandle last = Tween::DelayedCall(0.3f, nullptr);
    last.OnComplete([&] { order.push_back("caller"); });
    Tween::EndGroup();
    Tween::DelayedCall(0.05f, nullptr);  // after EndGroup: not a member
    group->OnComplete([&] { order.push_back("group"); });
    // Three cases before the nested call, the one started inside it, and the 0.3 s one. The call
    // of 0 s itself runs at once and makes no case, so it does not count.
    ASSERT_EQ(group->cases().size(), 5u);

    // Both buckets have to be stepped, because one member runs in LateUpdate and the group cannot
    // complete without it.
    for (int i = 0; i < 4; ++i) {
        StepBucket(0.1f);
        StepBucket(0.1f, UpdateMethod::LateUpdate);
    }
    // The group's listener runs first although it was attached after the caller's.
    EXPECT_EQ(order, (std::vector<std::string>{"group", "caller"}));
    EXPECT_TRUE(group->IsCompleted());
    EXPECT_FALSE(TweenExtensions::KillGroupIfRunning(group));
}

TEST_F(TweenTest, AGroupWithAKilledMemberNeverCallsBack) {
    bool called = false;
    auto group = Tween::BeginGroup();
    Tween::DelayedCall(0.1f, nullptr);
    TweenCaseHandle killed = Tween::DelayedCall(0.2f, nullptr);
    Tween::EndGroup();
    group->OnComplete([&] { called = true; });
    // A kill ends the case without completing it, so the group's count of finished members can no
    // longer be filled.
    killed.Kill();
    for (int i = 0; i < 5; ++i)
        StepBucket(0.1f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(TweenExtensions::KillGroupIfRunning(group)) << "not all completed";
}

TEST_F(TweenTest, ADelayedCallOfNoTimeCallsAtOnceAndReturnsAnInertHandle) {
    bool called = false;
    auto group = Tween::BeginGroup();
    // With no delay the callback runs inside DelayedCall() itself, before any step, and the handle
    // returned is empty.
    TweenCaseHandle none = Tween::DelayedCall(0.0f, [&] { called = true; });
    Tween::EndGroup();
    EXPECT_TRUE(called);
    EXPECT_FALSE(none);
    none.SetEasing(Virelo::Ease::Type::QuadIn).OnComplete([] {}).Kill();  // chains, does nothing
    EXPECT_FALSE(TweenExtensions::IsActive(none));
    EXPECT_FALSE(TweenExtensions::KillIfActive(none));
    EXPECT_FALSE(none.isCompleted());
    EXPECT_TRUE(group->cases().empty()) << "it never joins a group";
}

TEST_F(TweenTest, AKeptHandleReadsItsOwnFinishedCaseNeverAReusedOne) {
    TweenCaseHandle kept = Tween::DelayedCall(0.1f, nullptr);
    StepBucket(0.2f);
    ASSERT_TRUE(kept.isCompleted());
    // If finished cases were recycled while a handle still points at them, one of these would take
    // over the kept one's storage and make it read as active.
    for (int i = 0; i < 600; ++i)  // plenty of new cases of the same kind
        Tween::DelayedCall(5.0f, nullptr);
    EXPECT_TRUE(kept.isCompleted());
    EXPECT_FALSE(kept.isActive());
    EXPECT_FALSE(TweenExtensions::KillIfActive(kept));
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 600);
}

TEST_F(TweenTest, KillAllReachesEveryCaseOfABucketNotYetCompacted) {
    std::vector<TweenCaseHandle> cases;
    // Cases 0, 2 and 4 last 0.1 s and the odd ones 10 s, so completions fall between live cases.
    for (int i = 0; i < 6; ++i)
        cases.push_back(Tween::DelayedCall(i % 2 == 0 ? 0.1f : 10.0f, nullptr));
    StepBucket(0.2f);  // the even ones complete and leave gaps
    // The live cases are now spread over more slots than their number. A walk bounded by the count
    // of live cases would stop early and miss the last ones.
    Tween::KillAll(UpdateMethod::Update);
    for (const TweenCaseHandle& c : cases)
        EXPECT_FALSE(c.isActive());
    // Removals are queued and carried out by the bucket's next step, so the count is read after
    // one.
    StepBucket(0.1f);
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 0);
}

TEST_F(TweenTest, AKillAfterAnUpdateMethodChangeLeavesTheOtherBucketAlone) {
    TweenCaseHandle moved = Tween::DelayedCall(10.0f, nullptr);
    bool lateFired = false;
    Tween::DelayedCall(
        0.1f, [&] { lateFired = true; }, false, UpdateMethod::LateUpdate);
    // Both cases hold the first slot of their own bucket. A kill that paired the new update method
    // with the old slot number would remove the late call instead of this one.
    moved.SetUpdateMethod(UpdateMethod::LateUpdate).Kill();
    StepBucket(0.2f);
    StepBucket(0.2f, UpdateMethod::LateUpdate);
    EXPECT_TRUE(lateFired);
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 0);
}

TEST_F(TweenTest, ACaseHeldAcrossRemoveAllCannotFreeAnotherCasesSlot) {
    TweenCaseHandle held = Tween::DelayedCall(10.0f, nullptr);
    Tween::RemoveAll();
    bool fired = false;
    Tween::DelayedCall(0.1f, [&] { fired = true; });  // takes the slot the held case had
    EXPECT_TRUE(TweenExtensions::IsActive(held)) << "a clear does not mark the cases";
    // The kill must check that the slot still holds this case before freeing it; going by the slot
    // number alone would cancel the new call.
    held.Kill();
    StepBucket(0.2f);
    EXPECT_TRUE(fired);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndDropsOnlyItsOwnCase) {
    std::vector<std::string> seen;
    TweenCaseHandle throwing =
        Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("bad step"); });
    TweenCaseHandle listeners = Tween::DelayedCall(0.1f, nullptr);
    // The first listener throws, and the second must still be called.
    listeners.OnComplete([] { throw std::runtime_error("bad listener"); }).OnComplete([&] {
        seen.push_back("next");
    });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float) { seen.push_back("later case"); });
    StepBucket(0.2f);
    // One step covers three cases: the first throws, the second completes with a throwing
    // listener, and the third still gets its update.
    EXPECT_EQ(seen, (std::vector<std::string>{"next", "later case"}));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "bad step"));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "bad listener"));
    EXPECT_FALSE(throwing.isActive());
    StepBucket(0.2f);
    // The one left is the last case, 0.4 s into its 1 s. Had an exception left the step early, the
    // dropped and finished cases would still be counted.
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 1) << "the removal queue still ran";
}

TEST_F(TweenTest, ACaseStartedTwiceRunsOnce) {
    int fired = 0;
    TweenCaseHandle once = Tween::DelayedCall(0.1f, [&] { ++fired; });
    // DelayedCall() has already started the case. A second registration would give it two slots
    // and fire the callback twice.
    once.StartTween();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "started once"));
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 1);
    StepBucket(0.2f);
    once.StartTween();  // finished: not started again either
    StepBucket(0.2f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 0);
}

TEST_F(TweenTest, ACallWhoseOwnerIsGoneIsDroppedSilently) {
    Engine::GameObject* owner = Engine::GameObject::Create("Owner");
    bool fired = false;
    // The last argument ties the call to its owner, so a callback that uses the owner cannot run
    // after the owner is destroyed.
    Tween::DelayedCall(
        0.5f, [&] { fired = true; }, false, UpdateMethod::Update, owner);
    Engine::Object::Destroy(owner);
    Step();
    for (int i = 0; i < 4; ++i)
        StepBucket(0.25f);
    EXPECT_FALSE(fired);
    // Losing an owner is an ordinary end for a call, so it must not be reported as an error.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace FrameworkTest
