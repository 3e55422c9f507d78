// Reading the egg machines.
#include "progression/EpicMachineData.h"

#include "core/EnumJson.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>

namespace cretacea {
namespace {
constexpr int kMachineTypes = static_cast<int>(EpicMachineType::SPECIAL_MACHINE) + 1;
}  // namespace

MachineData JsonValue<MachineData>::Read(const JsonReader& at) {
  MachineData d;
  d.price = at.Get<int>("price");
  // The buy button is the only gate on gold; a free machine could be bought without end.
  at.Require(d.price > 0, "price", "must be above 0 gold");
  d.epicMachineType = at.Get<EpicMachineType>("EpicMachineType");
  d.NormalEpic = at.Get<int>("NormalEpic");
  at.Require(d.NormalEpic >= 0, "NormalEpic", "must not be negative");
  d.SpecialEpic = at.Get<int>("SpecialEpic");
  at.Require(d.SpecialEpic >= 0, "SpecialEpic", "must not be negative");
  d.CollectorEpic = at.Get<int>("CollectorEpic");
  at.Require(d.CollectorEpic >= 0, "CollectorEpic", "must not be negative");
  // A machine that deals nothing would take the gold for nothing.
  at.Require(d.NormalEpic > 0 || d.SpecialEpic > 0 || d.CollectorEpic > 0, "",
             "must deal at least one fragment (NormalEpic, SpecialEpic or CollectorEpic)");
  return d;
}

EpicMachineData JsonValue<EpicMachineData>::Read(const JsonReader& at) {
  EpicMachineData d;
  d.lstMachineData = at.Get<std::vector<MachineData>>("lstMachineData");
  // A machine type without a row would be sold for 0 gold and deal nothing.
  for (int k = 0; k < kMachineTypes; ++k) {
    auto type = static_cast<EpicMachineType>(k);
    bool found = false;
    for (const MachineData& m : d.lstMachineData) found = found || m.epicMachineType == type;
    at.Require(found, "lstMachineData", fmt::format("needs a row of EpicMachineType {} ({})", k, ToString(type)));
  }
  d.epicNormalSpr = at.Get<std::string>("epicNormalSpr", "");
  d.epicSpecialSpr = at.Get<std::string>("epicSpecialSpr", "");
  d.epicCollectorSpr = at.Get<std::string>("epicCollectorSpr", "");
  return d;
}

}  // namespace cretacea
