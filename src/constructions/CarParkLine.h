// The car park's ground parking places, in order, as one line.
#pragma once

#include "platform/reactive/Reactive.h"
#include "visitors/CarSlot.h"

#include <memory>
#include <vector>

namespace cretacea {

class CarParkLine {
 public:
  CarParkLine() = default;
  explicit CarParkLine(bool closed) : isClosed(closed) {}
  CarParkLine(const CarParkLine&) = delete;
  CarParkLine& operator=(const CarParkLine&) = delete;

  // Shared with the drivers: a driver keeps its place and frees it when it drives off.
  std::vector<std::shared_ptr<CarSlot>> slots;
  int index = 0;
  bool isClosed = true;
  ReactiveValue<int> currentAvailableSlot{0};  // not kept up to date; nothing reads it
};

}  // namespace cretacea
