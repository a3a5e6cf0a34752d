/*
 * Exercises an event that calls its handlers in subscription order and lets them be removed by an
 * equal binding or by the token that Add returns. Handlers write to one CallLog, so a test can
 * compare the exact sequence of calls. Several handlers change the event while it is being raised,
 * by adding, removing, clearing or raising again, which pins down what a raise in progress still
 * calls. The tracked listener covers objects whose lifetime ends while they are still subscribed.
 */
#include "engine/events/Event.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records which listener heard which value, so order and exact call counts are visible.
struct CallLog {
    std::vector<std::string> calls;
};

// OnValue and OnOther share a signature, so only the member pointer can tell their bindings apart.
// This type offers no lifetime token, so whoever subscribes it must keep it alive for as long as
// the event may call it.
struct Listener {
    CallLog* log;
    std::string name;

    void OnValue(int value) { log->calls.push_back(name + ":" + std::to_string(value)); }
    void OnOther(int value) { log->calls.push_back(name + " other:" + std::to_string(value)); }
    void OnValueConst(int value) const { log->calls.push_back(name + " const:" + std::to_string(value)); }
};

// Stands in for an engine object: its token expires when its lifetime ends, while its memory stays valid
// so a wrong call would be recorded rather than crash.
struct TrackedListener {
    CallLog* log;
    // The int is never read; only its ownership counts. This is the sole owner, so resetting it
    // expires the weak tokens handed out. A copy of the listener would share the ownership and
    // keep them valid.
    std::shared_ptr<const void> lifetime = std::make_shared<int>(0);

    std::weak_ptr<const void> LifetimeToken() const { return lifetime; }
    void EndLifetime() { lifetime.reset(); }
    void OnValue(int value) { log->calls.push_back("tracked:" + std::to_string(value)); }
};

// Both directions matter: the skipping tests need TrackedListener to be recognised, and a plain
// listener must not be mistaken for a tracked one.
static_assert(engine::HasLifetimeToken<TrackedListener>);
static_assert(!engine::HasLifetimeToken<Listener>);

class EventTest : public ::testing::Test {
protected:
    CallLog log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    engine::Event<int> event;
};

TEST_F(EventTest, RaisesHandlersInSubscriptionOrder) {
    event += engine::Bind(&a, &Listener::OnValue);
    event.Add([this](int value) { log.calls.push_back("lambda:" + std::to_string(value)); });
    event += engine::Bind(&b, &Listener::OnValue);
    // Through a pointer to const only a const member can be called, so this covers the binding of
    // const handlers.
    const Listener& constA = a;
    event += engine::Bind(&constA, &Listener::OnValueConst);

    event.Raise(1);
    event(2);

    EXPECT_THAT(log.calls,
                ElementsAre("a:1", "lambda:1", "b:1", "a const:1", "a:2", "lambda:2", "b:2", "a const:2"));
}

TEST_F(EventTest, RemovingABindingTakesTheLastMatchingSubscription) {
    event += engine::Bind(&a, &Listener::OnValue);
    event += engine::Bind(&b, &Listener::OnValue);
    event += engine::Bind(&a, &Listener::OnValue);

    // The subscriptions are a, b, a. Taking the last match leaves a, b, while taking the first
    // would leave b, a and log "b:1" before "a:1".
    event -= engine::Bind(&a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_THAT(log.calls, ElementsAre("a:1", "b:1"));

    event -= engine::Bind(&a, &Listener::OnValue);
    log.calls.clear();
    event.Raise(2);
    EXPECT_THAT(log.calls, ElementsAre("b:2"));
}

TEST_F(EventTest, RemovingAnAbsentBindingChangesNothing) {
    // Equal to a in every field but at another address, so a binding has to compare the object's
    // identity and not its contents.
    Listener sameName{&log, "a"};
    event += engine::Bind(&a, &Listener::OnValue);

    event -= engine::Bind(&a, &Listener::OnOther);         // same object, other member
    event -= engine::Bind(&sameName, &Listener::OnValue);  // same member, other object
    event -= engine::Bind(&b, &Listener::OnValue);

    EXPECT_EQ(event.Count(), 1u);
    event.Raise(3);
    EXPECT_THAT(log.calls, ElementsAre("a:3"));
}

TEST_F(EventTest, TokensRemoveExactlyTheirOwnLambda) {
    engine::Event<int> otherEvent;
    const engine::EventToken first = event.Add([this](int) { log.calls.push_back("first"); });
    const engine::EventToken second = event.Add([this](int) { log.calls.push_back("second"); });
    const engine::EventToken foreign = otherEvent.Add([](int) {});

    // A token belongs to the event that issued it, so another event refuses it even though it is
    // valid there.
    EXPECT_FALSE(event.Remove(foreign));
    EXPECT_TRUE(event.Remove(first));
    // A token works once, and a default-made token matches no subscription; both report false and
    // leave the second handler in place.
    EXPECT_FALSE(event.Remove(first));
    EXPECT_FALSE(event.Remove(engine::EventToken{}));

    event.Raise(0);
    EXPECT_THAT(log.calls, ElementsAre("second"));
    EXPECT_TRUE(event.Remove(second));
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, HandlerAddedDuringARaiseWaitsForTheNextRaise) {
    event.Add([this](int value) {
        log.calls.push_back("adder:" + std::to_string(value));
        // The check on value limits this to one added subscription.
        if (value == 1) event += engine::Bind(&a, &Listener::OnValue);
    });

    event.Raise(1);
    EXPECT_THAT(log.calls, ElementsAre("adder:1"));

    event.Raise(2);
    EXPECT_THAT(log.calls, ElementsAre("adder:1", "adder:2", "a:2"));
}

TEST_F(EventTest, HandlerRemovedDuringARaiseIsNotCalledByIt) {
    // Captured by reference because its handler is added only after the lambda that removes it;
    // the token is filled in before the raise.
    engine::EventToken later;
    event.Add([&](int) {
        log.calls.push_back("disabler");
        event -= engine::Bind(&a, &Listener::OnValue);
        event.Remove(later);
    });
    event += engine::Bind(&a, &Listener::OnValue);
    later = event.Add([this](int) { log.calls.push_back("later"); });
    event += engine::Bind(&b, &Listener::OnValue);

    event.Raise(1);

    // Two handlers that the raise had not reached yet are gone, one removed by binding and one by
    // token, yet the raise still goes on to b behind them.
    EXPECT_THAT(log.calls, ElementsAre("disabler", "b:1"));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, ClearDuringARaiseStopsTheRemainingHandlers) {
    // The handler removes itself while it is running, along with the one still waiting behind it.
    event.Add([this](int) { event.Clear(); });
    event += engine::Bind(&a, &Listener::OnValue);

    event.Raise(1);

    EXPECT_THAT(log.calls, IsEmpty());
    EXPECT_EQ(event.Count(), 0u);
    event.Raise(2);  // raising an event without subscribers is fine
    EXPECT_THAT(log.calls, IsEmpty());
}

TEST_F(EventTest, ReentrantRaiseCallsEveryHandlerAtEachLevel) {
    event.Add([this](int depth) {
        log.calls.push_back("outer:" + std::to_string(depth));
        if (depth == 0) event.Raise(1);
    });
    event += engine::Bind(&a, &Listener::OnValue);

    event.Raise(0);

    // The nested raise runs to its end inside the first handler, giving "outer:1" and "a:1",
    // before the outer raise moves on to "a:0".
    EXPECT_THAT(log.calls, ElementsAre("outer:0", "outer:1", "a:1", "a:0"));
}

TEST_F(EventTest, RemovalInsideANestedRaiseAlsoHoldsForTheOuterRaise) {
    event.Add([this](int depth) {
        if (depth == 0) event.Raise(1);
    });
    event.Add([this](int depth) {
        if (depth == 1) event -= engine::Bind(&a, &Listener::OnValue);
    });
    event += engine::Bind(&a, &Listener::OnValue);

    event.Raise(0);

    // Raise(0) starts Raise(1) from the first handler, and there the second handler removes a
    // before its turn. Back at depth 0 the second handler does nothing and a is already gone, so
    // neither level calls it.
    EXPECT_THAT(log.calls, IsEmpty());
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, AThrowingHandlerLeavesTheEventUsable) {
    const engine::EventToken thrower = event.Add([](int) { throw std::runtime_error("handler failed"); });
    event += engine::Bind(&a, &Listener::OnValue);

    // The exception passes through Raise to the caller and ends that raise, so a never hears the
    // value 1.
    EXPECT_THROW(event.Raise(1), std::runtime_error);

    // Removal outside a raise must take effect at once again.
    EXPECT_TRUE(event.Remove(thrower));
    EXPECT_EQ(event.Count(), 1u);
    event.Raise(2);
    EXPECT_THAT(log.calls, ElementsAre("a:2"));
}

TEST_F(EventTest, HandlerOfADestroyedObjectIsSkipped) {
    TrackedListener tracked{&log};
    event += engine::Bind(&tracked, &TrackedListener::OnValue);
    event += engine::Bind(&a, &Listener::OnValue);

    event.Raise(1);
    tracked.EndLifetime();
    // The count leaves out the expired listener before another raise has taken place.
    EXPECT_EQ(event.Count(), 1u);
    event.Raise(2);

    EXPECT_THAT(log.calls, ElementsAre("tracked:1", "a:1", "a:2"));
}

TEST_F(EventTest, BindingAnObjectWhoseLifetimeHasEndedNeverCallsIt) {
    TrackedListener tracked{&log};
    tracked.EndLifetime();
    // Subscribing with an expired token is accepted without an error; the handler is just not
    // called.
    event += engine::Bind(&tracked, &TrackedListener::OnValue);

    event.Raise(1);

    EXPECT_THAT(log.calls, IsEmpty());
}

TEST_F(EventTest, ArgumentsReachEveryHandlerUnchanged) {
    engine::Event<std::string, int&> textEvent;
    std::vector<std::string> seen;
    textEvent.Add([&](const std::string& text, int& counter) {
        seen.push_back(text);
        ++counter;
    });
    // This handler takes the text by value and the first by const reference, and both must get
    // "bid". The int& has to reach both as the caller's own variable, which goes from 0 to 2; a
    // copy would leave it at 0.
    textEvent.Add([&](std::string text, int& counter) {
        seen.push_back(text);
        ++counter;
    });
    int counter = 0;

    textEvent.Raise("bid", counter);

    EXPECT_THAT(seen, ElementsAre("bid", "bid"));
    EXPECT_EQ(counter, 2);
}

}  // namespace
