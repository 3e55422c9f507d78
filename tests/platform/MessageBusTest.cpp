// Message bus delivery rules: order, changes during a delivery, nested sends, owners, delays.
#include "EngineTestBase.h"

#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

// Checks how MessageBus delivers messages by having listeners append to a shared log and comparing
// its order. Send without a delay calls the listeners before it returns, so the log can be read
// straight after it; delayed sends and the removal of a destroyed owner's listeners need the host
// to advance frames first. Several listeners change the bus or send again from inside a delivery,
// which pins down what a running delivery still sees.
class MessageBusTest : public EngineTest {
 protected:
  MessageBus& bus() { return MessageBus::Current(); }
  std::vector<std::string> log;
};

TEST_F(MessageBusTest, DeliversAtOnceInRegistrationOrderWithTypedPayload) {
  // The payload is read by its exact type: the integer 7 comes back from GetInt, while GetFloat in
  // the next listener stays empty instead of converting. A -1 would mean that no integer arrived.
  bus().AddListener("M", [&](const Message& m) { log.push_back("a" + std::to_string(m.GetInt().value_or(-1))); });
  bus().AddListener("M", [&](const Message& m) {
    log.push_back(m.GetFloat() ? "b-float" : "b-none");
  });
  bus().Send("M", 7);
  std::vector<std::string> expected = {"a7", "b-none"};
  EXPECT_EQ(log, expected);
}

TEST_F(MessageBusTest, ListenerRemovedDuringDispatchIsSkippedAndAddedOneWaits) {
  // Declared ahead of the first listener, which captures it by reference; the real id is filled in
  // below, before the send.
  ListenerId second = 0;
  bus().AddListener("M", [&](const Message&) {
    log.push_back("first");
    bus().RemoveListener(second);
    bus().AddListener("M", [&](const Message&) { log.push_back("late"); });
  });
  second = bus().AddListener("M", [&](const Message&) { log.push_back("second"); });
  bus().Send("M");
  std::vector<std::string> expected = {"first"};
  EXPECT_EQ(log, expected);
  log.clear();
  // The first listener runs again and adds another "late", which must wait in its turn, so just
  // one appears. It also removes the same id a second time, which must do no harm.
  bus().Send("M");
  expected = {"first", "late"};
  EXPECT_EQ(log, expected);
}

// The second listener was registered before the send and still must not run once the list is
// cleared.
TEST_F(MessageBusTest, ClearingDuringDispatchEndsTheDelivery) {
  bus().AddListener("M", [&](const Message&) {
    log.push_back("first");
    bus().ClearListeners();
  });
  bus().AddListener("M", [&](const Message&) { log.push_back("second"); });
  bus().Send("M");
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(bus().ListenerCount(), 0u);
}

TEST_F(MessageBusTest, NestedSendCompletesFirst) {
  bus().AddListener("Outer", [&](const Message&) {
    log.push_back("outer-1");
    // This send runs its listener before returning, so "inner" lands between the two outer-1
    // entries and ahead of the remaining Outer listener.
    bus().Send("Inner");
    log.push_back("outer-1 done");
  });
  bus().AddListener("Outer", [&](const Message&) { log.push_back("outer-2"); });
  bus().AddListener("Inner", [&](const Message&) { log.push_back("inner"); });
  bus().Send("Outer");
  std::vector<std::string> expected = {"outer-1", "inner", "outer-1 done", "outer-2"};
  EXPECT_EQ(log, expected);
}

TEST_F(MessageBusTest, OwnerDestructionRemovesItsListeners) {
  struct Owner : Component {};
  GameObject* go = CreateObject("O");
  auto* owner = go->AddComponent<Owner>();
  // The last argument ties the listener to the component's id, so nobody has to remove it by hand.
  bus().AddListener("M", [&](const Message&) { log.push_back("owned"); }, owner->Id());
  Destroy(go);
  // Destruction waits for the end of the frame, so the listener is gone only after this step.
  host.Step();
  bus().Send("M");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(bus().ListenerCount("M"), 0u);
}

TEST_F(MessageBusTest, DelayedSendArrivesInScaledTimeAndCanBeCleared) {
  bus().AddListener("M", [&](const Message&) { log.push_back("m"); });
  bus().Send("M", {}, 0.5f);
  // After 0.4 the delay of 0.5 is still running; the further 0.2 makes 0.6 and the message has
  // arrived.
  host.RunFor(0.4);
  EXPECT_TRUE(log.empty());
  host.RunFor(0.2);
  EXPECT_EQ(log.size(), 1u);
  bus().Send("M", {}, 0.5f);
  // Drops the waiting message but not the listener; the log therefore stays at the one entry from
  // before.
  bus().ClearMessages();
  host.RunFor(1.0);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace cretacea::test
