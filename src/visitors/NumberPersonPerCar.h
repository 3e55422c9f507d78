// Data asset holding a number of people per car (authored, read by nothing).
#pragma once

namespace cretacea {

struct NumberPersonPerCar {
  int number = 0;
};

}  // namespace cretacea
