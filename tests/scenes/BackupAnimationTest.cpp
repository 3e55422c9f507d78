// The park's small animations as the scene assembles them: car wheels that turn only while a car drives,
// car tops that a leaving driver closes again, ride animals that move only while their ride runs, and
// each attraction's scenery that switches on with its ticket-price level.
#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/ConstructionUpgrade.h"
#include "constructions/DinoWheelAnim.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "core/GameDataManager.h"
#include "platform/animator/Animator.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Shape.h"
#include "platform/scene/World.h"
#include "scenes/BackupAttractions.h"
#include "scenes/ParkTestBase.h"
#include "visitors/BatmanCarShed.h"
#include "visitors/Car.h"
#include "visitors/CarShed.h"
#include "visitors/CarWheelAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cretacea::test {
namespace {

// Runs the assembled park frame by frame and checks that its small moving parts agree with the
// state that drives them. Each test writes any stored preferences it needs, opens the game, steps
// the host, and compares transforms or active flags found in the world with a car's speed, a
// ride's state or a ticket level. A LogCapture begun before the game opens covers the whole run,
// so a warning or an error fails the test even when the visible result is right.
class BackupAnimationTest : public ParkTest {
 protected:
  BackupAnimationTest() : ParkTest(47) {}

  // Joins warnings and worse into one text, so that a failing ExpectQuiet prints the messages and
  // not just a count. The comparison relies on LogLevel being ordered by severity.
  static std::string Lines(const LogCapture& cap) {
    std::string out;
    for (const LogLine& l : cap.Lines())
      if (l.level >= LogLevel::Warning) out += l.text + "\n";
    return out;
  }
  static void ExpectQuiet(const LogCapture& cap) {
    EXPECT_EQ(cap.Errors(), 0) << Lines(cap);
    EXPECT_EQ(cap.Count(LogLevel::Warning, ""), 0) << Lines(cap);
  }

  // Gives null when the park has no attraction of the type, so the caller asserts on the result
  // before using it.
  static AbstractPlayableConstruction* Attraction(ConstructionType type) {
    for (auto* a : World::Current().FindObjectsOfType<AbstractPlayableConstruction>(true))
      if (a->constructionType == type) return a;
    return nullptr;
  }
};

// Where an animal and its parts stand: changes from frame to frame only while it moves.
std::vector<float> Pose(Transform* t) {
  std::vector<float> out;
  // Each part adds seven numbers, so an animal with a head gives 14 and one without gives 7. The
  // values are local ones: being carried along by a moving parent does not count as movement.
  for (Transform* part : {t, t->Find("Head")}) {
    if (!part) continue;
    const Vec3 p = part->localPosition();
    const Quat q = part->localRotation();
    out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  return out;
}

// Advances the host by three frames as a side effect, so every call moves the whole park on. The
// poses are compared without tolerance: the smallest change in one number counts as movement.
bool Moves(HeadlessHost& host, Transform* t) {
  const std::vector<float> before = Pose(t);
  host.Step(3);
  return Pose(t) != before;
}

TEST_F(BackupAnimationTest, WheelsTurnWhileTheCarDrivesAndStandStillWhileItStands) {
  LogCapture cap;
  OpenGame();
  int driving = 0, standing = 0, wrong = 0;
  // Samples are counted per car and frame, so five driving cars add five in one step. The loop
  // ends once both counts reach 50, or after 90 * 60 = 5400 frames, in which case the checks on
  // the counts below fail.
  for (int frame = 0; frame < 90 * 60 && (driving < 50 || standing < 50); ++frame) {
    struct Seen {
      Ref<Transform> wheel;
      Quat rotation;
      float speed;
      CarWheelAnimation* wheels;
    };
    std::vector<Seen> seen;
    for (auto* w : World::Current().FindObjectsOfType<CarWheelAnimation>()) {
      ASSERT_EQ(w->carWheelAnimations.size(), 4u);
      Transform* wheel = w->carWheelAnimations[0].Get();
      ASSERT_NE(wheel, nullptr);
      seen.push_back({Ref<Transform>(wheel), wheel->localRotation(), w->_speed, w});
    }
    host.Step();
    for (const Seen& s : seen) {
      Transform* wheel = s.wheel.Get();
      // The wheel's handle is tested first, so the raw component pointer next to it is not touched
      // when the wheel went away during the step.
      if (!wheel || !s.wheels->isActiveAndEnabled()) continue;
      const float turned = Math::Angle(s.rotation, wheel->localRotation());
      // The speed must qualify both before and after the step. A car that goes from 0 to 2 within
      // the frame, or creeps at 0.5, falls in neither group, because its wheel may rightly have
      // turned a little or a lot.
      if (s.speed == 0.f && s.wheels->_speed == 0.f) {
        ++standing;
        if (turned > 1e-3f) ++wrong;
      } else if (s.speed > 1.f && s.wheels->_speed > 1.f) {
        ++driving;
        if (turned < 1.f) ++wrong;
      }
    }
  }
  EXPECT_GE(driving, 50) << "cars drove to the car park";
  EXPECT_GE(standing, 50) << "cars stood in their places";
  EXPECT_EQ(wrong, 0);
  ExpectQuiet(cap);
}

TEST_F(BackupAnimationTest, ADriverBackAtItsCarClosesItsTop) {
  LogCapture cap;
  OpenGame();
  // Every top opens at least once and closes again as a driver gets back in; both kinds are on cars.
  std::map<std::uint64_t, bool> open;
  std::set<std::uint64_t> closedAgain;
  std::set<std::string> kinds;
  // Taking the absolute value drops the direction, so a top that swings to either side counts as
  // open.
  auto yaw = [](CarAnimationBase* top) { return std::abs(Math::DeltaAngle(top->transform()->localEulerAngles().y, 0.f)); };
  const bool done = host.RunUntil(
      [&] {
        for (auto* top : World::Current().FindObjectsOfType<CarAnimationBase>()) {
          // The two limits leave a gap: a top at 20 on its way up or down changes nothing. One
          // below 0.5 counts as closed again only if it was seen above 40 earlier, so tops that
          // have not opened yet are left out; looking such a top up in the map just adds a false
          // entry.
          if (yaw(top) > 40.f) {
            open[top->InstanceKey()] = true;
            kinds.insert(dynamic_cast<BatmanCarShed*>(top) ? "wing" : "roof");
          } else if (yaw(top) < 0.5f && open[top->InstanceKey()]) {
            closedAgain.insert(top->InstanceKey());
          }
        }
        // The set holds keys, so one top closing three times still counts once and three different
        // tops are needed. A kind is noted when its top opens, not when it closes.
        return closedAgain.size() >= 3 && kinds.size() == 2;
      },
      400.0);
  EXPECT_TRUE(done) << closedAgain.size() << " tops closed again, kinds " << kinds.size();
  for (auto* top : World::Current().FindObjectsOfType<CarAnimationBase>(true)) {
    EXPECT_NE(top->gameObject()->GetComponentInParent<Car>(), nullptr) << "a top sits on a car";
    // A new class of top has to be added here and to the label choice above, which calls
    // everything but a BatmanCarShed a roof.
    EXPECT_TRUE(dynamic_cast<CarShed*>(top) || dynamic_cast<BatmanCarShed*>(top));
  }
  ExpectQuiet(cap);
}

TEST_F(BackupAnimationTest, RideAnimalsMoveOnlyWhileTheirRideRuns) {
  // Only the ferris wheel needs a stored purchase, since every park opens with the roller coaster.
  prefs.SetInt(ConstString::IsGameBuiled + ToString(ConstructionType::GROUND_FERRIS), 1);
  LogCapture cap;
  OpenGame();
  host.RunFor(3.5);  // built 1 s after start, models 1.6 s later
  struct Case {
    ConstructionType type;
    size_t animals;
    const char* stop;  // the message that ends the ride, as the release begins
  };
  for (Case c : {Case{ConstructionType::ROLLER_COASTER, 1, "RollerCoasterStop"},
                 Case{ConstructionType::GROUND_FERRIS, 2, "GroundFerrisStop"}}) {
    SCOPED_TRACE(ToString(c.type));
    AbstractPlayableConstruction* ride = Attraction(c.type);
    ASSERT_NE(ride, nullptr);
    std::vector<DinoWheelAnim*> animals = ride->gameObject()->GetComponentsInChildren<DinoWheelAnim>(true);
    ASSERT_EQ(animals.size(), c.animals);
    // Moves steps the host for each animal, so with two animals the second is looked at three
    // frames after the first, and the ride has to stay in the expected state for all six frames.
    // The lambda returns nothing because ASSERT_NE leaves it with a plain return.
    auto all = [&](const char* state, bool moving) {
      for (DinoWheelAnim* a : animals) {
        ASSERT_NE(a->dinoAnimator.Get(), nullptr);
        EXPECT_EQ(a->dinoAnimator->CurrentStateName(), state);
        EXPECT_EQ(Moves(host, a->transform()), moving) << a->name();
      }
    };
    // Riders may already be on by now, above all in the second case, which starts after the first
    // has waited through a whole ride. The idle check is then skipped here and made after the stop
    // message only.
    if (!ride->IsPlaying()) all("Idle", false);
    ASSERT_TRUE(host.RunUntil([&] { return ride->IsPlaying(); }, 300.0)) << "visitors rode";
    host.RunFor(0.5);
    all("Run", true);
    // Checked while the riders are let out: the next ride may start as soon as the release is over.
    bool stopped = false;
    const auto id = MessageBus::Current().AddListener(c.stop, [&stopped](const Message&) { stopped = true; });
    ASSERT_TRUE(host.RunUntil([&] { return stopped; }, 120.0));
    // The listener writes to stopped through a reference, and stopped goes out of scope when this
    // pass ends.
    MessageBus::Current().RemoveListener(id);
    host.Step();
    all("Idle", false);
  }
  ExpectQuiet(cap);
}

TEST_F(BackupAnimationTest, AnAttractionsSceneryComesOnWithItsLevelInsideItsSection) {
  // Shown level 25 (stored 24): the pieces up to level 25 are on from the start.
  prefs.SetInt("LevelTicketPrice" + ToString(ConstructionType::ROLLER_COASTER), 24);
  LogCapture cap;
  OpenGame();
  std::map<ConstructionType, ConstructionUpgrade*> visuals;
  for (auto* v : World::Current().FindObjectsOfType<ConstructionUpgrade>(true)) visuals[v->_constructionType] = v;
  for (const AttractionSite& at : kAttractionSites) {
    if (!at.built) continue;
    SCOPED_TRACE(ToString(at.type));
    // Indexing the map adds a null for a type that has no visual, which the next assertion turns
    // into a failure.
    ConstructionUpgrade* v = visuals[at.type];
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(v->_subObjects.empty());
    for (const SubObject& s : v->_subObjects) {
      GameObject* piece = s.subObject.Get();
      ASSERT_NE(piece, nullptr);
      // Only the roller coaster has a stored level here, so each piece of any other built
      // attraction is expected to be off. For the coaster a piece of level 25 is on and one of
      // level 26 would be off.
      const bool on = at.type == ConstructionType::ROLLER_COASTER && s.level <= 25;
      EXPECT_EQ(piece->activeSelf(), on) << piece->name();
      const std::vector<Shape*> shapes = piece->GetComponentsInChildren<Shape>(true);
      EXPECT_FALSE(shapes.empty()) << piece->name();
      for (Shape* shape : shapes)
        EXPECT_TRUE(OnGround(ToString(at.section).c_str(), shape->transform()->position())) << piece->name();
    }
  }

  // The popup has stored shown level 50 and announces it: the level-50 piece comes on, no later one.
  GameDataManager::SetLevelTicketPriceConstruction(ConstructionType::ROLLER_COASTER, 49);
  MessageBus::Current().Send(ToString(ConstructionType::ROLLER_COASTER) + "_UPGRADE_TICKET_PRICE_SUCCESS", 49);
  // Read straight after Send with no host step between, so the pieces must have been switched
  // during the call itself. The value sent is the stored one, 49, which stands for shown level 50.
  for (const SubObject& s : visuals[ConstructionType::ROLLER_COASTER]->_subObjects)
    EXPECT_EQ(s.subObject->activeSelf(), s.level <= 50) << s.level;
  host.RunFor(1.0);
  ExpectQuiet(cap);
}

}  // namespace
}  // namespace cretacea::test
