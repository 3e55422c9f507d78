// Delays on a host versus on the dispatcher, scene lookups, chances, random elements, cached callables.
#include "CoreTestBase.h"

#include "core/DelegateCache.h"
#include "core/Master.h"
#include "core/Util.h"
#include "platform/invoke/MethodRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

#include <vector>

namespace cretacea::test {
namespace {

// Covers the timed callbacks, scene lookup, random helpers, callable cache and tweens. The delay
// tests count callbacks while the host advances time, and they differ in what a wait hangs on:
// WaitAndDo needs a living component, while the Util delays need none. Counter is the component
// used as such a host and as the target of calls made by name.
class Counter final : public Component {
 public:
  void Count() { ++count; }
  int count = 0;
};
// Makes Count reachable by its name, which is how the DelegateCache test asks for it.
REGISTER_METHOD(Counter, Count);

using UtilTest = CoreTest;

TEST_F(UtilTest, WaitAndDoDiesWithItsHostWhileDelayFromSecondSurvivesItsCaller) {
  GameObject* caller = CreateObject("Caller");
  auto* owner = caller->AddComponent<Counter>();
  int hosted = 0;
  int dispatched = 0;
  Master::WaitAndDo(
      1.f, [&] { ++hosted; }, owner);
  Util::DelayFromSecond(1.f, [&] { ++dispatched; });
  // Both waits are pending when the caller is destroyed. The step after Destroy lets the
  // destruction take effect well before the 1 s is over.
  host.Step();
  Destroy(caller);
  host.Step();
  host.RunFor(2.0);
  EXPECT_EQ(hosted, 0);
  EXPECT_EQ(dispatched, 1);
}

TEST_F(UtilTest, DelayFromSecondCanBeStoppedThroughItsHandle) {
  int ran = 0;
  RoutineHandle h = Util::DelayFromSecond(1.f, [&] { ++ran; });
  host.RunFor(0.5);
  h.Stop();
  host.RunFor(1.0);
  EXPECT_EQ(ran, 0);
}

TEST_F(UtilTest, ScaledWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
  auto* master = CreateObject("Master")->AddComponent<Master>();
  int scaledHosted = 0;
  int realHosted = 0;
  int dispatched = 0;
  // At scale 0 the 3 s below add nothing to the two scaled waits. Only the wait with the last
  // argument set to true counts real time and finishes.
  Time::SetTimeScale(0.f);
  Master::WaitAndDo(
      1.f, [&] { ++scaledHosted; }, master);
  Master::WaitAndDo(
      1.f, [&] { ++realHosted; }, nullptr, true);  // on Master::instance()
  Util::DelayFromSecond(1.f, [&] { ++dispatched; });
  host.RunFor(3.0);
  EXPECT_EQ(scaledHosted, 0);
  EXPECT_EQ(realHosted, 1);
  EXPECT_EQ(dispatched, 0);
  Time::SetTimeScale(1.f);
  // The scaled waits still have their whole second to go, so 1.1 s is just enough to finish both.
  host.RunFor(1.1);
  EXPECT_EQ(scaledHosted, 1);
  EXPECT_EQ(dispatched, 1);
}

TEST_F(UtilTest, WaitAndDoWithoutAnyHostDoesNothing) {
  int ran = 0;
  // No owner is passed and no Master exists to stand in for one, so the callback is dropped
  // instead of being kept for later.
  Master::WaitAndDo(0.1f, [&] { ++ran; });
  host.RunFor(1.0);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(Master::instance(), nullptr);
}

TEST_F(UtilTest, TheNewestMasterIsTheInstanceUntilItDies) {
  GameObject* a = CreateObject("A");
  auto* first = a->AddComponent<Master>();
  auto* second = CreateObject("B")->AddComponent<Master>();
  EXPECT_EQ(Master::instance(), second);
  // The death of an older Master must not clear the instance, which already points to the newer
  // one.
  Destroy(first->gameObject());
  host.Step();
  EXPECT_EQ(Master::instance(), second);
  Destroy(second->gameObject());
  host.Step();
  EXPECT_EQ(Master::instance(), nullptr);
}

TEST_F(UtilTest, DelayFrameAndDelayFromACoroutine) {
  int frame = 0;
  int afterRoutine = 0;
  Util::DelayFrame([&] { ++frame; });
  Util::DelayFromACoroutine(Master::WaitForRealSeconds(0.5f), [&] { ++afterRoutine; });
  EXPECT_EQ(frame, 0);
  host.Step();
  EXPECT_EQ(frame, 1);
  // The routine waits 0.5 s: one step and 0.4 s are too short, and the further 0.2 s take it past
  // the end.
  host.RunFor(0.4);
  EXPECT_EQ(afterRoutine, 0);
  host.RunFor(0.2);
  EXPECT_EQ(afterRoutine, 1);
}

TEST_F(UtilTest, GetChildByNameFindsInactiveChildrenAndTheParentItself) {
  GameObject* root = CreateObject("Root");
  GameObject* mid = CreateObject("Mid", root->transform());
  GameObject* leaf = CreateObject("Leaf", mid->transform());
  // Switching Mid off makes Leaf inactive in the scene as well, and the search must still reach
  // it.
  mid->SetActive(false);
  EXPECT_EQ(Master::GetChildByName(root, "Leaf"), leaf);
  EXPECT_EQ(Master::GetChildByName(root, "Root"), root);
  EXPECT_EQ(Master::GetChildByName(root, "Nope"), nullptr);
  // With no parent given the whole scene is searched, inactive objects included.
  EXPECT_EQ(Master::GetChildByName(nullptr, "Leaf"), leaf);
}

TEST_F(UtilTest, ChanceOfZeroHappensOnlyOnADrawOfExactlyZero) {
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(Util::IsCanOccurWithPercentage(0.f));
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(Util::IsCanOccurWithPercentage(100.f));
  // Seeding comes after the loops, so that the very next draw is the zero. It passes at 0 percent
  // because a draw equal to the percentage counts as a hit.
  Random::Default().Seed(5322908);  // its first value is exactly 0
  EXPECT_TRUE(Util::IsCanOccurWithPercentage(0.f));
}

TEST_F(UtilTest, RandomElementDrawsFromTheSeededServiceAndGivesNoneWhenEmpty) {
  std::vector<int> empty;
  EXPECT_EQ(Util::RandomElement(empty), std::nullopt);
  std::vector<int> items = {10, 20, 30, 40, 50};
  Random::Default().Seed(77);
  std::vector<int> drawn;
  for (int i = 0; i < 20; ++i) drawn.push_back(*Util::RandomElement(items));
  // A second generator with the same seed repeats the draws. This holds only while RandomElement
  // takes exactly one Range(0, size) per call, with the upper end left out: 0 to 4 for five items.
  Random replay(77);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(drawn[static_cast<size_t>(i)], items[static_cast<size_t>(replay.Range(0, 5))]);
}

TEST_F(UtilTest, DelegateCacheMakesOneCallablePerObjectAndName) {
  auto* a = CreateObject("A")->AddComponent<Counter>();
  auto* b = CreateObject("B")->AddComponent<Counter>();
  auto callA = DelegateCache::GetDelegate(a, "Count");
  ASSERT_TRUE(callA);
  callA();
  DelegateCache::GetDelegate(a, "Count")();
  DelegateCache::GetDelegate(b, "Count")();
  // Two calls went to a and one to b. The two lookups on a share one cache entry, so its size
  // stays 1.
  EXPECT_EQ(a->count, 2);
  EXPECT_EQ(b->count, 1);
  EXPECT_EQ(DelegateCache::GetObjectCache(a).size(), 1u);
  // Another kind of callable for the same name is not what was cached.
  EXPECT_FALSE(DelegateCache::GetDelegate<void(int)>(a, "Count"));
  EXPECT_FALSE(DelegateCache::GetDelegate(a, "NoSuchMethod"));
  // Once its component is gone the callable does nothing, and a new object never sees its entries.
  Destroy(a->gameObject());
  host.Step();
  callA();
  // A new component may be given the address of a destroyed one, so entries found by address alone
  // could turn up here.
  auto* c = CreateObject("C")->AddComponent<Counter>();
  EXPECT_TRUE(DelegateCache::GetObjectCache(c).empty());
}

TEST_F(UtilTest, ScaleUpStartsFromZeroAndReturnsToItsScale) {
  GameObject* go = CreateObject("Pop");
  // A scale other than 1 shows that the tween returns to the object's own scale and not to a fixed
  // one.
  go->transform()->SetLocalScale(Vec3(2.f));
  Util::ScaleUpStatic(go->transform(), false);
  // The zero scale is set within the call, before any step, so the object is never drawn at full
  // size first.
  EXPECT_EQ(go->transform()->localScale(), Vec3(0.f));
  host.RunFor(0.7);
  EXPECT_NEAR(go->transform()->localScale().x, 2.f, 1e-4);
  Util::ScaleDownStatic(go->transform(), true);
  host.RunFor(1.2);
  EXPECT_NEAR(go->transform()->localScale().x, 0.f, 1e-4);
}

TEST_F(UtilTest, RotateWithDegreeTurnsBeyond360AndCallsBack) {
  GameObject* go = CreateObject("Wheel");
  int done = 0;
  // Two full turns end in the orientation they began with, so the end angle would prove nothing.
  // The test watches the callback instead: not yet at 0.5 s, exactly once by 1.1 s.
  Util::RotateZWithDegree(go->transform(), 720.f, 1.f, [&] { ++done; });
  host.RunFor(0.5);
  EXPECT_EQ(done, 0);
  host.RunFor(0.6);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace cretacea::test
