// The boost dialog's texts: one record per dialog kind, from which the boost offers take their content.
#pragma once

#include "core/DialogType.h"

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct DialogData {
  DialogType dialogType = DialogType::INVESTER_REWARD_MONEY;
  std::string content;  // localization key; an offer removes "view ads to " from it
};

// An offer uses the first record of its dialog kind; every kind has one, since each is some offer's dialog.
struct ListDialogData {
  std::vector<DialogData> lstDialogData;

  // The first record of `type`, or null when there is none.
  const DialogData* Find(DialogType type) const;
};

template <>
struct JsonValue<DialogData> {
  static DialogData Read(const JsonReader& at);
};
template <>
struct JsonValue<ListDialogData> {
  static ListDialogData Read(const JsonReader& at);
};

}  // namespace cretacea
