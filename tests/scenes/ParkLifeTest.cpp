// The park's life played on the first island: the cashier's walk and the house's money packs, the money
// pile, the sea creature's VIP visit, the collected figures in their sections, the scenery scenes and
// the pearl, each on the real park scene.
#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/CarParkSecurityBarrier.h"
#include "constructions/Cashier.h"
#include "constructions/CrocodileArea.h"
#include "constructions/MainHouseController.h"
#include "constructions/NewStore.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/Store.h"
#include "constructions/SushiIncome.h"
#include "core/CameraHandler.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "core/ParkLifeHooks.h"
#include "platform/animator/Animator.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/bus/MessageBus.h"
#include "platform/input/InputInjector.h"
#include "platform/log/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Scheduler.h"
#include "platform/time/Time.h"
#include "visitors/AdditionalGuestManager.h"
#include "visitors/BoatControl.h"
#include "visitors/Boat.h"
#include "visitors/Guest.h"
#include "visitors/Pet.h"
#include "visitors/PetWayControl.h"
#include "visitors/Ship.h"
#include "visitors/pearControl.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GuestPath.h"
#include "visitors/paths/GraphOf.h"
#include "visitors/paths/RandomMoveGraphaway.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace cretacea::test {
namespace {

// Plays scenes on the running park and judges them by what can be observed from outside:
// positions, shown objects, bus messages and sound play counts. A test opens the game, then starts
// a scene by a tap, a bus message or a direct call. Many predicates given to RunUntil do double
// duty: besides ending the wait they record changes as the frames pass, and the assertions after
// the wait read those records. A message counter has to exist before the action it counts, since
// Heard starts from zero.
class ParkLifeTest : public ParkTest {
 protected:
  ParkLifeTest() : ParkTest(31) {}

  void Open() {
    OpenGame();
    host.RunFor(3.5);  // the attractions are built and the park takes taps
  }
  static GameObject* Obj(const std::string& name) { return World::Current().Find(name); }
  template <class T>
  static T* Of(const std::string& name) {
    // Null for a missing object as well as for a missing component, so one check at the caller
    // covers both.
    GameObject* go = Obj(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Taps a park object as the player does, with the camera over it (held there: no pan glide after
  // the previous tap carries it back).
  void Tap(const std::string& name) {
    GameObject* go = Obj(name);
    ASSERT_NE(go, nullptr) << name;
    CameraHandler::instance()->isEnablePanCamera = false;
    CameraHandler::instance()->transform()->SetPosition(go->transform()->position() + CameraHandler::kLookOffset);
    // One step with the camera in its new place before the tap is aimed.
    host.Step();
    ASSERT_TRUE(InputInjector::TapObject(name)) << name;
    host.Step(2);
  }
  // Starts a counter for a message and returns its index for Count. The listener holds its own
  // share of the integer, so it can go on counting while the vector grows. Several counters for
  // one message are independent, and each counts from its own creation.
  int Heard(const std::string& message) {
    auto n = std::make_shared<int>(0);
    MessageBus::Current().AddListener(message, [n](const Message&) { ++*n; });
    counters.push_back(n);
    return static_cast<int>(counters.size()) - 1;
  }
  int Count(int counter) const { return *counters[static_cast<size_t>(counter)]; }
  static int Shown(const std::vector<Ref<GameObject>>& objects) {
    int n = 0;
    // A destroyed object counts as not shown. activeSelf reads the object's own switch, so a
    // hidden parent makes no difference to the count.
    for (const Ref<GameObject>& o : objects)
      if (o.Get() && o.Get()->activeSelf()) ++n;
    return n;
  }

  std::vector<std::shared_ptr<int>> counters;
};

// ---- The cashier -----------------------------------------------------------------------------------

TEST_F(ParkLifeTest, TheCashierVisitsEveryBuiltBoothInOrderCarriesABagFromEachAndAddsOneMoneyPack) {
  Open();
  auto* house = World::Current().FindObjectOfType<MainHouseController>();
  ASSERT_NE(house, nullptr);
  Cashier* cashier = house->cashier.Get();
  ASSERT_NE(cashier, nullptr);
  auto* manager = World::Current().FindObjectOfType<PlayableContructionManager>();
  std::vector<int> booths;
  // The expected route is the manager's list in its own order, translated to booth nodes.
  for (const auto& a : manager->playableContructions) booths.push_back(a.Get()->NodeData().ticketBoothNode->number);
  ASSERT_GE(booths.size(), 1u);
  ASSERT_EQ(house->cashiermoneyPacks.size(), 4u);
  const Graphway* paths = GraphOf<GuestPath>();
  EXPECT_EQ(Shown(house->moneyPacks), 0) << "the house starts with its packs hidden";
  EXPECT_LT(Math::Distance(cashier->transform()->position(), paths->GetNodePositon(house->beginNodeID)), 0.5f);

  house->StartGoCollectMoney();
  std::vector<int> visited;  // the booth nodes reached, in order
  std::vector<int> bagsAt;   // the bags shown on leaving each booth
  int bags = 0;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        const Vec3 at = cashier->transform()->position();
        // A booth is noted when the cashier first comes within 0.2 of its node, and not again
        // while he stands there. Returning to it after another booth would be noted again, so with
        // booths A and B a walk A, B, A fails the comparison with the list.
        for (int node : booths)
          if (Math::Distance(at, paths->GetNodePositon(node)) < 0.2f && (visited.empty() || visited.back() != node))
            visited.push_back(node);
        // Read after the booth check, so a bag that appears in the very step of arrival already
        // has its booth in visited.
        const int now = Shown(house->cashiermoneyPacks);
        // Each change of the count is stored, the drop to zero at the door included. This is why
        // the check below takes the largest entry and not the last.
        if (now != bags) bagsAt.push_back(now);
        bags = now;
        EXPECT_LE(now, static_cast<int>(visited.size())) << "a bag shows only once its booth is reached";
        return !house->isGoing();
      },
      900.0));
  EXPECT_EQ(visited, booths);
  // One bag per booth until the four bag objects run out: two booths give 2, six give 4.
  const int expectedBags = std::min<int>(static_cast<int>(booths.size()), 4);
  ASSERT_FALSE(bagsAt.empty());
  EXPECT_EQ(*std::max_element(bagsAt.begin(), bagsAt.end()), expectedBags);
  EXPECT_EQ(bags, 0) << "the bags are handed in at the door";
  EXPECT_LT(Math::Distance(cashier->transform()->position(), paths->GetNodePositon(house->beginNodeID)), 0.2f);
  // The economy's limit and the number of pack objects both cap the packs, so the smaller one
  // counts. With a limit of 3 one walk shows 1 pack; with a limit of 0 none is expected.
  const int limit = std::min(EconomyManager::GetStateEconomy(8), static_cast<int>(house->moneyPacks.size()));
  EXPECT_EQ(Shown(house->moneyPacks), std::min(1, limit));
  EXPECT_DOUBLE_EQ(house->secondDelayPerJob, 600.f) << "the walk comes every ten minutes";
}

// ---- The money pile --------------------------------------------------------------------------------

TEST_F(ParkLifeTest, ThePileStandsUnderItsMoneyTextShowsAfterItsWaitAndATapCollectsIt) {
  Open();
  auto* pile = World::Current().FindObjectOfType<SushiIncome>();
  ASSERT_NE(pile, nullptr);
  const Vec3 at = pile->transform()->position();
  EXPECT_NEAR(at.x, 17.f, 1e-3f);
  EXPECT_NEAR(at.z, -7.f, 1e-3f);
  EXPECT_FALSE(pile->IsShown());
  // The wait is read from the pile itself, with five seconds of slack, so a retuned wait needs no
  // change here.
  ASSERT_TRUE(host.RunUntil([&] { return pile->IsShown(); }, pile->timeShowIncomeSushi + 5.0));
  // Taken before the tap, since collecting changes what the pile holds.
  const double inPile = pile->totalIncomeSushi;
  EXPECT_GT(inPile, 0.0);
  const double before = GameDataManager::totalMoney();
  Tap("SushiIncome");
  EXPECT_FALSE(pile->IsShown());
  // At least, not exactly: the park keeps running during the steps of the tap and may earn other
  // money in them.
  EXPECT_GE(GameDataManager::totalMoney() - before, inPile) << "the tap pays what the pile held";
}

// ---- The sea creature ------------------------------------------------------------------------------

TEST_F(ParkLifeTest, ACallBringsThreeVipVisitorsOnTheTimelineAndTheyPayTheVipEntrance) {
  Open();
  auto* creature = World::Current().FindObjectOfType<AdditionalGuestManager>();
  ASSERT_NE(creature, nullptr);
  auto* ship = creature->gameObject()->GetComponent<Ship>();
  auto* wander = creature->gameObject()->GetComponent<RandomMoveGraphaway>();
  // Swimming has to be seen first. Empty waypoints can also mean that no leg has begun yet, so the
  // next wait alone could end before the creature has moved.
  ASSERT_TRUE(host.RunUntil([&] { return ship->speed > 1.f; }, 20.0)) << "the creature swims round the island";
  // Called while it rests at a node of its round, its pause still under way.
  ASSERT_TRUE(host.RunUntil([&] { return ship->waypoints.empty(); }, 120.0));
  host.Step();
  int vipPaid = 0;
  // The payload's bool marks a VIP ticket; a message with false or with another payload is not
  // counted.
  MessageBus::Current().AddListener(ConstString::BuyTicket + "ENTRANCE_TICKETS", [&](const Message& m) {
    if (auto p = m.Get<std::tuple<bool>>(); p && std::get<0>(*p)) ++vipPaid;
  });
  // Later counts are compared with this one, so a roar from before the call does not matter.
  const int roars = AudioToolkit::Current().PlayCount("Mosasaurus");
  const double t0 = Time::timeAsDouble();
  std::vector<double> vipBubbles;
  // The hook outlives this test's scope and refers to its locals, so it is cleared again at the
  // end.
  ParkLifeHooks::bubbleVip = [&](Transform*) { vipBubbles.push_back(Time::timeAsDouble() - t0); };
  MessageBus::Current().Send(ConstString::CallShip, 3);
  MessageBus::Current().Send(ConstString::CallShip, 5);  // a call during the call is dropped

  std::map<uint64_t, double> vipSeen;  // visitor -> when it stood ashore as a VIP
  // -1 stands for not seen yet. Each moment is stored once, and one that does not come stays at -1
  // and fails its time check.
  double roarAt = -1, swimAt = -1, callableAt = -1;
  // Starts as true, so a swim that is not seen fails this check too.
  bool staleLegAtSwim = true;
  float harbourOffset = -1.f;
  const Vec3 stop = creature->transform()->position();
  const Vec3 harbour = ship->_graphway.Get()->GetNodePositon(creature->harborNode);
  ASSERT_TRUE(host.RunUntil(
      [&] {
        const double t = Time::timeAsDouble() - t0;
        if (t < 0.9) {
          // Height is set to 0 on both sides, because the dive changes it while the place on the
          // water has to stay the same.
          const Vec3 now = creature->transform()->position();
          EXPECT_LT(Math::Distance(Vec3(stop.x, 0, stop.z), Vec3(now.x, 0, now.z)), 1e-3f)
              << "it stops where it swims and only dives";
        }
        if (roarAt < 0 && AudioToolkit::Current().PlayCount("Mosasaurus") > roars) roarAt = t;
        // The first sighting as a VIP is what counts; later steps find the visitor's key already
        // in the map.
        for (Guest* g : World::Current().FindObjectsOfType<Guest>())
          if (g->IsVipGuest() && !vipSeen.count(g->InstanceKey())) vipSeen[g->InstanceKey()] = t;
        // Sampled once, at the first step from 4 s on: after the roar at 3 s and before the first
        // visitor at 5 s.
        if (harbourOffset < 0 && t >= 4.0) {
          const Vec3 now = creature->transform()->position();
          harbourOffset = Math::Distance(Vec3(now.x, 0, now.z), Vec3(harbour.x, 0, harbour.z));
        }
        // Swimming again takes two signs together: the top speed is back at kSwimSpeed and the
        // wander runs. Whether an order is still held is read in that same step, before a new leg
        // could hide an old one.
        if (swimAt < 0 && ship->MAX_SPEED == AdditionalGuestManager::kSwimSpeed && wander->IsWandering()) {
          swimAt = t;
          staleLegAtSwim = ship->movingOrder().HasOrder;
        }
        if (callableAt < 0 && !creature->isRunning()) callableAt = t;
        return callableAt >= 0;
      },
      30.0));
  // Tolerances are counted in frames of 1/30 s: two frames let the roar be about 0.067 s off its 3
  // s, four let the end of the call be about 0.133 s off its 11 s.
  const double frame = 1.0 / 30;
  EXPECT_NEAR(roarAt, 3.0, 2 * frame);
  ASSERT_EQ(vipSeen.size(), 3u) << "three visitors, the second call's five never come";
  std::vector<double> times;
  for (auto& [k, t] : vipSeen) times.push_back(t);
  // The map is ordered by instance key and not by arrival, so the times are sorted before they are
  // matched with 5, 6 and 7 seconds.
  std::sort(times.begin(), times.end());
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[static_cast<size_t>(i)], 5.0 + i, 3 * frame) << "visitor " << i;
  EXPECT_LT(harbourOffset, 1e-3f) << "it surfaced at the harbour";
  EXPECT_NEAR(swimAt, 8.0, 3 * frame);
  EXPECT_FALSE(staleLegAtSwim) << "the wander it had before the call left no leg behind";
  EXPECT_NEAR(callableAt, 11.0, 4 * frame);
  EXPECT_TRUE(creature->IsCanRoar());
  host.Step(2);
  ASSERT_EQ(vipBubbles.size(), 1u) << "the first visitor's VIP bubble only";
  EXPECT_NEAR(vipBubbles[0], 11.0, 4 * frame);
  ASSERT_TRUE(host.RunUntil([&] { return vipPaid == 3; }, 240.0)) << "VIP tickets paid: " << vipPaid;
  for (Guest* g : World::Current().FindObjectsOfType<Guest>())
    if (g->IsVipGuest()) {
      // The three tickets are paid by now, so the check-in lies behind these visitors. One still
      // at 1.5 times GetSpeedMove(true) fails, and the small margin keeps rounding from letting
      // that value through.
      EXPECT_LT(g->MAX_SPEED, 1.5f * EconomyManager::GetSpeedMove(true) - 1e-3f)
          << "the check-in gave the VIP visitor its normal speed back";
    }
  ParkLifeHooks::bubbleVip = nullptr;
}

TEST_F(ParkLifeTest, ACallWithNoVisitorsStillSurfacesAndATapRoarsOnlyWhenAllowed) {
  Open();
  auto* creature = World::Current().FindObjectOfType<AdditionalGuestManager>();
  ASSERT_NE(creature, nullptr);
  Animator* moods = creature->animator();
  ASSERT_NE(moods, nullptr);
  const int roars = AudioToolkit::Current().PlayCount("Mosasaurus");
  Tap("WaterDino");
  EXPECT_EQ(AudioToolkit::Current().PlayCount("Mosasaurus"), roars + 1);
  EXPECT_FALSE(creature->IsCanRoar());
  Tap("WaterDino");
  EXPECT_EQ(AudioToolkit::Current().PlayCount("Mosasaurus"), roars + 1) << "no roar before the roar state is left";
  ASSERT_TRUE(host.RunUntil([&] { return creature->IsCanRoar(); }, 5.0));
  Tap("WaterDino");
  EXPECT_EQ(AudioToolkit::Current().PlayCount("Mosasaurus"), roars + 2);

  // Waits for the flag once more, so that the refused tap during the call can be put down to the
  // call and not to a roar still playing.
  ASSERT_TRUE(host.RunUntil([&] { return creature->IsCanRoar(); }, 5.0));
  const int spawned = ObjectPool::Current()->SpawnedCount("Guest");
  // VIP visitors already in the park are counted first, so the comparison after the call shows
  // that it added none.
  const int vipBefore = [] {
    int n = 0;
    for (Guest* g : World::Current().FindObjectsOfType<Guest>()) n += g->IsVipGuest();
    return n;
  }();
  MessageBus::Current().Send(ConstString::CallShip, 0);
  // Half a second in, the call is under way but its own roar, due at about 3 s, has not come yet,
  // so the tap can be judged alone.
  host.RunFor(0.5);
  Tap("WaterDino");
  EXPECT_EQ(AudioToolkit::Current().PlayCount("Mosasaurus"), roars + 2) << "no roar during a call";
  ASSERT_TRUE(host.RunUntil([&] { return !creature->isRunning(); }, 20.0));
  int vip = 0;
  for (Guest* g : World::Current().FindObjectsOfType<Guest>()) vip += g->IsVipGuest();
  EXPECT_EQ(vip, vipBefore);
  // Ordinary visitors may keep arriving while the call runs, so the number of spawned guests is
  // allowed to rise by up to 20.
  EXPECT_LE(ObjectPool::Current()->SpawnedCount("Guest"), spawned + 20);
  // Two roars from the accepted taps and one from surfacing.
  EXPECT_EQ(AudioToolkit::Current().PlayCount("Mosasaurus"), roars + 3) << "it still surfaced with a roar";
}

// ---- The collected figures -------------------------------------------------------------------------

// A figure's model: a small body with the animator the figures share (its integer "animation").
void RegisterFigure(const std::string& name) {
  // The factory runs when the prefab is asked for, after this function has returned, hence the
  // name is captured by value. The integer parameter starts at 0 and has to carry the name
  // PetWayControl::Animation, which the tests read back.
  Resources::Register("Prefabs/Epic/" + name, [name](Transform* parent) {
    GameObject* go = CreateObject(name, parent);
    AnimatorController c;
    c.states = {"Idle", "Walk"};
    c.parameters = {{PetWayControl::Animation, AnimatorParameterType::Int, 0.f}};
    go->AddComponent<Animator>()->SetController(std::move(c));
    return go;
  });
}

// The section goes into the message name and into the payload, so a figure is addressed to one
// section. The path has to match one that RegisterFigure has set up.
void SendFigure(ConstructionType section, const std::string& name) {
  MessageBus::Current().Send(ConstString::SpawnEpic + ToString(section),
                             PetWayControl::SpawnPayload{section, EpicType::GAME_INCREASE_PROFIT, "Prefabs/Epic/" + name});
}

TEST_F(ParkLifeTest, FiguresArePlacedOncePerKindOnFreeGraphsAndTheGorillaStandsAtItsSpot) {
  for (const char* name : {"GorillaA", "Raptor", "Ankylo", "Stego"}) RegisterFigure(name);
  Open();
  auto* roller = Of<PetWayControl>("Section1 Figures");
  ASSERT_NE(roller, nullptr);
  SendFigure(ConstructionType::ROLLER_COASTER, "GorillaA");
  SendFigure(ConstructionType::ROLLER_COASTER, "GorillaA");
  SendFigure(ConstructionType::ROLLER_COASTER, "Raptor");
  SendFigure(ConstructionType::ROLLER_COASTER, "Raptor");
  SendFigure(ConstructionType::ROLLER_COASTER, "Ankylo");
  SendFigure(ConstructionType::ROLLER_COASTER, "Stego");  // the section's two graphs are taken by now
  SendFigure(ConstructionType::WHEEL, "Stego");            // another section places its own
  Transform* pets = roller->petParent();
  std::map<std::string, int> placed;
  // Counted right after sending, without a step, so placement has to happen while the message is
  // handled. Of the six messages to this section three leave a figure: the repeats of GorillaA and
  // Raptor add nothing, and Stego comes after Raptor and Ankylo have taken the two graphs. The
  // gorilla uses up no graph because it stands still.
  for (Transform* t : pets->children()) ++placed[t->gameObject()->name()];
  EXPECT_EQ(placed, (std::map<std::string, int>{{"GorillaA", 1}, {"Raptor", 1}, {"Ankylo", 1}}));
  GameObject* gorilla = pets->Find("GorillaA")->gameObject();
  const Transform* spot = Obj("Section1 Figures Spot")->transform();
  EXPECT_LT(Math::Distance(gorilla->transform()->position(), spot->position()), 1e-3f);
  EXPECT_NEAR(gorilla->transform()->localScale().x, 15.f, 1e-4f);
  EXPECT_EQ(gorilla->GetComponent<Pet>(), nullptr) << "the gorilla does not walk";
  ASSERT_NE(Of<PetWayControl>("Section2 Figures")->petParent()->Find("Stego"), nullptr);

  // The wanderers walk different graphs and switch their animator at every leg and every stop.
  Pet* raptor = pets->Find("Raptor")->gameObject()->GetComponent<Pet>();
  Pet* ankylo = pets->Find("Ankylo")->gameObject()->GetComponent<Pet>();
  ASSERT_TRUE(raptor && ankylo);
  EXPECT_FLOAT_EQ(raptor->MAX_SPEED, 1.f);
  // A figure starts to wander some time after it is placed, so its graph is read after this delay.
  host.RunFor(1.2);
  ASSERT_TRUE(raptor->_graphway.Get() && ankylo->_graphway.Get());
  EXPECT_NE(raptor->_graphway.Get(), ankylo->_graphway.Get());
  Animator* legs = raptor->gameObject()->GetComponent<Animator>();
  std::vector<int> seen;
  host.RunUntil(
      [&] {
        const int v = legs->GetInteger(PetWayControl::Animation);
        // Stores changes and not samples, so four entries such as 1, 0, 1, 0 cover two legs and
        // two stops however long each lasts. If the time runs out first, the size check below
        // fails.
        if (seen.empty() || seen.back() != v) seen.push_back(v);
        return seen.size() >= 4;
      },
      120.0);
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], 1);
  // 1 - x swaps 1 and 0, so a value other than these two breaks the chain.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1 - seen[i - 1]);
  // The repeated Raptor message must not have added a second wander component, which would send
  // the same figure on legs of its own.
  const int wanderers = static_cast<int>(raptor->gameObject()->GetComponents<RandomMoveGraphaway>().size());
  EXPECT_EQ(wanderers, 1);
}

// ---- The scenery scenes ----------------------------------------------------------------------------

TEST_F(ParkLifeTest, TheFishingTripVisitsEveryFishingSpotOnceFillsTheBoatAndPaysOnce) {
  Open();
  auto* trip = World::Current().FindObjectOfType<BoatControl>();
  ASSERT_NE(trip, nullptr);
  Boat* boat = trip->_boat.Get();
  const Graphway* water = boat->_graphway.Get();
  ASSERT_EQ(trip->listFishNode.size(), 3u);
  const int paid = Heard(ConstString::IncreaseAdditionalMoney);
  Tap("FishMarket");
  ASSERT_TRUE(trip->isProcessing());
  EXPECT_FALSE(trip->itemSymbol.Get()->activeSelf());
  Tap("FishMarket");  // ignored while the trip runs

  std::vector<int> spots;      // fishing spots reached, in order
  std::vector<double> stays;   // seconds from arriving at each to setting off again
  std::vector<int> fishShown;  // fish on board on setting off from each
  double arrived = -1;
  // Stops are read from waypoints, which is empty while the boat stands and filled while it sails.
  // standing keeps the state of the step before, so each change is handled once.
  bool standing = boat->waypoints.empty();
  ASSERT_TRUE(host.RunUntil(
      [&] {
        const bool now = boat->waypoints.empty();
        if (now && !standing) {
          for (int n : trip->listFishNode)
            if (Math::Distance(boat->transform()->position(), water->GetNodePositon(n)) < 0.15f) {
              spots.push_back(n);
              arrived = Time::timeAsDouble();
            }
        } else if (!now && standing && arrived >= 0) {
          // arrived is set at fishing spots alone and reset on leaving, so setting off from the
          // jetty adds no stay.
          stays.push_back(Time::timeAsDouble() - arrived);
          // Read on departure, by which time the catch of this spot has to be on board.
          fishShown.push_back(Shown(trip->fishList));
          arrived = -1;
        }
        standing = now;
        return !trip->isProcessing();
      },
      600.0));
  EXPECT_EQ(std::set<int>(spots.begin(), spots.end()), std::set<int>(trip->listFishNode.begin(), trip->listFishNode.end()));
  // The set comparison above accepts the spots in whatever order they come; the size rules out a
  // second visit to one of them.
  EXPECT_EQ(spots.size(), 3u) << "each spot once";
  for (double s : stays) EXPECT_NEAR(s, 2.0, 0.1);
  // Three entries also show that the boat set off again from three spots, so the loop over stays
  // did not pass by being empty.
  EXPECT_EQ(fishShown, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Count(paid), 1);
  EXPECT_LT(Math::Distance(boat->transform()->position(), water->GetNodePositon(BoatControl::kJettyNode)), 0.2f);
  EXPECT_TRUE(trip->itemSymbol.Get()->activeSelf());
  EXPECT_EQ(Shown(trip->fishList), 0);
}

// Each vignette runs once per tap, ignores a tap while it runs and fires its reward once.
TEST_F(ParkLifeTest, EachVignettePaysOncePerRunAndIgnoresTapsWhileItRuns) {
  Open();
  struct Case {
    std::string object;
    std::string message;
    std::function<bool()> running;
  };
  auto* store = Of<Store>("FishStore");
  auto* chicken = Of<NewStore>("ChickenStore");
  auto* crocodile = Of<CrocodileArea>("CrocodileArea");
  ASSERT_TRUE(store && chicken && crocodile);
  const Case cases[] = {
      {"FishStore", ConstString::IncreaseAdditionalMoney, [store] { return store->isGoing(); }},
      {"ChickenStore", ConstString::GoCatchChickenEvent, [chicken] { return chicken->isGoing(); }},
      {"CrocodileArea", ConstString::IncreaseAdditionalMoney, [crocodile] { return crocodile->isProcessing(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // A fresh counter for each case: two of the cases share a message, and counting from here
    // keeps the earlier reward out.
    const int heard = Heard(c.message);
    const int taps = GameDataManager::amountTapBuildingFishing();
    Tap(c.object);
    ASSERT_TRUE(c.running());
    host.RunFor(1.0);
    // Sent one second into the run. If it were accepted, the reward count or the tap count below
    // would come out one too high.
    Tap(c.object);
    ASSERT_TRUE(host.RunUntil([&] { return !c.running(); }, 300.0));
    EXPECT_EQ(Count(heard), 1);
    // Of the three scenes the fish store alone is expected to raise this number, by one for its
    // first tap.
    EXPECT_EQ(GameDataManager::amountTapBuildingFishing(), taps + (c.object == "FishStore" ? 1 : 0));
    host.RunFor(2.0);
    EXPECT_EQ(Count(heard), 1) << "nothing left over pays again";
  }
  EXPECT_FALSE(store->_fisherman.Get()->gameObject()->activeSelf()) << "the fisherman goes in after his walk";
  EXPECT_TRUE(chicken->symbolOfItem.Get()->activeSelf());
  EXPECT_TRUE(crocodile->_fishGroup.Get()->activeSelf()) << "the crocodile's fish stay";
}

TEST_F(ParkLifeTest, ThePearlOpensWhileTheInvestorOfferIsThereAndTheChickensAndTheGuardWander) {
  Open();
  auto* pearl = World::Current().FindObjectOfType<pearControl>();
  ASSERT_NE(pearl, nullptr);
  Animator* a = pearl->m_Animator.Get();
  EXPECT_FALSE(pearl->fx.Get()->activeSelf());
  MessageBus::Current().Send(ConstString::EnableInvestReward);
  host.Step();
  // A repeat of the offer must leave the pearl open and not switch it back.
  MessageBus::Current().Send(ConstString::EnableInvestReward);
  host.Step(2);
  EXPECT_EQ(a->CurrentStateName(), "Opened");
  EXPECT_TRUE(pearl->fx.Get()->activeSelf());
  MessageBus::Current().Send(ConstString::OpenRewardInvestorRewardInvestor);
  host.Step(2);
  EXPECT_EQ(a->CurrentStateName(), "Closed");
  EXPECT_FALSE(pearl->fx.Get()->activeSelf());

  // The chickens wander their yard; the guard walks his round once he is on duty.
  World::Current().FindObjectOfType<CarParkSecurityBarrier>()->ActiveSecurityMan();
  for (const char* name : {"Chicken 1", "SecurityMan"}) {
    GameObject* walker = Obj(name);
    ASSERT_TRUE(walker && walker->activeInHierarchy()) << name;
    const Vec3 from = walker->transform()->position();
    float farthest = 0.f;
    host.RunUntil(
        [&] {
          // The predicate stays false on purpose, so the full 20 seconds are played. The largest
          // distance is kept because a walker may be back near its start when the time runs out.
          farthest = std::max(farthest, Math::Distance(walker->transform()->position(), from));
          return false;
        },
        20.0);
    EXPECT_GT(farthest, 0.5f) << name;
  }
}


// The chicken store can be started again only once its keeper has gone in: a tap in the second after
// the reward would send him out and then have him hidden on his way.
TEST_F(ParkLifeTest, TheChickenStoreTakesNoTapUntilItsLastStepIsDone) {
  Open();
  auto* chicken = Of<NewStore>("ChickenStore");
  ASSERT_NE(chicken, nullptr);
  const int paid = Heard(ConstString::GoCatchChickenEvent);
  // GoFishing is called directly, without the steps a tap takes for its camera move, so the second
  // call can land in one particular step.
  chicken->GoFishing();
  // Stops in the step that brings the reward, while the run's last step is still to come; the next
  // call falls into that gap.
  ASSERT_TRUE(host.RunUntil([&] { return Count(paid) == 1; }, 120.0));
  chicken->GoFishing();
  EXPECT_TRUE(chicken->isGoing());
  AbstractMovingObject* man = chicken->_chickenMan.Get();
  // isGoing would be true whether the call was refused or had started a new run, so the empty
  // waypoints are what shows the refusal.
  EXPECT_TRUE(man->waypoints.empty()) << "the tap sent him nowhere";
  ASSERT_TRUE(host.RunUntil([&] { return !chicken->isGoing(); }, 2.0));
  EXPECT_FALSE(man->gameObject()->activeSelf());
  EXPECT_TRUE(chicken->symbolOfItem.Get()->activeSelf());
  chicken->GoFishing();
  EXPECT_TRUE(man->gameObject()->activeSelf()) << "a new run starts";
}

// Delayed steps find their objects gone: a figure removed before it starts wandering, a fishing boat
// removed while it waits at a spot, a fisherman removed while he catches a fish.
TEST_F(ParkLifeTest, DelayedStepsOfFiguresAndScenesWhoseObjectIsGoneDoNothing) {
  RegisterFigure("Raptor");
  // Starts before the park opens, so an error from the opening counts as well as one from the
  // delayed steps.
  LogCapture cap;
  Open();
  SendFigure(ConstructionType::WHEEL, "Raptor");
  Transform* pets = Of<PetWayControl>("Section2 Figures")->petParent();
  ASSERT_NE(pets->Find("Raptor"), nullptr);
  // Removed right after it was placed, with no step in between, so the start of its wandering is
  // still pending.
  Destroy(pets->Find("Raptor")->gameObject());

  auto* trip = World::Current().FindObjectOfType<BoatControl>();
  trip->WifeMoveToHusband();
  Boat* boat = trip->_boat.Get();
  // Empty waypoints alone would also fit a boat that has not set off yet, so the size of tempNode
  // is checked along with it.
  ASSERT_TRUE(host.RunUntil([&] { return trip->tempNode().size() == 2 && boat->waypoints.empty(); }, 300.0));
  Destroy(boat->gameObject());

  auto* store = Of<Store>("FishStore");
  store->GoFishing();
  AbstractMovingObject* fisherman = store->_fisherman.Get();
  // The timer is registered under the store's id and not the fisherman's, so it stays behind when
  // he is destroyed and its step finds him gone.
  ASSERT_TRUE(host.RunUntil([&] { return Scheduler::Current().HasTimer(store->Id(), "StoreCatch"); }, 120.0))
      << "he reached the pond and waits for a bite";
  Destroy(fisherman->gameObject());
  host.RunFor(5.0);
  // The flag has to be cleared although the walk could not be finished; left set, it would block
  // each later start.
  EXPECT_FALSE(store->isGoing()) << "the scene can be started again";
  EXPECT_EQ(cap.Errors(), 0);
}

}  // namespace
}  // namespace cretacea::test
