// The error a bad data asset raises: names the file, and the field or line that is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace cretacea {

// what() reads like a compiler message, for example
//   assets/data/CarParkContent.json: field "lstLevel[3].price": expected a number
//   assets/localization/Localization.csv:12: unterminated quoted field
struct DataError : std::runtime_error {
  // `field` is the path of the bad value ("" when the whole file is at fault); `line` is 1-based, 0 when
  // not known.
  DataError(std::string file, std::string field, const std::string& message, int line = 0);

  std::string file;
  std::string field;
  int line = 0;
  std::string message;  // the message alone, without the file and field
};

}  // namespace cretacea
