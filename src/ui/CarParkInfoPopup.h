// The car park's popup component: for as long as the park lives, open or not, it counts the cars
// parked now (Common::AmountCarOccupied, which the parking income and the stats read) and the cars
// that have ever arrived (the car park's stored visitor count, which the car-park visitor quest follows).
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace cretacea {

class Label;

class CarParkInfoPopup : public Component {
 public:
  inline static const std::string kOccupiedTextName = "OccupiedTxt";
  inline static const std::string kVisitorQuestMessage = "CAR_PARKVISITOR";

  // Scene: the text of the spaces occupied now; found among the children by its name when not set.
  Ref<Label> occupiedTxt;

  // Cars that have arrived since the park opened for the first time (never lowered).
  int amountCarOccupied() const { return _amountCarOccupied; }

  // Reads the stored cumulative count and listens to the cars' arrivals and departures.
  void Awake() override;

 private:
  void OnCarIn();
  void OnCarOut();
  void ShowOccupied();

  int _amountCarOccupied = 0;
};

}  // namespace cretacea
