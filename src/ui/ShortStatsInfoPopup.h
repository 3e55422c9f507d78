// The short stats panel, toggled from the HUD's money counter: the incomes per minute of the car park,
// the entrance and the attractions, refreshed every second while shown.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Button;
class GameObject;
class Label;

class ShortStatsInfoPopup final : public Component {
 public:
  // Found by name at creation when not set.
  Ref<GameObject> _popupGroup;
  Ref<Button> _bgEventBtn;
  Ref<Label> _parkingIncomeTxt;
  Ref<Label> _EntranceTicketTxt;
  Ref<Label> _AttractionTxt;
  bool _isShowStats = false;
  float _timeUpdateShortStats = 1.f;

  // Listens to the toggle and the cars, finds the children, wires the background.
  void Awake() override;
  void Update() override;

  // The toggle ("OpenShortStats").
  void SetStateShortStats();

 private:
  void WriteIncomes();
  void WriteParking();
};

}  // namespace cretacea
