// The attraction record the test kits build: the values a kit does not choose are the same everywhere.
#pragma once

#include "constructions/GameInParkData.h"
#include "core/ConstructionType.h"

#include <string>

namespace cretacea::test {

struct RideRecord {
  ConstructionType type = ConstructionType::ROLLER_COASTER;
  std::string price = "100";
  float duration = 12.f;
  int seats = 4;
  int queue = 2;
  int seatsStep = 1;  // places added by a seats upgrade
  int queueStep = 1;  // places added by a queue upgrade
  float costBase = 10.f;
  float rate = 1.1f;
  float costBaseIncome = 2.f;
  float rateIncome = 1.f;

  GameInParkData Build() const {
    GameInParkData d;
    d.priceBuilding = price;
    d.constructionType = type;
    d.duration = duration;
    d.seatsDefault = seats;
    d.queueDefault = queue;
    d.amountSeatsUpgrade = seatsStep;
    d.amountQueueUpgrade = queueStep;
    d.costBase = costBase;
    d.rate = rate;
    d.costBaseIncome = costBaseIncome;
    d.rateIncome = rateIncome;
    return d;
  }
};

}  // namespace cretacea::test
