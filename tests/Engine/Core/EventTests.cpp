/*
 * Checks how Event, Delegate and the connection types behave when subscribers come and go, above
 * all while an event is being raised. Handlers write numbers into a list, so one comparison shows
 * who ran, in what order and how often. Subscriptions bound to an engine object end with that
 * object. Plain objects such as Listener have no such tie, so they either unsubscribe or hold a
 * ScopedConnection that does it when destroyed.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Core/TestHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

struct Listener {
    std::vector<int>* log;
    int id;
    // The logged number names both sides: id 2 hearing 5 gives 205.
    void OnValue(int v) { log->push_back(id * 100 + v); }
};

// A second base that is not an engine type. Binding through it tests that the event still finds
// the engine object behind the pointer.
class Hearing {
public:
    virtual ~Hearing() = default;
    virtual void Hear(int value) = 0;
};

class Ear : public Behaviour, public Hearing {
public:
    ENGINE_COMPONENT(Ear)
    void Hear(int value) override { heard->push_back(value); }
    // Must be set before Hear can run; MakeEar does so.
    std::vector<int>* heard = nullptr;
    Event<int> Echo;
};

TEST(EventTest, SameDelegateTwiceRunsTwiceAndUnsubscribeRemovesOne)
{
    std::vector<int> log;
    Listener a{&log, 1};
    Listener b{&log, 2};
    Event<int> event;
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205, 105}));

    log.clear();
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Raise(6);
    // The earliest matching subscription was removed. The log would read 106, 206 if the later one
    // had gone.
    EXPECT_EQ(log, (std::vector<int>{206, 106}));

    event.Unsubscribe(&b, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::OnValue);  // nothing left: no effect
    EXPECT_TRUE(event.Empty());
    event.Raise(7);
}

TEST(EventTest, RaiseUsesASnapshotAndLambdasUnsubscribeByTheirDelegate)
{
    Event<> event;
    int calls = 0;
    // The delegate is kept in a variable because a lambda can be unsubscribed only through the
    // delegate it was subscribed with.
    Delegate<> second = [&calls] { calls += 10; };
    Delegate<> first = [&] { ++calls; event.Unsubscribe(second); };
    event.Subscribe(first);
    event.Subscribe(second);
    event.Raise();  // second still runs this time
    // 1 + 10: the removal made by the first handler counts from the next raise on, which adds just
    // 1 and gives 12.
    EXPECT_EQ(calls, 11);
    event.Raise();
    EXPECT_EQ(calls, 12);
    Event<> copy = event;
    // A copied event starts with no subscribers, though the original still has one.
    EXPECT_TRUE(copy.Empty());
}

// Subscribers bound to an engine object: its member functions, its interfaces, callables it owns.
class BoundEventTest : public ::testing::Test {
protected:
    Ear* MakeEar(const char* name)
    {
        Ear* ear = GameObject::Create(name)->AddComponent<Ear>();
        ear->heard = &heard;
        return ear;
    }

    TestHost host;
    std::vector<int> heard;
};

TEST_F(BoundEventTest, ADestroyedObjectsSubscriptionsAreSkippedAndDropped)
{
    Ear* ear = MakeEar("Ear");
    Event<int> event;
    event.Subscribe(ear, &Ear::Hear);
    event.Subscribe(static_cast<Hearing*>(ear), &Hearing::Hear);
    event.Subscribe(ear, [this](int value) { heard.push_back(-value); });
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 1, -1}));
    // All three forms count as bound to the ear: its own method, a method of its interface, and a
    // lambda with the ear given as owner.
    EXPECT_EQ(event.Count(), 3u);

    DestroyImmediate(ear->gameObject());
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 1, -1}));
    // The raise both skipped the dead subscriptions and removed them, without an Unsubscribe.
    EXPECT_TRUE(event.Empty());
}

TEST_F(BoundEventTest, AnObjectDestroyedByAnEarlierHandlerOfTheSameRaiseIsNotCalled)
{
    Ear* ear = MakeEar("Ear");
    Event<int> event;
    // This handler has no owner, so it runs. The snapshot already holds the ear's handler, so
    // whether the ear is alive must be checked just before each call.
    event.Subscribe([ear](int) { DestroyImmediate(ear->gameObject()); });
    event.Subscribe(ear, &Ear::Hear);
    event.Raise(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(BoundEventTest, AHandlerMayDestroyTheObjectThatOwnsTheEvent)
{
    Ear* ear = MakeEar("Ear");
    Ear* other = MakeEar("Other");
    ear->Echo.Subscribe([ear](int) { DestroyImmediate(ear->gameObject()); });
    ear->Echo.Subscribe(other, &Ear::Hear);
    // The first handler destroys the ear and with it the event being raised. The raise must still
    // reach the other ear, so it cannot rely on the event's own memory after a handler returns.
    ear->Echo.Raise(3);
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

// Subscribers that are not engine objects hold their subscription.
TEST(EventTest, AScopedConnectionEndsItsSubscriptionAndNoOther)
{
    std::vector<int> log;
    Listener a{&log, 1};
    Event<int> event;
    event.Subscribe(&a, &Listener::OnValue);
    {
        // The same delegate is subscribed twice. Leaving the block must end this subscription and
        // keep the plain one, hence 101 twice and 102 once.
        ScopedConnection connection = event.Subscribe(&a, &Listener::OnValue);
        EXPECT_TRUE(connection.Connected());
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<int>{101, 101, 102}));

    ScopedConnection moved;
    {
        ScopedConnection first = event.Subscribe([&log](int v) { log.push_back(v); });
        // The connection moves out before the block ends, so destroying the emptied source must
        // not end the subscription.
        moved = std::move(first);
    }
    event.Raise(3);
    EXPECT_EQ(log.back(), 3) << "moving keeps the subscription";
    const ScopedConnection copy = moved;
    EXPECT_FALSE(copy.Connected()) << "a copy starts without one";
    // Assigning over a live connection ends what it held. One subscription remains, the plain one
    // from the start.
    moved = ScopedConnection();
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, AConnectionOutlivingItsEventOrItsSubscriptionDoesNothing)
{
    auto event = std::make_unique<Event<>>();
    ScopedConnection outliving = event->Subscribe([] {});
    Connection removed = event->Subscribe([] {});
    event->Clear();
    EXPECT_FALSE(removed.Connected());
    // The subscription is already gone, so this must do nothing.
    removed.Disconnect();
    // The outliving connection is destroyed only at the end of the test, after its event, and must
    // not touch it then.
    event.reset();
    EXPECT_FALSE(outliving.Connected());
}

TEST_F(BoundEventTest, ACallbackBoundToAnObjectDoesNothingOnceItIsGone)
{
    int calls = 0;
    Ear* ear = MakeEar("Ear");
    const Delegate<> callback(ear, [&calls] { ++calls; });
    callback();
    DestroyImmediate(ear->gameObject());
    // The owner is gone, so the call is skipped and the count stays at 1.
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(callback.Alive());
}

}  // namespace
