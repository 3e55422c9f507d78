// An hour of the first island with every attraction the data sells built, played headless: every
// attraction takes riders and is paid, no ride seats more riders than its cars or balloons hold, every
// visitor and every car that came either went home or is still in the park, none of them stays out for
// good, and nothing is logged as an error.
#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/SubConstructionBase.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "scenes/BackupAttractions.h"
#include "visitors/CarSeatingController.h"
#include "visitors/Guest.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace cretacea::test {
namespace {

class ParkHourTest : public ParkTest {
 protected:
  ParkHourTest() : ParkTest(60) {}
};

// The visits of one pool's objects, looked at once a second (a visit lasts minutes): each spawn is an
// arrival, each return to the pool a departure.
template <class T>
class PoolWatch {
 public:
  explicit PoolWatch(std::string pool) : pool_(std::move(pool)) {}
  void Step() {
    ObjectPool* pool = ObjectPool::Current();
    const double now = Time::timeAsDouble();
    for (T* c : World::Current().FindObjectsOfType<T>(true)) {
      const GameObject* go = c->gameObject();
      const bool out = pool->IsSpawned(go);
      Visit& v = visits_[go];
      // A pooled object handed out again between two looks is a new visit (its serial moved on).
      if (v.start >= 0 && (!out || go->visitSerial() != v.serial)) {
        ++left;
        longest = std::max(longest, now - v.start);
        v.start = -1;
      }
      if (out && v.start < 0) v = {go->visitSerial(), now};
    }
  }
  // Every visit the pool has handed out: each spawn raises the object's serial.
  long Arrived() const {
    long n = 0;
    for (T* c : World::Current().FindObjectsOfType<T>(true)) n += static_cast<long>(c->gameObject()->visitSerial());
    return n;
  }
  // The longest time an object out now has been out.
  double LongestOpen() const {
    double most = 0;
    for (const auto& [go, v] : visits_)
      if (v.start >= 0) most = std::max(most, Time::timeAsDouble() - v.start);
    return most;
  }
  int InPark() const { return ObjectPool::Current()->SpawnedCount(pool_); }

  long left = 0;
  double longest = 0;  // the longest finished visit

 private:
  struct Visit {
    std::uint64_t serial = 0;
    double start = -1;
  };
  std::string pool_;
  std::map<const GameObject*, Visit> visits_;
};

TEST_F(ParkHourTest, EveryAttractionTakesRidersAndEveryVisitorAndCarIsAccountedFor) {
  for (const AttractionSite& at : kAttractionSites) prefs.SetInt(ConstString::IsGameBuiled + ToString(at.type), 1);
  LogCapture cap;
  OpenGame();

  std::map<ConstructionType, int> tickets;
  for (const AttractionSite& at : kAttractionSites) {
    const ConstructionType t = at.type;
    MessageBus::Current().AddListener(ConstString::BuyTicket + ToString(t), [&tickets, t](const Message&) { ++tickets[t]; });
  }
  std::map<ConstructionType, int> rides;
  std::map<ConstructionType, bool> wasPlaying;
  std::map<ConstructionType, int> overfull;
  PoolWatch<Guest> guests(ConstString::Guest);
  PoolWatch<CarSeatingController> cars(ConstString::Car);

  constexpr double kGameSeconds = 3600.0;
  const long frames = static_cast<long>(kGameSeconds * 60.0);
  const std::vector<AbstractPlayableConstruction*> attractions =
      World::Current().FindObjectsOfType<AbstractPlayableConstruction>();
  ASSERT_EQ(attractions.size(), std::size(kAttractionSites));
  for (long frame = 0; frame < frames; ++frame) {
    host.Step();
    if (frame % 60 == 0) {
      guests.Step();
      cars.Step();
    }
    for (AbstractPlayableConstruction* a : attractions) {
      const ConstructionType t = a->constructionType;
      const bool playing = a->IsPlaying() && a->GetNumberOfGuestInLine() > 0;
      if (playing && !wasPlaying[t]) ++rides[t];
      wasPlaying[t] = playing;
      if (!playing) continue;
      GameObject* model = a->currentModel() ? a->currentModel() : a->gameObject();
      auto* mechanism = model->GetComponentInChildren<SubConstructionBase>();
      if (!mechanism || a->GetNumberOfGuestInLine() > mechanism->ReadySeats()) ++overfull[t];
    }
  }

  for (const AttractionSite& at : kAttractionSites) {
    SCOPED_TRACE(ToString(at.type));
    EXPECT_GT(rides[at.type], 3) << "it takes riders";
    EXPECT_GT(tickets[at.type], 10) << "and they pay";
    EXPECT_EQ(overfull[at.type], 0) << "never more riders than its seats";
  }
  guests.Step();
  cars.Step();
  EXPECT_GT(guests.left, 50) << "visitors went home";
  EXPECT_EQ(guests.Arrived(), guests.left + guests.InPark()) << "every visitor went home or is in the park";
  EXPECT_GT(cars.left, 25);
  // A visit lasts up to some twenty minutes; one out since the first half hour is stuck.
  EXPECT_LT(guests.LongestOpen(), 1800.0) << "no visitor stays in the park for good";
  EXPECT_LT(cars.LongestOpen(), 1800.0) << "no car stays for good";
  EXPECT_EQ(cars.Arrived(), cars.left + cars.InPark()) << "every car left or is in the car park";
  std::string errors;
  for (const LogLine& l : cap.Lines())
    if (l.level == LogLevel::Error) errors += l.text + "\n";
  EXPECT_EQ(cap.Errors(), 0) << errors;
}

}  // namespace
}  // namespace cretacea::test
