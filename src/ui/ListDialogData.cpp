// Reading the boost dialog's texts.
#include "ui/ListDialogData.h"

#include "core/EnumJson.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>

namespace cretacea {
namespace {
constexpr int kDialogKinds = static_cast<int>(DialogType::INCREASE_REWARD_OFFLINE) + 1;
}  // namespace

const DialogData* ListDialogData::Find(DialogType type) const {
  for (const DialogData& d : lstDialogData)
    if (d.dialogType == type) return &d;
  return nullptr;
}

DialogData JsonValue<DialogData>::Read(const JsonReader& at) {
  DialogData d;
  d.dialogType = at.Get<DialogType>("dialogType");
  d.content = at.Get<std::string>("content");
  return d;
}

ListDialogData JsonValue<ListDialogData>::Read(const JsonReader& at) {
  ListDialogData d;
  d.lstDialogData = at.Get<std::vector<DialogData>>("lstDialogData");
  // An offer whose kind has no record would open no dialog and leave every other offer paused.
  for (int k = 0; k < kDialogKinds; ++k) {
    auto type = static_cast<DialogType>(k);
    at.Require(d.Find(type) != nullptr, "lstDialogData",
               fmt::format("needs a record of dialogType {} ({})", k, ToString(type)));
  }
  return d;
}

}  // namespace cretacea
