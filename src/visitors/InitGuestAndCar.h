// Fills a returning player's park at start: a share of the parking places gets a parked car at once,
// and a second later each car's visitors stand at stroll nodes and choose their attractions.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "visitors/SlotIDDataList.h"

#include <memory>

namespace cretacea {

class Car;
class CarParkController;
class CarSlot;
class Graphway;

class InitGuestAndCar : public Component {
 public:
  // The most places the fill looks at.
  static constexpr int kMaxPlaces = 24;

  Ref<CarParkController> _carParkController;
  // Share of the places that get a car, in percent.
  int percentage = 20;
  // Where the visitors are placed (scene).
  SlotIDDataList _slotIdRandomNode;
  Ref<Graphway> _carGraphway;
  Ref<Graphway> _guestGraphway;
  // Visitors per car in this run.
  int numberGuestPerCar = 0;

  void Awake() override;
  void Start() override;

  // Places the cars (once, 1 s after the park starts).
  void Spawn();
  static void ReservedCarSlot(CarSlot& carSlot, Car* car);
  void SpawnCar() {}

  // The arithmetic of a fill with s parking places: the cars and the visitors per car.
  static int CarCount(int places, int percentage);
  static int GuestsPerCar(int places, int percentage);

 private:
  void SpawnGuests(Ref<Car> car, std::shared_ptr<CarSlot> place);
};

}  // namespace cretacea
