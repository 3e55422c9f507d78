// One car of a ride's train: hidden seats until the seat level opens the car, then shown with a pop.
#pragma once

#include "constructions/AbstractTrain.h"

namespace cretacea {

class GameObject;

class TrainCar : public AbstractTrain {
 public:
  // The car's seats and their look (scene).
  Ref<GameObject> seatMesh;

  bool isActivated() const { return _isActivated; }

  void Awake() override;
  void EnableSeatMesh();
  void DisableSeatMesh();
  // The seats shrink away (the car stays open).
  void ScaleDown();
  // Lets go of whatever sits on the car's seats.
  void DetachChildren();

 private:
  bool _isActivated = false;
};

}  // namespace cretacea
