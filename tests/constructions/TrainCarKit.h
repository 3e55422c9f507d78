// The track rides' test pieces: a car template with four seats on its seat mesh, registered for the
// test's length, and a closed loop track of a given world length.
#pragma once

#include "ConstructionKit.h"
#include "constructions/TrainCar.h"
#include "platform/resources/Resources.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "visitors/Seat.h"

#include <cmath>
#include <string>
#include <vector>

namespace cretacea::test {

class TrainCarTest : public ConstructionTest {
 protected:
  // Cars made from `carTemplate` are objects named `carName`.
  TrainCarTest(const char* carTemplate, const char* carName) : carTemplate_(carTemplate), carName_(carName) {}
  void SetUp() override {
    ConstructionTest::SetUp();
    const std::string carName = carName_;
    Resources::Register(carTemplate_, [carName](Transform* parent) {
      GameObject* car = CreateObject(carName, parent);
      car->AddComponent<SplineFollower>();
      GameObject* seats = CreateObject("Seats", car->transform());
      for (int s = 0; s < 4; ++s) {
        GameObject* seat = CreateObject("Seat" + std::to_string(s), seats->transform());
        seat->transform()->SetLocalPosition({0.3f * float(s), 0.5f, 0.f});
        seat->AddComponent<Seat>();
      }
      car->AddComponent<TrainCar>()->seatMesh = Ref<GameObject>(seats);
      return car;
    });
  }
  void TearDown() override {
    Resources::Unregister(carTemplate_);
    ConstructionTest::TearDown();
  }

  // A closed loop "Track" scaled to the given world length, under `parent`.
  static Spline* Track(Transform* parent, float length) {
    GameObject* go = CreateObject("Track", parent);
    auto* s = go->AddComponent<Spline>();
    std::vector<Vec3> pts;
    for (int i = 0; i < 48; ++i) {
      const float a = 2.f * 3.14159265f * float(i) / 48.f;
      pts.push_back({std::cos(a), 0.f, std::sin(a)});
    }
    s->SetPoints(pts);
    s->SetClosed(true);
    go->transform()->SetLocalScale(Vec3(length / static_cast<float>(s->Length())));
    return s;
  }

 private:
  const char* carTemplate_;
  const char* carName_;
};

}  // namespace cretacea::test
