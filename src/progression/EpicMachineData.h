// The shop's egg machines: each one's gold price and the fragments of each rarity it deals.
#pragma once

#include "progression/EpicMachineType.h"

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct MachineData {
  int price = 0;  // gold
  // Authored as "EpicMachineType"; a field cannot share its type's name here.
  EpicMachineType epicMachineType = EpicMachineType::NORMAL_MACHINE;
  int NormalEpic = 0;  // fragments of normal, special and collector figures the machine deals
  int SpecialEpic = 0;
  int CollectorEpic = 0;
};

// The shop keeps the last row of each machine type, so every type needs a row.
struct EpicMachineData {
  std::vector<MachineData> lstMachineData;
  std::string epicNormalSpr;  // sprites of the three rarities
  std::string epicSpecialSpr;
  std::string epicCollectorSpr;
};

template <>
struct JsonValue<MachineData> {
  static MachineData Read(const JsonReader& at);
};
template <>
struct JsonValue<EpicMachineData> {
  static EpicMachineData Read(const JsonReader& at);
};

}  // namespace cretacea
