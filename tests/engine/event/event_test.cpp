/*
 * Pins the order in which an event calls its handlers and how a Subscription handle controls the
 * life of each one. Most of the cases change the event while it is being raised: handlers add or
 * remove others, remove themselves, clear or destroy the event, raise it again or throw. A removal
 * counts at once, even for a raise already under way, while an addition waits for the next raise.
 * Handles can outlive their event and must then report themselves inactive.
 */
#include "engine/event/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(Event, RaisePassesArgumentsToEveryHandlerAndSubscriptionEndsIt) {
    Event<int, const std::string&> event;
    std::vector<std::string> seen;
    Subscription a =
        event.Subscribe([&](int n, const std::string& s) { seen.push_back("a" + s + std::to_string(n)); });
    {
        // This handle lives only to the end of the block, so its destructor alone has to
        // unsubscribe the handler before the second raise.
        Subscription b = event.Subscribe(
            [&](int n, const std::string& s) { seen.push_back("b" + s + std::to_string(n)); });
        EXPECT_EQ(event.HandlerCount(), 2u);
        event.Raise(1, "x");
    }
    EXPECT_EQ(event.HandlerCount(), 1u);
    event.Raise(2, "y");
    a.Reset();
    EXPECT_FALSE(a.Active());
    event.Raise(3, "z");

    EXPECT_EQ(seen, (std::vector<std::string>{"ax1", "bx1", "ay2"}));
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, SameHandlerAddedTwiceRunsTwice) {
    Event<> event;
    int calls = 0;
    auto handler = [&] { ++calls; };
    // Handlers are not compared with each other: each Subscribe call adds an entry of its own,
    // even for a copy of the same lambda.
    Subscription a = event.Subscribe(handler);
    Subscription b = event.Subscribe(handler);
    event.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(Event, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
    Event<> event;
    int lateCalls = 0;
    // Keeps the new handles alive; dropped as temporaries, they would unsubscribe their handlers
    // at once.
    std::vector<Subscription> added;
    Subscription adder = event.Subscribe([&] {
        // Enough additions to force the slot vector to reallocate while this handler runs.
        for (int i = 0; i < 16; ++i)
            added.push_back(event.Subscribe([&] { ++lateCalls; }));
    });
    event.Raise();
    EXPECT_EQ(lateCalls, 0);
    // Without this the second raise would run adder again and subscribe 16 more handlers.
    adder.Reset();
    event.Raise();
    EXPECT_EQ(lateCalls, 16);
}

TEST(Event, HandlerRemovedDuringRaiseBeforeItsTurnIsSkipped) {
    Event<> event;
    std::vector<std::string> seen;
    // Declared empty first so that the lambda below can capture it, and filled in afterwards so
    // that its handler comes later in the calling order.
    Subscription second;
    Subscription first = event.Subscribe([&] {
        seen.push_back("first");
        second.Reset();
    });
    second = event.Subscribe([&] { seen.push_back("second"); });
    event.Raise();
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(Event, HandlerThatRemovesItselfKeepsItsCapturesUntilItReturns) {
    Event<> event;
    auto owned = std::make_shared<std::string>("still here");
    std::string readAfterReset;
    Subscription self;
    self = event.Subscribe([&, owned] {
        self.Reset();
        readAfterReset = *owned;  // ASan reports this if the handler was destroyed by Reset
    });
    // Leaves the copy captured by the handler as the only owner, so the string dies as soon as the
    // handler is destroyed.
    owned.reset();
    event.Raise();
    EXPECT_EQ(readAfterReset, "still here");
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, ClearDuringRaiseSkipsTheRest) {
    Event<> event;
    int later = 0;
    Subscription a = event.Subscribe([&] { event.Clear(); });
    Subscription b = event.Subscribe([&] { ++later; });
    event.Raise();
    EXPECT_EQ(later, 0);
    // Clear ends the handles too, though b itself was never reset.
    EXPECT_FALSE(b.Active());
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, HandlerMayDestroyTheEventDuringItsOwnRaise) {
    auto event = std::make_unique<Event<>>();
    int later = 0;
    // When this handler returns, the Event object no longer exists, so Raise cannot rely on its
    // members after the call and still has to stop before the second handler.
    Subscription a = event->Subscribe([&] { event.reset(); });
    Subscription b = event->Subscribe([&] { ++later; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(a.Active());
    a.Reset();  // the state is gone; this must be harmless
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription sub;
    {
        Event<int> event;
        sub = event.Subscribe([](int) {});
        EXPECT_TRUE(sub.Active());
    }
    // Active has to reflect whether the event still exists, not just that the handle was once
    // filled.
    EXPECT_FALSE(sub.Active());
    sub.Reset();
}

TEST(Event, MovedSubscriptionCarriesTheHandler) {
    Event<> event;
    int calls = 0;
    Subscription original = event.Subscribe([&] { ++calls; });
    Subscription moved = std::move(original);
    original.Reset();  // the moved-from handle owns nothing
    event.Raise();
    EXPECT_EQ(calls, 1);

    Subscription other = event.Subscribe([&] { calls += 10; });
    moved = std::move(other);  // assigning over a live handle unsubscribes its old handler
    event.Raise();
    // The first raise left 1 and this one adds 10; had the old handler stayed subscribed, the sum
    // would be 12.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(Event, MovedEventKeepsItsSubscribers) {
    Event<> source;
    int calls = 0;
    Subscription sub = source.Subscribe([&] { ++calls; });
    // The handle was made by source but must follow the handlers into target, so it cannot depend
    // on the address of the Event it came from.
    Event<> target = std::move(source);
    target.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sub.Active());
}

TEST(Event, NestedRaiseRunsEveryHandlerAtEachLevel) {
    Event<int> event;
    std::vector<std::string> seen;
    Subscription outer = event.Subscribe([&](int depth) {
        seen.push_back("outer" + std::to_string(depth));
        if (depth == 0) event.Raise(1);
    });
    Subscription removedByInner;
    Subscription inner = event.Subscribe([&](int depth) {
        seen.push_back("inner" + std::to_string(depth));
        if (depth == 1) removedByInner.Reset();
    });
    removedByInner = event.Subscribe([&](int depth) { seen.push_back("last" + std::to_string(depth)); });

    // The outer handler raises depth 1 before inner has seen depth 0, so both run for 1 first.
    // During that level inner removes the last handler, and then the outer level resumes with
    // inner at 0.
    event.Raise(0);
    // The nested raise removed the last handler, so the outer raise must not reach it either.
    EXPECT_EQ(seen, (std::vector<std::string>{"outer0", "outer1", "inner1", "inner0"}));
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Event, ExceptionReachesTheRaiserAndLeavesTheEventUsable) {
    Event<> event;
    int calls = 0;
    Subscription removed;
    Subscription thrower = event.Subscribe([&] {
        removed.Reset();
        throw std::runtime_error("boom");
    });
    removed = event.Subscribe([&] { ++calls; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    // The handler reset during the raise is gone even though an exception cut that raise short;
    // only thrower is left.
    EXPECT_EQ(event.HandlerCount(), 1u);

    thrower.Reset();
    Subscription fresh = event.Subscribe([&] { ++calls; });
    event.Raise();
    // Only fresh has run: the handler removed before the throw does not come back in a later
    // raise.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

// A handler whose captures own a subscription to the same event: destroying the handler re-enters it.
TEST(Event, DestroyingAHandlerMayUnsubscribeAnotherFromTheSameEvent) {
    Event<> event;
    int calls = 0;
    auto neighbour = std::make_shared<Subscription>(event.Subscribe([&] { ++calls; }));
    Subscription owner = event.Subscribe([neighbour] {});
    // The handler of owner now holds the last reference to the neighbour's subscription.
    neighbour.reset();
    Subscription survivor = event.Subscribe([&] { calls += 10; });

    // Resetting owner destroys its lambda, which destroys the neighbour's subscription, which
    // calls back into the event while the first removal is still going on. Both must go, leaving
    // survivor, so the raise adds 10 and not 11.
    owner.Reset();
    EXPECT_EQ(event.HandlerCount(), 1u);
    event.Raise();
    EXPECT_EQ(calls, 10);
}

TEST(Event, EmptyHandlerIsIgnored) {
    Event<> event;
    // A null handler gets an inactive handle and no entry, so Raise never finds an empty function
    // to call.
    Subscription sub = event.Subscribe(nullptr);
    EXPECT_FALSE(sub.Active());
    EXPECT_EQ(event.HandlerCount(), 0u);
    event.Raise();
}

}  // namespace
}  // namespace Engine
